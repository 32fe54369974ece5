// The command line of both programs and the choice of devices: a terminal
// when standard input and standard output are terminals, the scripted
// console otherwise.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "session.h"

namespace dialogue {

// Runs the dialogue (at the terminal or scripted, as programMain chose) with
// the given body and returns the run's exit status.
using DialogueRunner = std::function<int(const ProgramBody& body)>;

// What a program adds to its dialogue. Each mode is given the whole parsed
// command line; a mode that is absent makes its options a usage error.
struct ExtraModes {
  // `--compute`: the whole run without a dialogue; returns the exit status.
  std::function<int(const CommandLine&)> compute;
  // A run with the dialogue when --export or --plot is given: checks what
  // it needs before anything is shown (an unwritable DIR: its message on
  // standard error, return kExitUsage), calls `dialogue` with a body that
  // also writes the variants, reports what failed once the run has ended
  // and returns the final status.
  std::function<int(const CommandLine&, const DialogueRunner& dialogue)> variants;
  // How the printer is chosen: the program's document writer for .pdf
  // reports (and the default printer's device, for tests); its program
  // name is filled in by programMain.
  PrinterSetup printer;
};

int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body,
                const ExtraModes& modes = {});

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
