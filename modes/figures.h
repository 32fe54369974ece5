// What both programs' records share: beam figures on a program's own
// pattern function, the four beam figures as fields, the pattern step as
// written, and a pattern's CSV table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "beam_figures.h"
#include "output.h"

namespace modes {

// The beam figures of a program's pattern function (float angles, float
// values), the chart's rows as the scan.
analysis::BeamFigures programBeam(const std::function<float(float thetaDeg)>& pattern,
                                  const std::vector<float>& anglesDeg,
                                  const std::vector<float>& values);

// One of the four beam figures: its name ("half_power_width_deg", ...) and
// its value, null where it does not exist.
struct BeamFigure {
  const char* name;
  std::optional<double> analysis::BeamFigures::*member;
  results::Json value(const analysis::BeamFigures& beam) const;
};
const std::vector<BeamFigure>& beamFigures();

// "auto", or the step as given.
results::Json stepJson(float step);

// A pattern's rows and the companion's values at the same angles as
// angle_deg,value,level_db,accurate_value.
struct PatternCsvRow {
  float angle, value, level;
};
std::string patternCsv(const std::vector<PatternCsvRow>& rows, const std::vector<double>& accurate);

}  // namespace modes
