// A whole scripted run of a program in memory: the keys as the bytes of
// standard input, the transcript as the bytes of standard output.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dialogue/console/printer_channel.h"
#include "dialogue/console/session.h"

namespace dialogue {

struct ScriptedResult {
  std::string transcript;
  std::string printer;   // the printer bytes
  std::string refusals;  // the lines on standard error for refused answers
  std::string errors;    // what else the run writes on standard error
  int status = 0;
};

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           bool strict = false, Language language = Language::russian);
// The same with a printer port of the test's own.
ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           std::unique_ptr<PrinterPort> port, bool strict = false,
                           Language language = Language::russian);

}  // namespace dialogue
