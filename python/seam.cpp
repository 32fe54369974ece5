#include "python/seam.h"

#include <cmath>

#include "modes/application.h"
#include "modes/compute_mode.h"
#include "plots/plot_texts.h"
#include "rect/model/rect_parameters.h"
#include "refl/model/refl_parameters.h"
#include "results/export_writer.h"
#include "results/runner.h"

namespace seam {

// compute mode's sweep, its points formed on demand; or the points of
// listed values, formed as they were checked.
class Points {
 public:
  Program program;
  std::optional<results::Sweep> sweep;
  std::vector<results::Point> listed;

  std::size_t size() const { return sweep ? sweep->size() : listed.size(); }
  results::Point at(std::size_t index) const { return sweep ? sweep->at(index) : listed[index]; }
};

namespace {

// `act` with the traits of the program (modes::ReflProgram or
// modes::RectProgram).
template <class Act>
decltype(auto) withTraits(Program program, Act&& act) {
  if (program == Program::refl) return act(modes::ReflProgram{});
  return act(modes::RectProgram{});
}

// `act` with the traits and the run record of the run.
template <class Act>
decltype(auto) withRecord(const Run& run, Act&& act) {
  if (const auto* refl = std::get_if<modes::ReflRun>(&run.record))
    return act(modes::ReflProgram{}, *refl);
  return act(modes::RectProgram{}, std::get<modes::RectRun>(run.record));
}

// compute mode's settings, checked as compute mode checks them (a point
// that fails the check between parameters is a run of its own in a sweep);
// without `checked`, the values alone.
results::Sweep parse(Program program, const std::vector<std::string>& sets, bool checked = true) {
  return withTraits(program, [&](auto traits) {
    using P = decltype(traits);
    try {
      return results::parseSettings(P::parameters(), sets,
                                    checked ? results::PointCheck(P::check) : results::PointCheck(),
                                    results::PointFaults::runs);
    } catch (const results::UsageError& error) {
      throw BadInput(std::string(P::name) + ": " + error.what());
    }
  });
}

// The check between parameters at a point: its fault, or nothing.
std::optional<std::string> faultAt(Program program, const results::Point& point) {
  return withTraits(program, [&](auto traits) { return decltype(traits)::check(point); });
}

const results::ParameterTable& tableOf(Program program) {
  return withTraits(program, [](auto traits) -> const results::ParameterTable& {
    return decltype(traits)::parameters();
  });
}

std::string setting(const std::string& name, const std::string& text) { return name + "=" + text; }

// A FROM:TO:STEP text as the list of the values compute mode makes of it.
std::vector<std::string> expanded(Program program, const Setting& s) {
  const results::Sweep sweep = parse(program, {setting(s.name, s.texts.front())});
  std::vector<std::string> texts;
  if (sweep.axes().empty()) return s.texts;
  for (const float value : sweep.axes().front().values) texts.push_back(results::shortest(value));
  return texts;
}

// Sweeps over lists: each combination of the listed values (the last
// varying fastest) is one compute mode run with those values set, checked
// as that run would be.
std::vector<results::Point> listedPoints(Program program, const std::vector<Setting>& settings) {
  std::vector<std::vector<std::string>> axes;
  std::size_t count = 1;
  for (const Setting& s : settings) {
    axes.push_back(s.listed ? s.texts : expanded(program, s));
    count *= axes.back().size();
    if (count > results::kMostRuns)
      throw BadInput(std::string(nameOf(program)) + ": " + s.name + ": the sweeps make " +
                     std::to_string(count) + " runs or more, more than " +
                     std::to_string(results::kMostRuns));
  }
  std::vector<results::Point> points;
  points.reserve(count);
  std::vector<std::size_t> at(axes.size(), 0);
  std::optional<std::string> firstFault;
  std::size_t failing = 0;
  for (std::size_t run = 0; run < count; ++run) {
    std::vector<std::string> sets;
    for (std::size_t i = 0; i < axes.size(); ++i)
      sets.push_back(setting(settings[i].name, axes[i][at[i]]));
    // One run alone is checked whole; in a sweep a point that fails the
    // check between parameters is a run with its error.
    points.push_back(parse(program, sets, count == 1).at(0));
    if (const std::optional<std::string> fault = faultAt(program, points.back())) {
      ++failing;
      if (!firstFault) firstFault = fault;
    }
    for (std::size_t i = axes.size(); i-- > 0;) {
      if (++at[i] < axes[i].size()) break;
      at[i] = 0;
    }
  }
  if (failing == count && firstFault)
    throw BadInput(std::string(nameOf(program)) + ": " + *firstFault);
  return points;
}

BadInput oneValue(Program program, const std::string& name) {
  return BadInput(std::string(nameOf(program)) + ": " + name +
                  ": one value is asked for; sweep() takes sequences and ranges");
}

// The run of a point as compute mode makes it: computed, or the inputs
// alone of a point that fails the check between parameters.
Run runAt(Program program, const results::Point& point) {
  return withTraits(program, [&](auto traits) {
    using P = decltype(traits);
    if (std::optional<std::string> fault = P::check(point)) {
      typename P::Run inputs;
      inputs.inputs = P::inputsAt(point);
      for (const results::Parameter& parameter : point.table())
        if (parameter.kind == results::Kind::table && !point.value(parameter.name).path.empty())
          inputs.files[parameter.name] = point.value(parameter.name).path;
      return Run{program, point, std::move(inputs), std::move(*fault)};
    }
    return Run{program, point, modes::computedRun<P>(point), {}};
  });
}

// compute mode's object of a run: the record, or the inputs and the
// error; the engineer's forms given (f_d, ...) among the inputs.
template <class P>
results::Json recordObject(const Run& run, const typename P::Run& record) {
  const results::ParameterTable& table = P::parameters();
  results::Json object;
  if (run.fault.empty()) {
    object = modes::runJson<P>(record);
  } else {
    object = results::Json::object();
    for (const results::Field<typename P::Run>& field : P::fields()) {
      if (field.path.empty() || !modes::inputField(field, table)) continue;
      results::Json* place = &object;
      for (const std::string& key : field.path) place = &(*place)[key];
      *place = field.value(record);
    }
    object["error"] = run.fault;
  }
  for (std::size_t i = 0; i < table.size(); ++i)
    if (!table[i].standsFor.empty() && run.point.values()[i].given)
      object["inputs"][table[i].name] = run.point.values()[i].number;
  return object;
}

// The programs' pattern functions are defined from the axis out to 180
// degrees (RECT's planes to either side): REFL's sums take no negative
// sine.
template <typename Number>
void within(Program program, const std::vector<Number>& thetaDeg) {
  const Number lowest = program == Program::refl ? 0 : -180;
  for (const Number theta : thetaDeg)
    if (!(lowest <= theta && theta <= 180))
      throw std::invalid_argument(program == Program::refl
                                      ? "refl: an angle is a number from 0 to 180 degrees"
                                      : "rect: an angle is a number from -180 to 180 degrees");
}

// REFL's one pattern takes no plane; RECT's planes are 'e' (0) and 'h' (1).
int planeIndex(Program program, char plane) {
  if (program == Program::refl) {
    if (plane != 0) throw std::invalid_argument("REFL has one pattern: no plane is given");
    return 0;
  }
  if (plane != 'e' && plane != 'h') throw std::invalid_argument("the plane is 'e' or 'h'");
  return plane == 'e' ? 0 : 1;
}

pictures::Format formatNamed(const std::string& format) {
  if (format == "svg") return pictures::Format::svg;
  if (format == "png") return pictures::Format::png;
  if (format == "pdf") return pictures::Format::pdf;
  throw std::invalid_argument("format " + format + ": svg, png or pdf is asked for");
}

// The model's description of a parameter of compute mode's table (RECT's
// "e.size" is its plane's "size"), or none for a parameter of the
// application alone.
const numeric::ParameterDefinition* definitionOf(Program program, std::string_view name) {
  const auto find = [](const auto& definitions, std::string_view wanted) {
    for (const numeric::ParameterDefinition& definition : definitions)
      if (definition.name == wanted) return &definition;
    return static_cast<const numeric::ParameterDefinition*>(nullptr);
  };
  if (program == Program::refl) return find(refl::kParameters, name);
  return find(rect::kPlaneParameters, name.substr(name.find('.') + 1));
}

const char* kindName(results::Kind kind) {
  switch (kind) {
    case results::Kind::number: return "number";
    case results::Kind::whole: return "whole";
    case results::Kind::step: return "step";
    case results::Kind::table: return "table";
  }
  return "number";
}

}  // namespace

Program programNamed(const std::string& name) {
  if (name == "refl") return Program::refl;
  if (name == "rect") return Program::rect;
  throw std::invalid_argument("program " + name + ": 'refl' or 'rect' is asked for");
}

const char* nameOf(Program program) {
  return withTraits(program, [](auto traits) { return decltype(traits)::name; });
}

std::shared_ptr<const Points> pointsOf(Program program, const std::vector<Setting>& settings) {
  auto points = std::make_shared<Points>();
  points->program = program;
  bool listed = false;
  for (const Setting& s : settings) listed = listed || s.listed;
  if (listed) {
    points->listed = listedPoints(program, settings);
    return points;
  }
  std::vector<std::string> sets;
  for (const Setting& s : settings) sets.push_back(setting(s.name, s.texts.front()));
  points->sweep.emplace(parse(program, sets));
  return points;
}

std::size_t sizeOf(const Points& points) { return points.size(); }

std::shared_ptr<Run> runOne(Program program, const std::vector<Setting>& settings) {
  std::vector<std::string> sets;
  for (const Setting& s : settings) {
    if (s.listed || s.texts.size() != 1) throw oneValue(program, s.name);
    sets.push_back(setting(s.name, s.texts.front()));
  }
  const results::Sweep sweep = parse(program, sets);
  if (!sweep.axes().empty())
    throw oneValue(program, tableOf(program)[sweep.axes().front().parameter].name);
  return std::make_shared<Run>(runAt(program, sweep.at(0)));
}

std::optional<std::vector<std::shared_ptr<Run>>> runAll(const Points& points, unsigned jobs,
                                                        const std::function<bool()>& interrupted) {
  std::vector<std::shared_ptr<Run>> runs(points.size());
  results::RunnerOptions options;
  options.jobs = jobs;
  // Each run leaves its record in its own slot; the text handed on is one
  // byte, so that the runner asks the sink between runs.
  const results::RunText run = [&](std::size_t index) {
    runs[index] = std::make_shared<Run>(runAt(points.program, points.at(index)));
    return std::string(1, '\n');
  };
  bool stopped = false;
  const results::Sink sink = [&](std::string_view) -> std::error_code {
    if (!interrupted()) return {};
    stopped = true;
    return std::make_error_code(std::errc::interrupted);
  };
  std::string error;
  if (results::runInOrder(runs.size(), run, sink, options, error) != 0) {
    if (stopped) return std::nullopt;
    throw std::runtime_error(std::string(nameOf(points.program)) + ": " + error);
  }
  return runs;
}

Program programOf(const Run& run) { return run.program; }

std::string jsonText(const Run& run) {
  return withRecord(run, [&run](auto traits, const auto& record) {
    return results::jsonLine(recordObject<decltype(traits)>(run, record));
  });
}

std::string csvHeader(Program program) {
  return withTraits(program, [](auto traits) {
    std::vector<std::string> header = results::csvHeader(decltype(traits)::fields());
    header.emplace_back("error");
    return results::csvLine(header);
  });
}

std::string csvRow(const Run& run) {
  return withRecord(run, [&run](auto traits, const auto& record) {
    using P = decltype(traits);
    std::vector<std::string> row;
    for (const results::Field<typename P::Run>& field : P::fields())
      if (!field.column.empty())
        row.push_back(run.fault.empty() || modes::inputField(field, P::parameters())
                          ? results::csvText(field.value(record))
                          : std::string());
    row.push_back(results::csvField(run.fault));
    return results::csvLine(row);
  });
}

// A run that could not run has no pattern nor plots.
void computed(const Run& run) {
  if (!run.fault.empty())
    throw std::invalid_argument(std::string(nameOf(run.program)) +
                                ": the run has no figures: " + run.fault);
}

std::vector<float> patternAt(const Run& run, char plane, const std::vector<float>& thetaDeg) {
  computed(run);
  const int index = planeIndex(run.program, plane);
  within(run.program, thetaDeg);
  std::vector<float> values;
  values.reserve(thetaDeg.size());
  if (const auto* refl = std::get_if<modes::ReflRun>(&run.record)) {
    for (const float theta : thetaDeg) values.push_back(refl::reflPatternAt(refl->result, theta));
  } else {
    const auto& rect = std::get<modes::RectRun>(run.record);
    for (const float theta : thetaDeg)
      values.push_back(rect::rectPatternAt(rect.result, index == 0, theta));
  }
  return values;
}

std::vector<double> accuratePatternAt(const Run& run, char plane,
                                      const std::vector<double>& thetaDeg) {
  computed(run);
  const int index = planeIndex(run.program, plane);
  within(run.program, thetaDeg);
  const std::function<double(double)>& pattern =
      run.program == Program::refl
          ? std::get<modes::ReflRun>(run.record).accurate.pattern
          : std::get<modes::RectRun>(run.record).plane(index).accurate.pattern;
  std::vector<double> values;
  values.reserve(thetaDeg.size());
  for (const double theta : thetaDeg) values.push_back(pattern(theta));
  return values;
}

std::vector<std::string> writePlots(const std::vector<const Run*>& runs, const std::string& dir,
                                    const std::string& formatText, const std::string& languageText,
                                    int first) {
  const pictures::Format format = formatNamed(formatText);
  const std::optional<dialogue::Language> language = dialogue::languageNamed(languageText);
  if (!language)
    throw std::invalid_argument("language " + languageText + ": ru or en is asked for");
  std::string error;
  std::optional<results::ExportWriter> writer = results::ExportWriter::open(dir, error);
  if (!writer) throw WriteFailure(error);
  std::vector<std::vector<std::string>> names(runs.size());
  // compute mode's --plot: every plot of run N, in the order the program
  // lists them.
  const results::RunText draw = [&](std::size_t index) {
    const int number = first + static_cast<int>(index);
    if (!runs[index]->fault.empty()) return std::string();  // no plots, as in compute mode
    withRecord(*runs[index], [&](auto traits, const auto& record) {
      using P = decltype(traits);
      for (const plots::NamedPlot& p : P::allPlots(record)) {
        names[index].push_back(modes::plotFileName(P::name, number, p.kind, format));
        writer->write(names[index].back(),
                      pictures::renderPlot(plots::inLanguage(p.plot, *language), format));
      }
    });
    return std::string();
  };
  if (results::runInOrder(
          runs.size(), draw, [](std::string_view) { return std::error_code(); }, {}, error) != 0)
    throw std::runtime_error(error);
  const std::vector<std::string> failures = writer->failures();
  if (!failures.empty()) throw WriteFailure(failures.front());
  std::vector<std::string> paths;
  for (const auto& ofRun : names)
    for (const std::string& name : ofRun) paths.push_back(writer->dir() + "/" + name);
  return paths;
}

std::vector<ParameterRow> parameterRows(Program program) {
  std::vector<ParameterRow> rows;
  for (const results::Parameter& p : tableOf(program)) {
    const numeric::ParameterDefinition* definition = definitionOf(program, p.name);
    ParameterRow row{p.name,
                     kindName(p.kind),
                     p.lower,
                     p.upper,
                     std::nullopt,
                     definition ? std::string(definition->unit) : std::string(),
                     definition ? std::string(definition->meaning) : p.meaning,
                     results::allowed(p)};
    if (p.kind == results::Kind::number || p.kind == results::Kind::whole) row.startUp = p.startUp;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace seam
