#include "program_main.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "scripted_console.h"
#include "terminal.h"

namespace dialogue {

namespace {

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
      "  --printer DEST  where the printed report goes: a device or a file\n"
      "                  (appended to), or |COMMAND, a shell command that reads\n"
      "                  the printer bytes (code page 866, CR LF) on its input;\n"
      "                  default /dev/lp0\n"
      "  --help          this text\n"
      "  --version       the version\n"
      "\n"
      "At a terminal the program runs full screen. Without one it runs as a\n"
      "scripted console: keys are read from standard input (UTF-8, ESC\n"
      "sequences for the editing keys) and the rows that leave the screen are\n"
      "written to standard output.\n"
      "\n"
      "Editing keys: Left, Right, Home, End, Ctrl+Left, Ctrl+Right, Insert,\n"
      "Delete, Backspace, Ctrl+End (erase to the end), Esc (erase the line),\n"
      "Tab; Enter keeps the offered value when nothing is typed; Ctrl+C ends.\n"
      "\n"
      "Exit status: 0 after the farewell, 1 after a fatal stop, 2 for a usage\n"
      "error, 130 after the interrupt key or the end of the input.\n",
      static_cast<int>(identity.summary.size()), identity.summary.data());
}

}  // namespace

int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body) {
  const std::string program = lowerName(identity.name);
  std::string printer = kDefaultPrinter;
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
                      printerDestination(printer));
      return runSession(session, body);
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
  Session session(identity, transcript, keyboard, speaker, printerDestination(printer));
  const int status = runSession(session, body);
  return transcript.failed() ? kExitFatal : status;
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body,
                           std::string_view keys) {
  ScriptedResult result;
  StringByteSource input(keys);
  ScriptedKeyboard keyboard(input);
  TranscriptDisplay transcript(-1);
  SilentSpeaker speaker;
  Session session(identity, transcript, keyboard, speaker,
                  std::make_unique<MemoryPrinterPort>(result.printer));
  result.status = runSession(session, body);
  result.transcript = transcript.collected();
  return result;
}

}  // namespace dialogue
