#include "dialogue/launch/program_main.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogue/printer/printer_ports.h"
#include "dialogue/scripted/scripted_console.h"
#include "dialogue/scripted/standard_streams.h"
#include "dialogue/terminal/line_mode.h"
#include "dialogue/terminal/terminal.h"

namespace dialogue {

namespace {

std::unique_ptr<PrinterPort> choosePrinter(const std::optional<std::string>& destination,
                                           const PrinterSetup& setup) {
  return destination ? printerDestination(*destination, setup) : defaultPrinter(setup);
}

// The lines a run leaves for standard error once it has ended.
void writeMessages(const std::string& messages) {
  if (!messages.empty()) std::fputs(messages.c_str(), stderr);
}

}  // namespace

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

std::string programName(const ProgramIdentity& identity) {
  std::string lower(identity.name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

int runDialogue(const ProgramIdentity& identity, const std::optional<std::string>& printer,
                const PrinterSetup& setup, bool strict, Language language,
                const ProgramBody& body) {
  const std::string program = programName(identity);
  if (::isatty(0) && ::isatty(1)) {
    std::string error;
    if (auto terminal = openTerminal(error)) {
      Session session(identity, terminal->display(), terminal->keyboard(), terminal->speaker(),
                      choosePrinter(printer, setup));
      session.screen().setLanguage(language);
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
    session.screen().setLanguage(language);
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
  session.screen().setLanguage(language);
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

}  // namespace dialogue
