#include "program_main.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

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

// After --help or --version: the text must have reached standard output
// (not a full disk, not a closed stream), or the status is 1.
int informationStatus(const std::string& program) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitFarewell;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.c_str(),
               std::strerror(error));
  return kExitFatal;
}

}  // namespace

int programMain(int argc, char** argv, const ProgramIdentity& identity, ProgramBody body) {
  const std::string program = lowerName(identity.name);
  std::string printer = kDefaultPrinter;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      printHelp(identity, program);
      return informationStatus(program);
    }
    if (argument == "--version") {
      std::printf("%s %.*s\n", program.c_str(), static_cast<int>(identity.version.size()),
                  identity.version.data());
      return informationStatus(program);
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
  // Keys from a terminal in its line mode: Ctrl+C comes as SIGINT and is
  // the interrupt key all the same.
  FdByteSource input(0, ::isatty(0) && standard_streams::catchInterruptKey());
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
