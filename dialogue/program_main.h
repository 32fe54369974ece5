// The command line of both programs and the choice of devices: a terminal
// when standard input and standard output are terminals, the scripted
// console otherwise.
#pragma once

#include <string>
#include <string_view>

#include "session.h"

namespace dialogue {

// `printer` tells how the printer is chosen: the program's document writer
// for .pdf reports (and the default printer's device, for tests); its
// program name is filled in here.
int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body,
                PrinterSetup printer = {});

// A whole scripted run in memory, for tests: the keys as the bytes of
// standard input, the transcript as the bytes of standard output.
struct ScriptedResult {
  std::string transcript;
  std::string printer;  // the printer bytes
  std::string errors;   // what the run writes on standard error
  int status = 0;
};

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body,
                           std::string_view keys);
// The same with a printer port of the test's own.
ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           std::unique_ptr<PrinterPort> port);

}  // namespace dialogue
