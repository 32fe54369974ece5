// The PNG and PDF drawing (cairo/module.h), loaded when it is first asked
// for. The module is a file compiled into the program, never one that the
// environment or the current directory could choose: beside the build
// tree's programs when the running code is in the build tree, otherwise in
// the installed package's private directory (LIBDIR/antenna-calculations).
#pragma once

#include <stdexcept>
#include <string>

#include "cairo/module.h"

namespace pictures {

// PNG or PDF asked for while the module cannot be loaded: what() names
// the file and the reason.
class DrawingUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace cairo {

// The module file this running code loads.
std::string modulePath();

// Loads and checks the module at `path`: nullptr with the reason in
// `error` when it cannot be opened, lacks the entry point, or was built
// for another version of the table.
const Module* loadModule(const std::string& path, std::string& error);

// The module of modulePath(), loaded once for the process (a failure too
// is kept); DrawingUnavailable when it cannot be.
const Module& module();

}  // namespace cairo
}  // namespace pictures
