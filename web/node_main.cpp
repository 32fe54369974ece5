#include "web/node_main.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "dialogue/launch/program_main.h"
#include "dialogue/printer/printer_ports.h"

namespace web {

int nodeMain(int argc, char** argv, const dialogue::ProgramIdentity& identity,
             const dialogue::ProgramBody& body, modes::Offer offer) {
  dialogue::openClosedStandardStreams();
  const std::string program = dialogue::programName(identity);
  const modes::ParsedCommandLine parsed = modes::parseCommandLine(argc, argv, offer);
  if (!parsed.error.empty()) {
    modes::printUsageError(program, parsed.error);
    return dialogue::kExitUsage;
  }
  modes::CommandLine line = parsed.line;
  if (line.help) {
    std::fputs(modes::helpText(program, identity.summary, offer).c_str(), stdout);
    return modes::informationStatus(program);
  }
  if (line.version) {
    std::printf("%s %.*s\n", program.c_str(), static_cast<int>(identity.version.size()),
                identity.version.data());
    return modes::informationStatus(program);
  }
  if (line.compute || line.exportDir || line.plotDir) {
    modes::printUsageError(program, std::string(line.compute     ? "--compute"
                                                : line.exportDir ? "--export"
                                                                 : "--plot") +
                                        " is not available in the web edition");
    return dialogue::kExitUsage;
  }
  std::string languageError;
  line.language = modes::runLanguage(line, languageError);
  if (!line.language) {
    modes::printUsageError(program, languageError);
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
  if (line.printer)
    if (const std::string refused = dialogue::reportDestinationRefusal(*line.printer);
        !refused.empty()) {
      std::fprintf(stderr, "%s: --printer %s: %s\n", program.c_str(), line.printer->c_str(),
                   refused.c_str());
      return dialogue::kExitUsage;
    }
  std::signal(SIGPIPE, SIG_IGN);
  dialogue::PrinterSetup setup;
  setup.program = program;
  return dialogue::runDialogue(identity, line.printer, setup, line.strict, *line.language, body);
}

}  // namespace web
