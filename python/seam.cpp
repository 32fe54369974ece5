#include "seam.h"

#include <cmath>

#include "application.h"
#include "export_writer.h"
#include "runner.h"

namespace seam {

class Points {
 public:
  Program program;
  std::vector<results::Point> points;
};

namespace {

const results::ParameterTable& tableOf(Program program) {
  return program == Program::refl ? modes::ReflProgram::parameters()
                                  : modes::RectProgram::parameters();
}

const results::PointCheck& checkOf(Program program) {
  static const results::PointCheck refl = modes::ReflProgram::check;
  static const results::PointCheck rect = modes::RectProgram::check;
  return program == Program::refl ? refl : rect;
}

// compute mode's settings, checked as compute mode checks them.
results::Sweep parse(Program program, const std::vector<std::string>& sets) {
  try {
    return results::parseSettings(tableOf(program), sets, checkOf(program));
  } catch (const results::UsageError& error) {
    throw BadInput(std::string(nameOf(program)) + ": " + error.what());
  }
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
  for (std::size_t run = 0; run < count; ++run) {
    std::vector<std::string> sets;
    for (std::size_t i = 0; i < axes.size(); ++i)
      sets.push_back(setting(settings[i].name, axes[i][at[i]]));
    points.push_back(parse(program, sets).at(0));
    for (std::size_t i = axes.size(); i-- > 0;) {
      if (++at[i] < axes[i].size()) break;
      at[i] = 0;
    }
  }
  return points;
}

BadInput oneValue(Program program, const std::string& name) {
  return BadInput(std::string(nameOf(program)) + ": " + name +
                  ": one value is asked for; sweep() takes sequences and ranges");
}

Run runAt(Program program, const results::Point& point) {
  if (program == Program::refl)
    return {program, point, modes::computedRun<modes::ReflProgram>(point)};
  return {program, point, modes::computedRun<modes::RectProgram>(point)};
}

const modes::RectPlaneRun& planeOf(const modes::RectRun& run, char plane) {
  if (plane != 'e' && plane != 'h') throw std::invalid_argument("the plane is 'e' or 'h'");
  return plane == 'e' ? run.e : run.h;
}

void noPlane(char plane) {
  if (plane != 0) throw std::invalid_argument("REFL has one pattern: no plane is given");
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

pictures::Format formatNamed(const std::string& format) {
  if (format == "svg") return pictures::Format::svg;
  if (format == "png") return pictures::Format::png;
  if (format == "pdf") return pictures::Format::pdf;
  throw std::invalid_argument("format " + format + ": svg, png or pdf is asked for");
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

const char* nameOf(Program program) { return program == Program::refl ? "refl" : "rect"; }

std::shared_ptr<const Points> pointsOf(Program program, const std::vector<Setting>& settings) {
  auto points = std::make_shared<Points>();
  points->program = program;
  bool listed = false;
  for (const Setting& s : settings) listed = listed || s.listed;
  if (listed) {
    points->points = listedPoints(program, settings);
    return points;
  }
  std::vector<std::string> sets;
  for (const Setting& s : settings) sets.push_back(setting(s.name, s.texts.front()));
  const results::Sweep sweep = parse(program, sets);
  points->points.reserve(sweep.size());
  for (std::size_t i = 0; i < sweep.size(); ++i) points->points.push_back(sweep.at(i));
  return points;
}

std::size_t sizeOf(const Points& points) { return points.points.size(); }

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
  std::vector<std::shared_ptr<Run>> runs(points.points.size());
  results::RunnerOptions options;
  options.jobs = jobs;
  // Each run leaves its record in its own slot; the text handed on is one
  // byte, so that the runner asks the sink between runs.
  const results::RunText run = [&](std::size_t index) {
    runs[index] = std::make_shared<Run>(runAt(points.program, points.points[index]));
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
  if (const auto* refl = std::get_if<modes::ReflRun>(&run.record))
    return results::jsonLine(modes::runJson<modes::ReflProgram>(*refl));
  return results::jsonLine(
      modes::runJson<modes::RectProgram>(std::get<modes::RectRun>(run.record)));
}

std::string csvHeader(Program program) {
  return results::csvLine(program == Program::refl
                              ? results::csvHeader(modes::ReflProgram::fields())
                              : results::csvHeader(modes::RectProgram::fields()));
}

std::string csvRow(const Run& run) {
  if (const auto* refl = std::get_if<modes::ReflRun>(&run.record))
    return results::csvLine(results::csvRow(modes::ReflProgram::fields(), *refl));
  return results::csvLine(
      results::csvRow(modes::RectProgram::fields(), std::get<modes::RectRun>(run.record)));
}

std::vector<float> patternAt(const Run& run, char plane, const std::vector<float>& thetaDeg) {
  within(run.program, thetaDeg);
  std::vector<float> values;
  values.reserve(thetaDeg.size());
  if (const auto* refl = std::get_if<modes::ReflRun>(&run.record)) {
    noPlane(plane);
    for (const float theta : thetaDeg) values.push_back(refl::reflPatternAt(refl->result, theta));
    return values;
  }
  const auto& rect = std::get<modes::RectRun>(run.record);
  planeOf(rect, plane);
  for (const float theta : thetaDeg)
    values.push_back(rect::rectPatternAt(rect.result, plane == 'e', theta));
  return values;
}

std::vector<double> accuratePatternAt(const Run& run, char plane,
                                      const std::vector<double>& thetaDeg) {
  std::function<double(double)> pattern;
  if (const auto* refl = std::get_if<modes::ReflRun>(&run.record)) {
    noPlane(plane);
    pattern = refl->accurate.pattern;
  } else {
    pattern = planeOf(std::get<modes::RectRun>(run.record), plane).accurate.pattern;
  }
  within(run.program, thetaDeg);
  std::vector<double> values;
  values.reserve(thetaDeg.size());
  for (const double theta : thetaDeg) values.push_back(pattern(theta));
  return values;
}

std::vector<std::string> writePlots(const std::vector<const Run*>& runs, const std::string& dir,
                                    const std::string& formatText, int first) {
  const pictures::Format format = formatNamed(formatText);
  std::string error;
  std::optional<results::ExportWriter> writer = results::ExportWriter::open(dir, error);
  if (!writer) throw WriteFailure(error);
  std::vector<std::vector<std::string>> names(runs.size());
  const results::RunText draw = [&](std::size_t index) {
    const Run& run = *runs[index];
    const int number = first + static_cast<int>(index);
    const bool isRefl = run.program == Program::refl;
    const std::vector<plots::NamedPlot> drawn =
        isRefl ? modes::ReflProgram::allPlots(std::get<modes::ReflRun>(run.record))
               : modes::RectProgram::allPlots(std::get<modes::RectRun>(run.record));
    for (const plots::NamedPlot& p : drawn) {
      names[index].push_back(modes::plotFileName(nameOf(run.program), number, p.kind, format));
      writer->write(names[index].back(), pictures::renderPlot(p.plot, format));
    }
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
    ParameterRow row{p.name, kindName(p.kind), p.lower, p.upper, std::nullopt, results::allowed(p)};
    if (p.kind == results::Kind::number || p.kind == results::Kind::whole) row.startUp = p.startUp;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace seam
