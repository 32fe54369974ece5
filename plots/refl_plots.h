// The plots of a REFL variant, built from its inputs: the radiation pattern
// in dB with the chart's rows, the accurate companion and the beam figures;
// the feed pattern with the mirror edge; the aperture field with the
// blocked centre.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "accurate_refl.h"
#include "beam_figures.h"
#include "plot.h"
#include "refl_compute.h"

namespace plots {

// The accurate companion's inputs for the same variant: the feed table of
// a kind 3 feed as the program normalised it, the chart's angles.
analysis::ReflInputs accurateInputs(const refl::ReflInputs& inputs, const refl::ReflResult& result);

// What a pattern plot marks and draws beside the program's own curve: the
// beam figures of that curve and the accurate companion's pattern.
struct PlaneFigures {
  analysis::BeamFigures beam;
  std::function<double(double thetaDeg)> companion;
};

// The beam figures on the program's own pattern over the chart's range and
// the accurate companion.
PlaneFigures reflFigures(const refl::ReflInputs& inputs, const refl::ReflResult& result);

pictures::Plot reflPatternPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result,
                               const PlaneFigures& figures);
pictures::Plot reflFeedPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result);
pictures::Plot reflAperturePlot(const refl::ReflInputs& inputs, const refl::ReflResult& result);

// The three plots of a variant, named as their files are without the
// variant number ("pattern", "feed", "aperture"), in the order of a report's
// plot page: the pattern first.
struct NamedPlot {
  std::string kind;
  pictures::Plot plot;
};
std::vector<NamedPlot> reflPlots(const refl::ReflInputs& inputs);

}  // namespace plots
