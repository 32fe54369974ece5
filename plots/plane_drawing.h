// What the REFL and RECT plots share: number texts for titles, and one
// plane of a pattern plot from the program's pattern function, its rows,
// the companion and the beam figures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/beam_figures.h"
#include "plots/plot_figures.h"

namespace plots::detail {

// A stored float as its shortest decimal ("1.3", "0.5", "360").
std::string number(float value);

// A pattern curve is drawn at kCurvePoints equal steps from 0 to last,
// with the beam figures' angles added so that a null reaches the floor and
// a mark lies on the curve.
inline constexpr int kCurvePoints = 400;
std::vector<double> equalSteps(double last, int steps = kCurvePoints);

// The steps of a curve drawn to `last` for a chart that ends at chartEnd:
// kCurvePoints over the chart's range, as fine beyond it, at most 3000.
int curveSteps(double last, double chartEnd);

// `sampled`: the pattern at equalSteps(last) when taken beforehand (empty:
// taken here); the curve has curveSteps(last, chartEnd) steps.
PatternPlane patternPlane(std::string name, const std::function<double(double)>& pattern,
                          const std::vector<pictures::Point>& rows,
                          const std::function<double(double)>& companion,
                          const analysis::BeamFigures& figures, double last, double chartEnd,
                          const std::vector<double>& sampled);

}  // namespace plots::detail
