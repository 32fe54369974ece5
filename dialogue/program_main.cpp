#include "program_main.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "scripted_console.h"
#include "terminal.h"

namespace dialogue {

namespace {

std::unique_ptr<PrinterPort> choosePrinter(const std::optional<std::string>& destination,
                                           const PrinterSetup& setup) {
  return destination ? printerDestination(*destination, setup) : defaultPrinter(setup);
}

std::string lowerName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

void printUsage(std::FILE* stream, const std::string& program) {
  std::fprintf(stream, "usage: %s [--printer DEST] | --help | --version\n", program.c_str());
}

void printHelp(const ProgramIdentity& identity, const std::string& program) {
  printUsage(stdout, program);
  std::printf(
      "%.*s\n"
      "\n"
      "Options:\n"
      "  --printer DEST  where the printed report goes: a device (default\n"
      "                  /dev/lp0), a file (created or appended to), or |COMMAND,\n"
      "                  a shell command that reads the report (code page 866,\n"
      "                  CR LF) on its standard input:\n"
      "                    --printer report.prn   --printer '|lp -o raw'\n"
      "  --help          this text\n"
      "  --version       the version\n"
      "\n"
      "At a terminal of 80x24 or more the program runs full screen; Ctrl+Z\n"
      "suspends it. Without a terminal it runs as a scripted console: keys are\n"
      "read from standard input (UTF-8, ESC sequences for the editing keys) and\n"
      "the rows that leave the screen are written to standard output.\n"
      "\n"
      "Keys: Enter alone keeps the value shown. Left, Right, Home, End,\n"
      "Ctrl+Left and Ctrl+Right (by words), Backspace, Delete, Ctrl+End (erase\n"
      "to the end), Esc (erase the line), Insert (insert or overwrite), Tab.\n"
      "Ctrl+C ends the program.\n"
      "\n"
      "Exit status: 0 after the farewell, 1 after a fatal stop, 2 for a usage\n"
      "error or a terminal smaller than 80x24, 130 after Ctrl+C or the end of\n"
      "the input.\n"
      "\n"
      "See %s(1).\n",
      static_cast<int>(identity.summary.size()), identity.summary.data(), program.c_str());
}

// The lines a run leaves for standard error once it has ended.
void writeMessages(const std::string& messages) {
  if (!messages.empty()) std::fputs(messages.c_str(), stderr);
}

}  // namespace

int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body,
                PrinterSetup setup) {
  const std::string program = lowerName(identity.name);
  setup.program = program;
  std::optional<std::string> printer;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      printHelp(identity, program);
      return kExitFarewell;
    }
    if (argument == "--version") {
      std::printf("%s %.*s\n", program.c_str(), static_cast<int>(identity.version.size()),
                  identity.version.data());
      return kExitFarewell;
    }
    if (argument == "--printer" && i + 1 < argc) {
      printer = argv[++i];
    } else if (argument.rfind("--printer=", 0) == 0 && argument.size() > 10) {
      printer = std::string(argument.substr(10));
    } else {
      std::fprintf(stderr, "%s: %s %.*s\n", program.c_str(),
                   argument == "--printer" ? "missing destination after" : "unknown option",
                   static_cast<int>(argument.size()), argument.data());
      printUsage(stderr, program);
      return kExitUsage;
    }
  }
  // A printer command or a reader of standard output that has gone away
  // shows up as a write error, not as a signal.
  std::signal(SIGPIPE, SIG_IGN);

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
  }
  FdByteSource input(0);
  ScriptedKeyboard keyboard(input);
  TranscriptDisplay transcript(1);
  SilentSpeaker speaker;
  Session session(identity, transcript, keyboard, speaker, choosePrinter(printer, setup));
  const int status = runSession(session, body);
  writeMessages(session.closingMessages());
  return transcript.failed() ? kExitFatal : status;
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body,
                           std::string_view keys) {
  ScriptedResult result;
  auto port = std::make_unique<MemoryPrinterPort>(result.printer);
  ScriptedResult run = runScripted(identity, body, keys, std::move(port));
  run.printer = std::move(result.printer);
  return run;
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           std::unique_ptr<PrinterPort> port) {
  ScriptedResult result;
  StringByteSource input(keys);
  ScriptedKeyboard keyboard(input);
  TranscriptDisplay transcript(-1);
  SilentSpeaker speaker;
  Session session(identity, transcript, keyboard, speaker, std::move(port));
  result.status = runSession(session, body);
  result.transcript = transcript.collected();
  result.errors = transcript.notices() + session.closingMessages();
  return result;
}

}  // namespace dialogue
