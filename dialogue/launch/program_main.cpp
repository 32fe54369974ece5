#include "program_main.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "line_mode.h"
#include "printer_ports.h"
#include "quiet_threads.h"
#include "scripted_console.h"
#include "signal_registry.h"
#include "standard_streams.h"
#include "terminal.h"

namespace dialogue {

namespace {

std::string lowerName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::unique_ptr<PrinterPort> choosePrinter(const std::optional<std::string>& destination,
                                           const PrinterSetup& setup) {
  return destination ? printerDestination(*destination, setup) : defaultPrinter(setup);
}

// A standard stream that the program was started without would be taken by
// the first file it opens (a report would receive the lines meant for
// standard error): each closed one is /dev/null instead, opened for
// reading only, so that a write to it still fails as it would on a closed
// descriptor (EBADF) and reading it is the end of the input.
void openClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", O_RDONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

// The lines a run leaves for standard error once it has ended.
void writeMessages(const std::string& messages) {
  if (!messages.empty()) std::fputs(messages.c_str(), stderr);
}

// One line: the option and what it allows (--help shows the usage).
void printUsageError(const std::string& program, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), reason.c_str());
}

// After --help or --version: the text must have reached standard output
// (not a full disk, not a closed stream), or the status is 1.
int informationStatus(const std::string& program) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitFarewell;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.c_str(),
               std::strerror(error));
  return kExitFatal;
}

int runDialogue(const ProgramIdentity& identity, const std::string& program,
                const std::optional<std::string>& printer, const PrinterSetup& setup, bool strict,
                const ProgramBody& body) {
  if (::isatty(0) && ::isatty(1)) {
    std::string error;
    if (auto terminal = openTerminal(error)) {
      Session session(identity, terminal->display(), terminal->keyboard(), terminal->speaker(),
                      choosePrinter(printer, setup));
      const int status = runSession(session, body);
      writeMessages(session.closingMessages());
      return status;
    }
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
      return kExitUsage;
    }
    // The line mode: the terminal's own line editing, the rows as they are
    // completed. A person sees each refused answer asked again.
    FdByteSource input(0, standard_streams::catchInterruptKey());
    ScriptedKeyboard keyboard(input);
    LineModeDisplay display(1, 0);
    SilentSpeaker speaker;
    Session session(identity, display, keyboard, speaker, choosePrinter(printer, setup));
    const int status = runSession(session, body);
    writeMessages(session.closingMessages());
    return status;
  }
  // Keys from a terminal in its line mode: Ctrl+C comes as SIGINT and is
  // the interrupt key all the same.
  FdByteSource input(0, ::isatty(0) && standard_streams::catchInterruptKey());
  ScriptedKeyboard keyboard(input);
  TranscriptDisplay transcript(1);
  SilentSpeaker speaker;
  Session session(identity, transcript, keyboard, speaker, choosePrinter(printer, setup));
  session.setRefusedAnswers(
      strict ? RefusedAnswers::endRun : RefusedAnswers::report,
      [](const std::string& refusal) { std::fprintf(stderr, "%s\n", refusal.c_str()); });
  // The person at the keys sees only the terminal's echo: the last key
  // that the run waits for is asked for there.
  session.setTellLastKey(::isatty(0) && ::isatty(2));
  const int status = runSession(session, body);
  writeMessages(session.closingMessages());
  // A reader that has gone away (head -1) has all it wanted: no word.
  if (!transcript.failed() || transcript.error() == EPIPE)
    return transcript.failed() ? kExitFatal : status;
  std::fprintf(stderr, "%s: cannot write the screen to standard output: %s\n", program.c_str(),
               std::strerror(transcript.error()));
  return kExitFatal;
}

}  // namespace

int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body,
                const ExtraModes& modes) {
  openClosedStandardStreams();
  const std::string program = lowerName(identity.name);
  platform::setProgramName(program);
  platform::signals::installEndingHandlers();
  const ParsedCommandLine parsed = parseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    printUsageError(program, parsed.error);
    return kExitUsage;
  }
  const CommandLine& line = parsed.line;
  if (line.help) {
    std::fputs(helpText(program, identity.summary).c_str(), stdout);
    return informationStatus(program);
  }
  if (line.version) {
    std::printf("%s %.*s\n", program.c_str(), static_cast<int>(identity.version.size()),
                identity.version.data());
    return informationStatus(program);
  }
  const bool variants = line.exportDir || line.plotDir;
  if ((line.compute && !modes.compute) || (!line.compute && variants && !modes.variants)) {
    printUsageError(program, std::string(line.compute     ? "--compute"
                                         : line.exportDir ? "--export"
                                                          : "--plot") +
                                 " is not available in this build");
    return kExitUsage;
  }
  if (line.compute) return modes.compute(line);

  if (line.printer)
    if (const std::string refused = reportDestinationRefusal(*line.printer); !refused.empty()) {
      std::fprintf(stderr, "%s: --printer %s: %s\n", program.c_str(), line.printer->c_str(),
                   refused.c_str());
      return kExitUsage;
    }
  PrinterSetup setup = modes.printer;
  setup.program = program;
  const DialogueRunner dialogue = [&](const ProgramBody& runBody) {
    return runDialogue(identity, program, line.printer, setup, line.strict, runBody);
  };
  return variants ? modes.variants(line, dialogue) : dialogue(body);
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           bool strict) {
  std::string printer;
  ScriptedResult run = runScripted(identity, std::move(body), keys,
                                   std::make_unique<MemoryPrinterPort>(printer), strict);
  run.printer = std::move(printer);
  return run;
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           std::unique_ptr<PrinterPort> port, bool strict) {
  ScriptedResult result;
  StringByteSource input(keys);
  ScriptedKeyboard keyboard(input);
  TranscriptDisplay transcript(-1);
  SilentSpeaker speaker;
  Session session(identity, transcript, keyboard, speaker, std::move(port));
  session.setRefusedAnswers(strict ? RefusedAnswers::endRun : RefusedAnswers::report,
                            [&result](const std::string& line) { result.refusals += line + '\n'; });
  result.status = runSession(session, body);
  result.transcript = transcript.collected();
  result.errors = transcript.notices() + session.closingMessages();
  return result;
}

}  // namespace dialogue
