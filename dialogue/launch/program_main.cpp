#include "program_main.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "line_mode.h"
#include "printer_ports.h"
#include "scripted_console.h"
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

// The lines a run leaves for standard error once it has ended.
void writeMessages(const std::string& messages) {
  if (!messages.empty()) std::fputs(messages.c_str(), stderr);
}

void printUsageError(const std::string& program, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n%s", program.c_str(), reason.c_str(), usageText(program).c_str());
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

// The option wins over ANTENNA_LANGUAGE; the locale never chooses.
std::optional<Language> runLanguage(const CommandLine& line, std::string& error) {
  if (line.language) return line.language;
  const char* named = std::getenv("ANTENNA_LANGUAGE");
  if (!named || !*named) return Language::russian;
  if (const auto language = languageNamed(named)) return language;
  error = std::string("ANTENNA_LANGUAGE ") + named + ": ru or en is asked for";
  return std::nullopt;
}

int runDialogue(const ProgramIdentity& identity, const std::string& program,
                const std::optional<std::string>& printer, const PrinterSetup& setup, bool strict,
                Language language, const ProgramBody& body) {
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
    FdByteSource input(0);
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
  const int status = runSession(session, body);
  writeMessages(session.closingMessages());
  return transcript.failed() ? kExitFatal : status;
}

}  // namespace

int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body,
                const ExtraModes& modes) {
  const std::string program = lowerName(identity.name);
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
  std::string languageError;
  const std::optional<Language> language = runLanguage(line, languageError);
  if (!language) {
    printUsageError(program, languageError);
    return kExitUsage;
  }
  // A printer command or a reader of standard output that has gone away
  // shows up as a write error, not as a signal.
  std::signal(SIGPIPE, SIG_IGN);
  CommandLine resolved = line;  // the modes see the language of the run
  resolved.language = language;
  if (line.compute) return modes.compute(resolved);

  PrinterSetup setup = modes.printer;
  setup.program = program;
  const DialogueRunner dialogue = [&](const ProgramBody& runBody) {
    return runDialogue(identity, program, line.printer, setup, line.strict, *language, runBody);
  };
  return variants ? modes.variants(resolved, dialogue) : dialogue(body);
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           bool strict, Language language) {
  std::string printer;
  ScriptedResult run = runScripted(identity, std::move(body), keys,
                                   std::make_unique<MemoryPrinterPort>(printer), strict, language);
  run.printer = std::move(printer);
  return run;
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           std::unique_ptr<PrinterPort> port, bool strict, Language language) {
  ScriptedResult result;
  StringByteSource input(keys);
  ScriptedKeyboard keyboard(input);
  TranscriptDisplay transcript(-1);
  SilentSpeaker speaker;
  Session session(identity, transcript, keyboard, speaker, std::move(port));
  session.screen().setLanguage(language);
  session.setRefusedAnswers(strict ? RefusedAnswers::endRun : RefusedAnswers::report,
                            [&result](const std::string& line) { result.refusals += line + '\n'; });
  result.status = runSession(session, body);
  result.transcript = transcript.collected();
  result.errors = transcript.notices() + session.closingMessages();
  return result;
}

}  // namespace dialogue
