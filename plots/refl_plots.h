// The plots of a REFL variant, built from its inputs: the radiation pattern
// in dB with the chart's rows, the accurate companion and the beam figures;
// the feed pattern with the mirror edge; the aperture field with the
// blocked centre.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "beam_figures.h"
#include "plot.h"
#include "refl_model.h"

namespace plots {

// What a pattern plot marks and draws beside the program's own curve: the
// beam figures of that curve and the accurate companion's pattern.
struct PlaneFigures {
  analysis::BeamFigures beam;
  std::function<double(double thetaDeg)> companion;
  // The program's pattern at the curve's equal steps (patternCurve), when
  // taken beforehand; empty: taken when the plot is made.
  std::vector<double> curve;
};

// The program's own pattern at the equal steps of the pattern plot's curve,
// which a caller may take while it finds the beam figures and the companion.
std::vector<double> patternCurve(const refl::ReflResult& result);

pictures::Plot reflPatternPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result,
                               const PlaneFigures& figures);
pictures::Plot reflFeedPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result);
pictures::Plot reflAperturePlot(const refl::ReflInputs& inputs, const refl::ReflResult& result);

// A plot with the kind its file is named by ("pattern", "feed", ...).
struct NamedPlot {
  std::string kind;
  pictures::Plot plot;
};

// The three plots of a variant in the order of a report's plot page: the
// pattern, the feed, the aperture field.
std::vector<NamedPlot> reflPlots(const refl::ReflInputs& inputs, const refl::ReflResult& result,
                                 const PlaneFigures& figures);

}  // namespace plots
