// Compute mode over either program: the runs of the command line (the
// sweep of --set, or one per row of --variants), each written as a record
// (a point out of its bounds for its geometry as a record with its error),
// the maximisation of --maximize, the plots of every run and of the whole
// sweep, and the progress line.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modes/application.h"
#include "plots/plot_texts.h"
#include "plots/sweep_plots.h"
#include "results/csv_style.h"
#include "results/maximum.h"
#include "results/progress.h"

namespace modes {

// The view of the pattern plots the command line asks for.
plots::PatternView patternView(const CommandLine& line);

// The runs of compute mode: the sweep of --set, or with --variants one sweep
// per row of the file (its parameter columns added to --set), each with the
// row's other columns.
struct ComputeRuns {
  struct Part {
    results::Sweep sweep;
    std::vector<std::string> carried;  // the values of `carriedColumns`
  };
  std::vector<Part> parts;
  std::vector<std::string> carriedColumns;
  bool failing = false;  // some point fails the check (a run with an error)

  std::size_t size() const;
  // The part of run `index` and the index within it.
  const Part& partOf(std::size_t index, std::size_t& within) const;
};

// Throws results::UsageError.
ComputeRuns computeRuns(const results::ParameterTable& table, const results::PointCheck& check,
                        const CommandLine& line);

// The parameter --over varies and its range; throws results::UsageError.
struct OverRange {
  std::size_t parameter = 0;  // its place in the table
  std::optional<double> from, to;
};
OverRange overRange(const results::ParameterTable& table, const std::string& over,
                    const ComputeRuns& runs);

// The point with parameter `index` set to `value`.
results::Point withValue(const results::Point& point, std::size_t index, float value);

// The range --over searches at a point: the range given, or the
// parameter's bounds narrowed to where `check` admits it (the top found by
// bisection where the largest value fails).
std::pair<double, double> searchRange(const OverRange& over, const results::Point& point,
                                      const results::PointCheck& check);

// The "inputs" fields of a record (the CSV columns of the parameters), for
// the record of a point that cannot run.
template <class Run>
bool inputField(const results::Field<Run>& field, const results::ParameterTable& table) {
  if (!field.path.empty()) return field.path.front() == "inputs";
  for (const results::Parameter& p : table)
    if (p.name == field.column) return true;
  return false;
}

// The field a figure names, as in the JSON ("accurate.spill_over") or as
// its CSV column ("accurate_spill_over").
template <class Run>
const results::Field<Run>* namedField(const results::FieldList<Run>& fields,
                                      const std::string& name) {
  for (const results::Field<Run>& field : fields) {
    std::string path;
    for (const std::string& key : field.path) path += (path.empty() ? "" : ".") + key;
    if ((!field.path.empty() && path == name) || (!field.column.empty() && field.column == name))
      return &field;
  }
  return nullptr;
}

template <class P>
class ComputeMode {
 public:
  using Run = typename P::Run;

  explicit ComputeMode(const CommandLine& line)
      : line_(line),
        style_(*results::csvStyleNamed(line.csvLocale)),
        view_(patternView(line)),
        format_(pictureFormat(line.plotFormat)),
        language_(line.language.value_or(dialogue::Language::russian)) {}

  int operator()() {
    if (!openWriter(P::name, line_.plotDir, plotWriter_)) return results::kExitUsage;
    try {
      runs_ = computeRuns(P::parameters(), P::check, line_);
      if (line_.maximize) {
        figure_ = namedField(P::fields(), *line_.maximize);
        if (!figure_)
          throw results::UsageError("--maximize " + *line_.maximize +
                                    ": not a figure of the record; figures are named as in the "
                                    "JSON object (resulting_efficiency, accurate.spill_over)");
        over_ = overRange(P::parameters(), *line_.over, runs_);
      }
    } catch (const results::UsageError& error) {
      std::fprintf(stderr, "%s: %s\n", P::name, error.what());
      return results::kExitUsage;
    }
    // The engineer's forms that some run is given.
    const results::ParameterTable& table = P::parameters();
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i].standsFor.empty()) continue;
      if (line_.maximize && i == over_.parameter) {
        engineer_.push_back(i);
        continue;
      }
      for (const ComputeRuns::Part& part : runs_.parts)
        if (part.sweep.at(0).values()[i].given) {
          engineer_.push_back(i);
          break;
        }
    }
    const std::size_t count = runs_.size();
    // A sweep (or the maxima over one) draws its figures against its
    // fastest parameter.
    const bool swept = !line_.variants && count > 1;
    if (plotWriter_ && swept) {
      sweepValues_.resize(count);
      if (line_.overlay && !line_.maximize) overlays_.resize(count);
    }
    results::RunnerOptions options;
    options.jobs = line_.jobs;
    if (csv()) options.header = results::csvLine(header());
    progress_ = results::progressOnStandardError(P::name, count);
    const results::Sink out = results::standardOutput();
    std::string error;
    int status = results::runUntilStopped(
        count,
        [&](std::size_t index) {
          std::string text = runText(index);
          if (progress_) progress_->advance();
          return text;
        },
        [&](std::string_view text) { return out(styled(std::string(text))); }, options, error);
    if (progress_) progress_->finish();
    if (status != 0 && !error.empty()) std::fprintf(stderr, "%s: %s\n", P::name, error.c_str());
    if (status == 0 && plotWriter_ && swept) writeSweepPlots();
    return plotWriter_ ? plotWriter_->finish(P::name, status, "plot") : status;
  }

 private:
  bool csv() const { return line_.format == OutputFormat::csv; }

  std::string styled(std::string text) const {
    return csv() ? results::restyled(text, style_) : text;
  }

  std::vector<std::string> header() const {
    std::vector<std::string> h = runs_.carriedColumns;
    for (std::size_t i : engineer_) h.push_back(P::parameters()[i].name);
    for (std::string& column : results::csvHeader(P::fields())) h.push_back(std::move(column));
    if (runs_.failing) h.push_back("error");
    return h;
  }

  // The run with the table files named as given.
  static Run withFiles(Run run, const results::Point& point) {
    for (const results::Parameter& parameter : point.table())
      if (parameter.kind == results::Kind::table && !point.value(parameter.name).path.empty())
        run.files[parameter.name] = point.value(parameter.name).path;
    return run;
  }

  std::string runText(std::size_t index) {
    std::size_t within = 0;
    const ComputeRuns::Part& part = runs_.partOf(index, within);
    const results::Point point = part.sweep.at(within);
    if (line_.maximize) return maximumText(point, part, index);
    if (const std::optional<std::string> fault = P::check(point)) {
      Run run;
      run.inputs = P::inputsAt(point);
      return recordText(withFiles(std::move(run), point), point, part, *fault, nullptr);
    }
    const Run run = computedRun<P>(point);
    if (plotWriter_) {
      for (const plots::NamedPlot& plot : P::allPlots(run, view_)) {
        pictures::Plot drawn = plots::inLanguage(plot.plot, language_);
        titled(drawn, line_.title);
        plotWriter_->write(plotFileName(P::name, static_cast<int>(index) + 1, plot.kind, format_),
                           pictures::renderPlot(drawn, format_));
      }
      if (!sweepValues_.empty()) sweepValues_[index] = figureValues(run);
      if (!overlays_.empty()) overlays_[index] = P::overlays(run, view_);
    }
    return recordText(run, point, part, {}, nullptr);
  }

  // A record: the run's object (or its inputs and its error), with the
  // variant's other columns and the maximum found.
  std::string recordText(const Run& run, const results::Point& point, const ComputeRuns::Part& part,
                         const std::string& fault, const results::Json* maximum) const {
    const results::ParameterTable& table = P::parameters();
    if (line_.format == OutputFormat::answers) return answersText(run, point, part, fault);
    // The engineer's forms given, beside the program's inputs they became.
    auto engineerValue = [&](std::size_t i) {
      const results::Value& v = point.values()[i];
      return v.given ? results::Json(v.number) : results::Json(nullptr);
    };
    if (csv()) {
      std::vector<std::string> row = part.carried;
      for (std::string& field : row) field = results::csvField(field);
      for (std::size_t i : engineer_) row.push_back(results::csvText(engineerValue(i)));
      for (const results::Field<Run>& field : P::fields()) {
        if (field.column.empty()) continue;
        row.push_back(fault.empty() || inputField(field, table) ? results::csvText(field.value(run))
                                                                : std::string());
      }
      if (runs_.failing) row.push_back(results::csvField(fault));
      return results::csvLine(row);
    }
    // A point that cannot run has its inputs and its error alone.
    std::vector<results::ExtraMember> extras;
    if (!fault.empty()) extras.push_back({{"error"}, fault});
    for (std::size_t i : engineer_) extras.push_back({{"inputs", table[i].name}, engineerValue(i)});
    if (!runs_.carriedColumns.empty()) {
      results::Json carried = results::Json::object();
      for (std::size_t i = 0; i < runs_.carriedColumns.size(); ++i)
        carried[runs_.carriedColumns[i]] = part.carried[i];
      extras.push_back({{"variant"}, std::move(carried)});
    }
    if (maximum) extras.push_back({{"maximum"}, *maximum});
    std::function<bool(const results::Field<Run>&)> keep;
    if (!fault.empty())
      keep = [&table](const results::Field<Run>& field) { return inputField(field, table); };
    return results::recordLine(P::fields(), run, results::kEveryPlane, extras, keep);
  }

  // One block of the answer key: a heading with the run's number, the
  // variant's other columns and the values set, then the figures as the
  // screens show them (or the error), and a blank line.
  std::string answersText(const Run& run, const results::Point& point,
                          const ComputeRuns::Part& part, const std::string& fault) const {
    std::string heading;
    for (std::size_t i = 0; i < runs_.carriedColumns.size(); ++i)
      heading += (heading.empty() ? "" : ", ") + runs_.carriedColumns[i] + " " + part.carried[i];
    const results::ParameterTable& table = P::parameters();
    for (std::size_t i = 0; i < table.size(); ++i) {
      const results::Value& v = point.values()[i];
      if (!v.given) continue;
      heading += (heading.empty() ? "" : ", ") + table[i].name + "=" +
                 (!v.path.empty() ? v.path
                  : v.automatic   ? "auto"
                                  : results::shortest(v.number));
    }
    std::string text = "== " + (heading.empty() ? std::string(P::name) : heading) + "\n";
    if (!fault.empty()) return text + fault + "\n\n";
    for (const std::string& line : P::answers(run, language_)) text += line + "\n";
    return text + "\n";
  }

  // The value of the figure --maximize names in a run, NaN where it has none.
  double figureOf(const results::Point& point) const {
    if (P::check(point)) return std::nan("");
    Run run = P::model(P::inputsAt(point));
    P::figure(run, false);
    const results::Json value = figure_->value(run);
    return value.is_number() ? value.template get<double>() : std::nan("");
  }

  std::string maximumText(const results::Point& point, const ComputeRuns::Part& part,
                          std::size_t index) {
    const auto [from, to] = searchRange(over_, point, P::check);
    const std::size_t at = over_.parameter;
    const auto found = results::maximise(
        [&](double x) { return figureOf(withValue(point, at, static_cast<float>(x))); }, from, to);
    results::Json maximum = {{"figure", *line_.maximize},
                             {"over", P::parameters()[at].name},
                             {"from", static_cast<float>(from)},
                             {"to", static_cast<float>(to)}};
    if (!found) {
      Run run;
      run.inputs = P::inputsAt(point);
      return recordText(withFiles(std::move(run), point), point, part,
                        "--maximize " + *line_.maximize + ": no run from " +
                            results::shortest(static_cast<float>(from)) + " to " +
                            results::shortest(static_cast<float>(to)) + " has the figure",
                        &maximum);
    }
    const results::Point best = withValue(point, at, static_cast<float>(found->at));
    const Run run = computedRun<P>(best);
    maximum["at"] = static_cast<float>(found->at);
    maximum["value"] = static_cast<float>(found->value);
    if (!sweepValues_.empty()) sweepValues_[index] = figureValues(run);
    return recordText(run, best, part, {}, &maximum);
  }

  // Every CSV column of a run as a number (nothing where it is none).
  std::vector<std::optional<double>> figureValues(const Run& run) const {
    std::vector<std::optional<double>> values;
    for (const results::Field<Run>& field : P::fields()) {
      if (field.column.empty()) continue;
      const results::Json value = field.value(run);
      values.push_back(value.is_number() ? std::optional<double>(value.template get<double>())
                                         : std::nullopt);
    }
    return values;
  }

  void writeSweepPlots() {
    const results::Sweep& sweep = runs_.parts.front().sweep;
    const results::ParameterTable& table = P::parameters();
    plots::SweepPlotsInput input{P::name, {}, {}, {}};
    // The settings that every run shares, as the legends name them.
    std::string fixed;
    const results::Point first = sweep.at(0);
    for (const std::string& set : line_.sets) {
      const std::string name = set.substr(0, set.find('='));
      bool swept = false;
      for (const results::Sweep::Axis& axis : sweep.axes())
        swept = swept || table[axis.parameter].name == name;
      if (swept) continue;
      const results::Value& value = first.value(name);
      const bool number = value.path.empty() && !value.automatic;
      fixed +=
          (fixed.empty() ? "" : ", ") + (number ? plots::settingText(name, value.number) : set);
    }
    if (line_.title) input.fixedTitle.push_back(*line_.title);
    if (!fixed.empty()) input.fixedTitle.push_back(fixed);
    for (const results::Sweep::Axis& axis : sweep.axes())
      input.swept.push_back({table[axis.parameter].name, axis.values});
    // Each figure column beside its companion ("accurate_X", "e.accurate_X").
    std::vector<std::string> columns;
    for (const results::Field<Run>& field : P::fields())
      if (!field.column.empty()) columns.push_back(field.column);
    auto columnOf = [&](const std::string& name) {
      for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return static_cast<int>(i);
      return -1;
    };
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::string& name = columns[c];
      const std::size_t dot = name.find('.');
      const std::string plane = dot == std::string::npos ? "" : name.substr(0, dot + 1);
      const std::string rest = name.substr(plane.size());
      // The parameter --maximize varies is a figure of its maxima.
      const bool optimum = line_.maximize && name == table[over_.parameter].name;
      if (rest.rfind("accurate_", 0) == 0 || rest == "flags" || (columnIsInput(name) && !optimum))
        continue;
      plots::SweptFigure figure{name, {}, {}};
      const int companion = columnOf(plane + "accurate_" + rest);
      for (const auto& values : sweepValues_) {
        figure.program.push_back(values.empty() ? std::nullopt : values[c]);
        if (companion >= 0)
          figure.accurate.push_back(values.empty() ? std::nullopt
                                                   : values[static_cast<std::size_t>(companion)]);
      }
      input.figures.push_back(std::move(figure));
    }
    for (plots::NamedPlot& plot : plots::sweepPlots(input)) writeNamed(plot);
    if (overlays_.empty()) return;
    const std::size_t planes = P::planes;
    for (std::size_t plane = 0; plane < planes; ++plane) {
      std::vector<plots::OverlaidPattern> patterns;
      std::vector<std::size_t> held;
      std::string kind, what;
      for (std::size_t run = 0; run < overlays_.size(); ++run) {
        if (overlays_[run].size() <= plane) continue;  // a run that could not run
        patterns.push_back(overlays_[run][plane].pattern);
        held.push_back(run);
        kind = overlays_[run][plane].kind;
        what = overlays_[run][plane].what;
      }
      if (held.size() != overlays_.size()) continue;  // runs missing: no overlay of the grid
      for (plots::NamedPlot& plot : plots::overlayPlots(input, patterns, view_, kind, what))
        writeNamed(plot);
    }
  }

  bool columnIsInput(const std::string& column) const {
    for (const results::Field<Run>& field : P::fields())
      if (field.column == column) return inputField(field, P::parameters());
    return false;
  }

  void writeNamed(const plots::NamedPlot& plot) {
    plotWriter_->write(std::string(P::name) + "-" + plot.kind + "." + pictures::extension(format_),
                       pictures::renderPlot(plots::inLanguage(plot.plot, language_), format_));
  }

  const CommandLine& line_;
  const results::CsvStyle style_;
  const plots::PatternView view_;
  const pictures::Format format_;
  const dialogue::Language language_;  // the labels of the plots
  std::optional<results::ExportWriter> plotWriter_;
  ComputeRuns runs_;
  const results::Field<Run>* figure_ = nullptr;
  OverRange over_;
  std::vector<std::size_t> engineer_;  // the engineer's forms given, by their place
  std::unique_ptr<results::ProgressLine> progress_;
  std::vector<std::vector<std::optional<double>>> sweepValues_;
  std::vector<std::vector<plots::OverlayPlane>> overlays_;
};

template <class P>
int computeMode(const CommandLine& line) {
  return ComputeMode<P>(line)();
}

}  // namespace modes
