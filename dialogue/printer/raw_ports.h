// The ports of the printer's own bytes, for the choice of destination.
#pragma once

#include <memory>
#include <string>

#include "dialogue/console/printer_channel.h"

namespace dialogue {

// A device, a FIFO or a regular file. A regular file is created when
// missing and appended to; a missing path under /dev/ is never created.
std::unique_ptr<PrinterPort> pathPort(const std::string& path);

// /bin/sh -c `command` with the bytes on its standard input; `program`
// names the lines it writes on standard error.
std::unique_ptr<PrinterPort> commandPort(const std::string& command, const std::string& program);

}  // namespace dialogue
