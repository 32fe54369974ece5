// The choice of devices for a dialogue: a terminal when standard input and
// standard output are terminals, the scripted console otherwise.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <optional>
#include "dialogue/console/session.h"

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

}  // namespace dialogue
