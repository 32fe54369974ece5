#include "modes/application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "dialogue/launch/program_main.h"
#include "dialogue/printer/printer_ports.h"
#include "platform/quiet_threads.h"
#include "platform/signal_registry.h"

namespace modes {

int applicationMain(int argc, char** argv, const Application& application) {
  const dialogue::ProgramIdentity& identity = application.identity;
  dialogue::openClosedStandardStreams();
  const std::string program = dialogue::programName(identity);
  platform::setProgramName(program);
  platform::signals::installEndingHandlers();
  const ParsedCommandLine parsed = parseCommandLine(argc, argv, application.offer);
  if (!parsed.error.empty()) {
    printUsageError(program, parsed.error);
    return results::kExitUsage;
  }
  CommandLine line = parsed.line;
  if (line.help) {
    const std::string parameters =
        application.parameters ? parameterHelp(application.parameters()) : std::string();
    std::fputs(helpText(program, identity.summary, application.offer, parameters).c_str(), stdout);
    return informationStatus(program);
  }
  if (line.version) {
    std::printf("%s %.*s\n", program.c_str(), static_cast<int>(identity.version.size()),
                identity.version.data());
    return informationStatus(program);
  }
  std::string languageError;
  line.language = runLanguage(line, languageError);
  if (!line.language) {
    printUsageError(program, languageError);
    return results::kExitUsage;
  }
  if (line.compute) return application.compute(line);

  if (line.printer)
    if (const std::string refused = dialogue::reportDestinationRefusal(*line.printer);
        !refused.empty()) {
      std::fprintf(stderr, "%s: --printer %s: %s\n", program.c_str(), line.printer->c_str(),
                   refused.c_str());
      return results::kExitUsage;
    }

  dialogue::PrinterSetup setup = application.printer;
  setup.program = program;
  const DialogueRunner dialogue = [&](const dialogue::ProgramBody& body) {
    return dialogue::runDialogue(identity, line.printer, setup, line.strict, *line.language, body);
  };
  return application.dialogue(line, dialogue);
}

pictures::Format pictureFormat(PlotFormat format) {
  switch (format) {
    case PlotFormat::png: return pictures::Format::png;
    case PlotFormat::pdf: return pictures::Format::pdf;
    case PlotFormat::svg: break;
  }
  return pictures::Format::svg;
}

bool openWriter(const char* program, const std::optional<std::string>& dir,
                std::optional<results::ExportWriter>& writer) {
  if (!dir) return true;
  std::string error;
  std::optional<results::ExportWriter> opened = results::ExportWriter::open(*dir, error);
  if (!opened) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return false;
  }
  writer.emplace(std::move(*opened));
  return true;
}

dialogue::ReportWriter ReportPages::writer() const {
  return [this](const std::string& path, const dialogue::ReportSheets& sheets, std::string* error) {
    std::vector<pictures::ReportSheet> report;
    report.reserve(sheets.size());
    for (const auto& lines : sheets) report.push_back({lines});
    // The plots are made while the sheets are drawn.
    std::vector<pictures::PlotPage> plotPages;
    std::thread making = platform::quietThread([&] { plotPages = pages(); });
    const bool written = pictures::writeReportPdfLazy(
        path, report,
        [&] {
          platform::joinIfRunning(making);
          return plotPages;
        },
        error, title_.value_or(""));
    platform::joinIfRunning(making);
    return written;
  };
}

bool DialogueSinks::open(const char* program, const CommandLine& line) {
  format_ = pictureFormat(line.plotFormat);
  options_.view = patternView(line);
  options_.title = line.title;
  options_.csvStyle = *results::csvStyleNamed(line.csvLocale);
  return openWriter(program, line.exportDir, export_) && openWriter(program, line.plotDir, plot_);
}

VariantSinks DialogueSinks::sinks(ReportPages& report) {
  VariantSinks sinks = options_;
  sinks.exportWriter = export_ ? &*export_ : nullptr;
  sinks.plotWriter = plot_ ? &*plot_ : nullptr;
  sinks.plotFormat = format_;
  sinks.report = &report;
  return sinks;
}

int DialogueSinks::finish(const char* program, int status) {
  const int plotted = plot_ ? plot_->finish(program, status, "plot") : status;
  return export_ ? export_->finish(program, plotted) : plotted;
}

}  // namespace modes
