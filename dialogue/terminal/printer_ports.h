// The printer ports that talk to the system.
#pragma once

#include <memory>
#include <string>

#include "printer_channel.h"

namespace dialogue {

// The destinations of --printer: a path (a device, or a regular file that
// is created when missing and appended to; a missing path under /dev/ is
// never created), or "|command", a /bin/sh command line that receives the
// bytes on its standard input.
std::unique_ptr<PrinterPort> printerDestination(const std::string& destination);

}  // namespace dialogue
