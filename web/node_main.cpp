#include "node_main.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "program_main.h"

namespace web {

namespace {

void printUsageError(const std::string& program, modes::Offer offer, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n%s", program.c_str(), reason.c_str(),
               modes::usageText(program, offer).c_str());
}

// After --help or --version: the text must have reached standard output.
int informationStatus(const std::string& program) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return dialogue::kExitFarewell;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.c_str(),
               std::strerror(error));
  return dialogue::kExitFatal;
}

}  // namespace

int nodeMain(int argc, char** argv, const dialogue::ProgramIdentity& identity,
             const dialogue::ProgramBody& body, modes::Offer offer) {
  const std::string program = dialogue::programName(identity);
  const modes::ParsedCommandLine parsed = modes::parseCommandLine(argc, argv, offer);
  if (!parsed.error.empty()) {
    printUsageError(program, offer, parsed.error);
    return dialogue::kExitUsage;
  }
  const modes::CommandLine& line = parsed.line;
  if (line.help) {
    std::fputs(modes::helpText(program, identity.summary, offer).c_str(), stdout);
    return informationStatus(program);
  }
  if (line.version) {
    std::printf("%s %.*s\n", program.c_str(), static_cast<int>(identity.version.size()),
                identity.version.data());
    return informationStatus(program);
  }
  if (line.compute || line.exportDir || line.plotDir) {
    printUsageError(program, offer,
                    std::string(line.compute     ? "--compute"
                                : line.exportDir ? "--export"
                                                 : "--plot") +
                        " is not available in the web edition");
    return dialogue::kExitUsage;
  }
  // Node offers no raw terminal to WebAssembly: the keys come from a file
  // or a pipe, as in a scripted run.
  if (::isatty(0)) {
    std::fprintf(stderr,
                 "%s: the web edition under node reads its keys from a file or a pipe; at a "
                 "terminal, run the native program or the web page\n",
                 program.c_str());
    return dialogue::kExitUsage;
  }
  std::signal(SIGPIPE, SIG_IGN);
  dialogue::PrinterSetup setup;
  setup.program = program;
  return dialogue::runDialogue(identity, line.printer, setup, line.strict, body);
}

}  // namespace web
