// The command line of both programs and the choice of devices: a terminal
// when standard input and standard output are terminals, the scripted
// console otherwise.
#pragma once

#include <string>
#include <string_view>

#include "session.h"

namespace dialogue {

int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body);

// A whole scripted run in memory, for tests: the keys as the bytes of
// standard input, the transcript as the bytes of standard output.
struct ScriptedResult {
  std::string transcript;
  std::string printer;   // the printer bytes
  std::string refusals;  // the lines on standard error for refused answers
  int status = 0;
};

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           bool strict = false);

}  // namespace dialogue
