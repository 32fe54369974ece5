// What both programs' records share: beam figures on a program's own
// pattern function, the beam figures as fields, the pattern step as
// written, and a pattern's CSV table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_figures.h"
#include "numeric/numeric.h"
#include "numeric/parameter_definition.h"
#include "results/output.h"
#include "results/parameters.h"

namespace modes {

// A program's pattern function (float angles, float values) and what the
// beam finder may know of it: `zeroMargin`, negative exactly where the
// pattern is 0; `curvatureBound`, a bound on its second derivative per
// square degree (analysis::BeamSearch); either absent where the program
// has none.
struct ProgramPattern {
  std::function<float(float thetaDeg)> values;
  std::function<float(float thetaDeg)> zeroMargin = {};
  double curvatureBound = 0;
};

// The beam figures of a program's pattern function, the chart's rows as
// the scan, for a pattern of k sin(theta).
analysis::BeamFigures programBeam(const ProgramPattern& pattern,
                                  const std::vector<float>& anglesDeg,
                                  const std::vector<float>& values, double k);

// A value as the user typed it or the screen shows it: the shortest decimal
// that reads back as the program's float (0.969f is 0.969, not
// 0.96899998). The accurate companion computes with these.
double decimal(float value);
std::vector<double> decimals(const std::vector<float>& values);

// One of the beam figures: its name ("half_power_width_deg", ...) and its
// value, null where it does not exist; or the mark
// "first_sidelobe_cut_off", true where the range's end cuts off the lobe
// after the first minimum.
struct BeamFigure {
  const char* name;
  std::optional<double> analysis::BeamFigures::*member = nullptr;
  bool analysis::BeamFigures::*mark = nullptr;
  results::Json value(const analysis::BeamFigures& beam) const;
};
const std::vector<BeamFigure>& beamFigures();

// A parameter of compute mode with the name, bounds and start-up value of
// the model's description (a number; the caller sets another kind).
results::Parameter parameterOf(const numeric::ParameterDefinition& definition);

// Values kept in double precision as a JSON array of floats (NaN null).
void writeFloats(results::JsonText& text, const std::vector<double>& values);

// The forms of compute mode's parameters that are not plain numbers, with
// what each allows as the messages say it: a menu's kind (a whole number),
// a typed table (a file, none at start-up; `count` is how many values a
// point asks for, 0 where its kind uses none) and the pattern step (`auto`
// or a number).
void makeKind(results::Parameter& parameter, std::string allows);
void makeTable(results::Parameter& parameter, std::string allows,
               std::function<std::size_t(const results::Point&)> count);
void makeStep(results::Parameter& parameter, std::string allows);

// A parameter that the run's kind does not use (M of a typed table) is
// null; any other is its value.
results::Json nullIfUnused(bool unused, results::Json value);

// "auto", or the step as given.
results::Json stepJson(float step);

// A pattern's rows as JSON objects {angle_deg, value, level_db}, written
// as text.
void writePattern(results::JsonText& text, const std::vector<numeric::PatternRow>& rows);

// A pattern's rows and the companion's values at the same angles as
// angle_deg,value,level_db,accurate_value.
std::string patternCsv(const std::vector<numeric::PatternRow>& rows,
                       const std::vector<double>& accurate);

}  // namespace modes
