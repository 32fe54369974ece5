// The application over either program, written once: compute mode, the run
// record of each variant of a dialogue (computed once, read by the export,
// the plots and the PDF report's plot pages), and the program's main.
// P is a program's traits (ReflProgram, RectProgram).
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/variant_observer.h"
#include "dialogue/launch/program_main.h"
#include "modes/options.h"
#include "pictures/drawing.h"
#include "pictures/plot.h"
#include "plots/plot_texts.h"
#include "plots/refl_plots.h"
#include "results/csv_style.h"
#include "results/export_writer.h"
#include "results/parameters.h"
#include "results/records.h"
#include "results/runner.h"

namespace modes {

pictures::Format pictureFormat(PlotFormat format);

// A plot with the line of --title above its own title.
void titled(pictures::Plot& plot, const std::optional<std::string>& title);

// Runs the dialogue on the devices and printer of the command line with the
// given body and returns the run's exit status.
using DialogueRunner = std::function<int(const dialogue::ProgramBody& body)>;

// What an application is: its identity, what it offers (a program, or the
// table of contents), and its modes.
struct Application {
  explicit Application(const dialogue::ProgramIdentity& id, Offer offered = Offer::program)
      : identity(id), offer(offered) {}

  const dialogue::ProgramIdentity& identity;
  Offer offer;
  // `--compute`: the whole run without a dialogue; returns the exit status.
  std::function<int(const CommandLine&)> compute;
  // The dialogue: checks what it needs before anything is shown (an
  // unwritable DIR: its message on standard error, return kExitUsage),
  // runs `dialogue` with its body, reports what failed once the run has
  // ended and returns the final status.
  std::function<int(const CommandLine&, const DialogueRunner& dialogue)> dialogue;
  // The parameters of --set, for --help (compute mode only).
  const results::ParameterTable& (*parameters)() = nullptr;
  // How the printer is chosen: the document writer for .pdf reports (and
  // the default printer's device, for tests); its program name is filled in.
  dialogue::PrinterSetup printer;
};

// The command line (a refused one: "PROGRAM: reason" and the usage on
// standard error, status 2), --help and --version, then compute mode or
// the dialogue.
int applicationMain(int argc, char** argv, const Application& application);

// "refl-3-pattern.svg".
std::string plotFileName(std::string_view program, int variant, std::string_view kind,
                         pictures::Format format);

// Draws `plot` as the file `name` of `writer`'s directory; a drawing that
// cannot be made (PNG and PDF without their module) is a failed write of
// that file.
void writePlotFile(results::ExportWriter& writer, const std::string& name,
                   const pictures::Plot& plot, pictures::Format format);

// The writer of DIR, or nothing when none is given; false with the reason
// on standard error when DIR cannot be made or written.
bool openWriter(const char* program, const std::optional<std::string>& dir,
                std::optional<results::ExportWriter>& writer);

// The plots of one printed variant, labelled in the language of its run.
using PrintedPlots = std::function<std::vector<plots::NamedPlot>()>;

// The plot pages of a PDF report: one page for each variant printed, in the
// order of the first print of each (a variant printed again keeps its place
// and takes the latest run). Several programs may tell it (the table of
// contents). The pages are drawn when the document is written.
class ReportPages {
 public:
  // Told of every print as it happens, with the variant's program, number
  // and plots (the web page shows them beside its report).
  using Listener = std::function<void(std::string_view program, int number, const PrintedPlots&)>;

  void remember(std::string_view program, int number, PrintedPlots plots);
  std::vector<pictures::PlotPage> pages() const;
  void clear() { printed_.clear(); }
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // The line of --title at the top of every page.
  void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
  // The report writer: the sheets as text pages, the plot pages after them
  // (made on another thread while the sheets are drawn). The pages must
  // outlive the run.
  dialogue::ReportWriter writer() const;

 private:
  std::vector<std::pair<std::string, PrintedPlots>> printed_;
  Listener listener_;
  std::optional<std::string> title_;
};

// The plots labelled in `language`.
std::vector<plots::NamedPlot> inLanguage(std::vector<plots::NamedPlot> plots,
                                         dialogue::Language language);

// The largest variant number N of the files PROGRAM-N.* and PROGRAM-N-* in
// DIR (0: none, or no DIR), so that a new export writes after the runs
// before it.
int lastVariantIn(const std::optional<std::string>& dir, std::string_view program);

// What a dialogue's variants are written to: the export (--export), the
// plots (--plot) and the report's plot pages; each absent when not asked.
struct VariantSinks {
  results::ExportWriter* exportWriter = nullptr;
  results::ExportWriter* plotWriter = nullptr;
  pictures::Format plotFormat = pictures::Format::svg;
  ReportPages* report = nullptr;
  // How the plots draw a pattern, the line above their titles, the CSV
  // files' style.
  plots::PatternView view = {};
  std::optional<std::string> title = {};
  results::CsvStyle csvStyle = {};
};

// The observer of a dialogue: it keeps the run record of the current
// variant, computing the model once for each set of inputs and the beam
// figures and the companion once when first needed, and writes it to the
// sinks. The variant numbers go on across the runs of one process (the
// table of contents runs a program several times).
template <class P>
class VariantOutputs final : public chart::VariantObserver<typename P::Inputs> {
 public:
  using Inputs = typename P::Inputs;
  using Run = typename P::Run;

  // A second export into the same directory writes after the runs already
  // there (the plots take the same numbers).
  explicit VariantOutputs(VariantSinks sinks)
      : sinks_(std::move(sinks)),
        first_(sinks_.exportWriter ? lastVariantIn(sinks_.exportWriter->dir(), P::name) : 0),
        base_(first_),
        last_(first_) {}

  // A new run of the program's dialogue: its variants follow those of the
  // runs before it.
  void startRun(dialogue::Language language) {
    base_ = last_;
    language_ = language;
  }
  // A new session: the variants count from 1 again.
  void restart() {
    base_ = last_ = first_;
    variantNumber_ = 0;
    current_.reset();
    patternInputs_.reset();
  }

  void efficienciesShown(int variant, const Inputs& inputs) override {
    const int number = numbered(variant);
    shown_ = results::kNoPlane;
    patternInputs_.reset();
    if (!sinks_.exportWriter && !sinks_.plotWriter) return;
    const Run& run = record(inputs, false);
    if (sinks_.exportWriter) {
      const results::Json record = writeRecord(number, run);
      for (const auto& table : P::efficiencyTables(run)) writeTable(number, table, record);
    }
    if (sinks_.plotWriter)
      for (const plots::NamedPlot& plot : P::efficiencyPlots(run)) writePlot(number, plot);
  }

  void patternComputed(int variant, const Inputs& inputs, int plane) override {
    const int number = numbered(variant);
    // The other planes keep the step they were computed with (0 while not
    // computed in this variant).
    Inputs merged = inputs;
    for (int other = 0; other < P::planes; ++other)
      if (other != plane)
        P::setPatternStep(merged, other,
                          (shown_ & results::planeBit(other)) && patternInputs_
                              ? P::patternStep(*patternInputs_, other)
                              : 0);
    shown_ |= results::planeBit(plane);
    patternInputs_ = merged;
    if (!sinks_.exportWriter && !sinks_.plotWriter) return;
    const Run& run = record(merged, true);
    if (sinks_.exportWriter) {
      const results::Json record = writeRecord(number, run);
      writeTable(number, P::patternTable(run, plane), record);
    }
    if (sinks_.plotWriter) writePlot(number, P::patternPlot(run, shown_, sinks_.view));
  }

  void reportPrinted(int variant, const Inputs& inputs) override {
    const int number = numbered(variant);
    if (!sinks_.report) return;
    // The plot page shows the variant as its pattern was last computed.
    const Inputs printed =
        patternInputs_ && sameVariant(*patternInputs_, inputs) ? *patternInputs_ : inputs;
    // The plots are made only when asked for (a PDF report made on its
    // thread while the dialogue waits; the web page once the program waits
    // for a key): from the variant's record when it is there, computed
    // then otherwise.
    std::shared_ptr<Run> run = current_ && current_->inputs == printed ? current_ : nullptr;
    sinks_.report->remember(P::name, number, [run, printed, language = language_]() mutable {
      if (!run) run = std::make_shared<Run>(P::model(printed));
      P::figure(*run, true);
      return inLanguage(P::allPlots(*run), language);
    });
  }

 private:
  int numbered(int variant) {
    const int number = base_ + variant;
    if (number != variantNumber_) {
      variantNumber_ = number;
      current_.reset();
      patternInputs_.reset();
      shown_ = results::kNoPlane;
    }
    if (number > last_) last_ = number;
    return number;
  }

  // The same inputs apart from the pattern steps.
  static bool sameVariant(Inputs a, Inputs b) {
    for (int plane = 0; plane < P::planes; ++plane) {
      P::setPatternStep(a, plane, 0);
      P::setPatternStep(b, plane, 0);
    }
    return a == b;
  }

  // The run of these inputs, computed once; with its figures when `figured`.
  const Run& record(const Inputs& inputs, bool figured) {
    if (!current_ || current_->inputs != inputs) {
      // A run the report holds is never changed: a new record is made.
      current_ = std::make_shared<Run>(P::model(inputs));
    }
    if (figured) P::figure(*current_, sinks_.plotWriter || sinks_.report);
    return *current_;
  }

  std::string fileName(int number, const std::string& kind, const char* extension) const {
    return std::string(P::name) + "-" + std::to_string(number) + (kind.empty() ? "" : "-") + kind +
           "." + extension;
  }

  results::Json writeRecord(int number, const Run& run) {
    results::Json record = results::recordJson(P::fields(), run, shown_);
    sinks_.exportWriter->write(fileName(number, "", "json"), results::jsonLine(record));
    return record;
  }

  // A CSV file holds its header and rows only; beside it, as NAME.csv.json,
  // what it is: the program and its version, and the inputs of the run
  // whose table it holds (a copy of the one file keeps its description).
  template <class Table>
  void writeTable(int number, const Table& table, const results::Json& record) {
    const std::string name = fileName(number, table.kind, "csv");
    sinks_.exportWriter->write(name, results::restyled(table.text, sinks_.csvStyle));
    results::Json about = results::Json::object();
    about["program"] = P::name;
    about["version"] = std::string(P::identity().version);
    about["file"] = name;
    about["inputs"] = record.at("inputs");
    sinks_.exportWriter->write(name + ".json", results::jsonLine(about));
  }

  void writePlot(int number, const plots::NamedPlot& plot) {
    pictures::Plot drawn = plots::inLanguage(plot.plot, language_);
    titled(drawn, sinks_.title);
    writePlotFile(*sinks_.plotWriter, plotFileName(P::name, number, plot.kind, sinks_.plotFormat),
                  drawn, sinks_.plotFormat);
  }

  VariantSinks sinks_;
  dialogue::Language language_ = dialogue::Language::russian;  // the labels of the plots
  int first_ = 0;
  int base_ = 0, last_ = 0, variantNumber_ = 0;
  results::Planes shown_ = results::kNoPlane;
  // The inputs of the latest pattern of the variant, with each plane's step.
  std::optional<Inputs> patternInputs_;
  std::shared_ptr<Run> current_;
};

// A run's JSON object with the patterns of `shown`.
template <class P>
results::Json runJson(const typename P::Run& run, results::Planes shown = results::kEveryPlane) {
  return results::recordJson(P::fields(), run, shown);
}

// The same object as a line of text, written without building it.
template <class P>
std::string runLine(const typename P::Run& run, results::Planes shown = results::kEveryPlane) {
  return results::recordLine(P::fields(), run, shown);
}

// Every plot of a run as variant N (safe from several threads at once).
template <class P>
void writePlots(results::ExportWriter& writer, int number, const typename P::Run& run,
                pictures::Format format,
                dialogue::Language language = dialogue::Language::russian) {
  for (const plots::NamedPlot& plot : P::allPlots(run))
    writePlotFile(writer, plotFileName(P::name, number, plot.kind, format),
                  plots::inLanguage(plot.plot, language), format);
}

// A run of compute mode at one point of the sweep, figured.
template <class P>
typename P::Run computedRun(const results::Point& point) {
  typename P::Run run = P::model(P::inputsAt(point));
  P::figure(run, false);
  for (const results::Parameter& parameter : point.table())
    if (parameter.kind == results::Kind::table && !point.value(parameter.name).path.empty())
      run.files[parameter.name] = point.value(parameter.name).path;
  return run;
}

// Compute mode (compute_mode.h).
template <class P>
int computeMode(const CommandLine& line);

// The writers of --export and --plot for a dialogue, opened before anything
// is shown, and what they report once the run has ended.
class DialogueSinks {
 public:
  // False (the reason on standard error) when a directory cannot be used.
  bool open(const char* program, const CommandLine& line);
  VariantSinks sinks(ReportPages& report);
  int finish(const char* program, int status);

 private:
  std::optional<results::ExportWriter> export_, plot_;
  pictures::Format format_ = pictures::Format::svg;
  VariantSinks options_;
};

// One program's dialogue telling its variants to `outputs` (which must
// outlive the body).
template <class P>
dialogue::ProgramBody dialogueBody(VariantOutputs<P>& outputs) {
  return [&outputs](dialogue::Session& session) {
    outputs.startRun(session.screen().language());
    P::dialogue(session, &outputs);
  };
}

// A program's dialogue that tells the report's plot pages of every variant
// printed; its report writer draws them after the sheets. Both the body and
// the writer refer to this object, which must outlive the run.
template <class P>
class ReportedDialogue {
 public:
  ReportedDialogue() : outputs_(VariantSinks{nullptr, nullptr, pictures::Format::svg, &report_}) {}
  ReportedDialogue(const ReportedDialogue&) = delete;
  ReportedDialogue& operator=(const ReportedDialogue&) = delete;

  // Each run of the body is a session of its own: nothing printed yet.
  dialogue::ProgramBody body() {
    return [this](dialogue::Session& session) {
      report_.clear();
      outputs_.restart();
      dialogueBody(outputs_)(session);
    };
  }
  dialogue::ReportWriter writer() const { return report_.writer(); }
  ReportPages& report() { return report_; }

 private:
  ReportPages report_;
  VariantOutputs<P> outputs_;
};

// The main of a program: its dialogue with the export, the plots and the
// PDF report's plot pages, and compute mode.
template <class P>
int programMain(int argc, char** argv) {
  ReportedDialogue<P> plain;
  DialogueSinks sinks;
  std::optional<VariantOutputs<P>> outputs;
  Application application(P::identity());
  application.compute = computeMode<P>;
  application.dialogue = [&](const CommandLine& line, const DialogueRunner& dialogue) {
    plain.report().setTitle(line.title);
    if (!line.exportDir && !line.plotDir) return dialogue(plain.body());
    if (!sinks.open(P::name, line)) return results::kExitUsage;
    outputs.emplace(sinks.sinks(plain.report()));
    return sinks.finish(P::name, dialogue(dialogueBody(*outputs)));
  };
  // A .pdf printer, and the default printer without a parallel port.
  application.printer.writeReport = plain.writer();
  application.parameters = &P::parameters;
  return applicationMain(argc, argv, application);
}

}  // namespace modes

#include "modes/compute_mode.h"
