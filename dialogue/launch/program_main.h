// The choice of devices for a dialogue: a terminal when standard input and
// standard output are terminals, the scripted console otherwise.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <optional>
#include "session.h"

namespace dialogue {

// At the start of every program: each of the descriptors 0, 1 and 2 that
// is closed is taken by /dev/null, so that no file the program opens
// becomes a standard stream.
void openClosedStandardStreams();

// The program's lower-case name ("refl"), as the command line calls it.
std::string programName(const ProgramIdentity& identity);

// Runs the dialogue with the given body on the devices its standard
// streams call for (a terminal when standard input and standard output are
// terminals, the line mode at a terminal without the size, the scripted
// console otherwise) and returns the run's exit status. `printer` is the
// destination of --printer (none: the default printer); a refused answer
// of a scripted run ends it with status 3 when `strict`.
int runDialogue(const ProgramIdentity& identity, const std::optional<std::string>& printer,
                const PrinterSetup& setup, bool strict, Language language, const ProgramBody& body);

// A whole scripted run in memory, for tests: the keys as the bytes of
// standard input, the transcript as the bytes of standard output.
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
