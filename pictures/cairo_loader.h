// The PNG and PDF drawing (cairo/module.h), loaded when it is first asked
// for. Which file is compiled into the program, never chosen by the
// environment or the current directory: the build tree's module when the
// running code is in the build tree, otherwise the one in the installed
// package's private directory (LIBDIR/antenna-calculations).
#pragma once

#include <string>

#include "pictures/cairo/module.h"
#include "pictures/drawing.h"

namespace pictures::cairo {

// The module file this running code loads.
std::string modulePath();

// Loads and checks the module at `path`: nullptr with the reason in
// `error` when it cannot be opened, lacks the entry point, or was built
// for another version of the table.
const Module* loadModule(const std::string& path, std::string& error);

// The module of modulePath(), loaded once for the process (a failure too
// is kept); DrawingUnavailable when it cannot be.
const Module& module();

}  // namespace pictures::cairo
