// What the Python module asks of the programs, in plain C++: the settings
// of compute mode turned into runs, one run's record, its JSON object and
// CSV row, its patterns at any angle, its plots, and a sweep on every core.
// Nothing here computes a figure: each function hands on to compute mode's.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "results/parameters.h"

namespace seam {

enum class Program { refl, rect };

// "refl" or "rect"; anything else: std::invalid_argument.
Program programNamed(const std::string& name);
const char* nameOf(Program program);

// A refused input: the line compute mode writes on standard error for it
// ("refl: --set m=20: above the limit ...").
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A directory or file of the plots that cannot be written, with the reason.
class WriteFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One parameter as compute mode names it, with the texts that `--set`
// would give it: one text (a value, or FROM:TO:STEP), or a list of values
// (`listed`) swept in that order.
struct Setting {
  std::string name;
  std::vector<std::string> texts;
  bool listed = false;
};

// The points of compute mode's runs for these settings, in sweep order
// (the last setting varying fastest), each checked as compute mode checks
// it: in a sweep a point out of its bounds for its own geometry is a run
// with its error, unless every point is. Throws BadInput.
class Points;
std::shared_ptr<const Points> pointsOf(Program program, const std::vector<Setting>& settings);
std::size_t sizeOf(const Points& points);

// One run of a sweep: its point, and compute mode's run record (inputs,
// result, beam figures, companion, flags and the table files named); for a
// point out of its bounds for its own geometry, the record of its inputs
// alone and the fault, which compute mode writes as the run's error.
struct Run {
  Program program;
  results::Point point;
  std::variant<modes::ReflRun, modes::RectRun> record;
  std::string fault;  // empty: computed
};

// The run of a single point (a sweep is refused): BadInput.
std::shared_ptr<Run> runOne(Program program, const std::vector<Setting>& settings);

// Every point on `jobs` threads (0: every core), in sweep order.
// `interrupted` is asked between runs on the calling thread; when it says
// true the sweep stops and nothing is returned.
std::optional<std::vector<std::shared_ptr<Run>>> runAll(const Points& points, unsigned jobs,
                                                        const std::function<bool()>& interrupted);

Program programOf(const Run& run);
// Compute mode's JSON object of the run, on one line with its LF.
std::string jsonText(const Run& run);
// Compute mode's CSV header line and the run's row, each with its LF.
std::string csvHeader(Program program);
std::string csvRow(const Run& run);

// The program's own pattern (the chart's function, in floats) and the
// accurate companion's at the angles in degrees; RECT's plane 'e' or 'h',
// REFL's 0. A plane that does not fit the program, or an angle outside 0
// to 180 degrees (RECT: -180 to 180): std::invalid_argument.
std::vector<float> patternAt(const Run& run, char plane, const std::vector<float>& thetaDeg);
std::vector<double> accuratePatternAt(const Run& run, char plane,
                                      const std::vector<double>& thetaDeg);

// The plots compute mode's `--plot DIR` draws for the runs, numbered from
// `first`, in "svg", "png" or "pdf", labelled in `language` ("ru", "en"):
// the files written, in order. A
// directory that cannot be made, or a failed write: WriteFailure with
// compute mode's message; a format or language of another name:
// std::invalid_argument.
std::vector<std::string> writePlots(const std::vector<const Run*>& runs, const std::string& dir,
                                    const std::string& format, const std::string& language,
                                    int first);

// One row of the program's parameter table.
struct ParameterRow {
  std::string name;
  std::string kind;  // "number", "whole", "step", "table"
  float lower = 0;
  float upper = 0;
  std::optional<float> startUp;  // none for a step (auto) and a table (no file)
  std::string unit;              // "degrees", or empty
  std::string meaning;           // one line, as the model describes it
  std::string allows;            // what compute mode's messages say it allows
};
std::vector<ParameterRow> parameterRows(Program program);

}  // namespace seam
