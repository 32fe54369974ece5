// The plots of a RECT variant, built from its inputs: the patterns of the
// E and the H plane in dB on one plot, each with its chart rows, accurate
// companion and beam figures; both amplitude distributions against R.
#pragma once

#include <optional>

#include "analysis/beam_figures.h"
#include "pictures/plot.h"
#include "plots/refl_plots.h"
#include "rect/model/rect_model.h"

namespace plots {

// The planes drawn are those given figures (E, H or both), E first.
pictures::Plot rectPatternPlot(const rect::RectInputs& inputs, const rect::RectResult& result,
                               const std::optional<PlaneFigures>& e,
                               const std::optional<PlaneFigures>& h, const PatternView& view = {});
pictures::Plot rectDistributionPlot(const rect::RectInputs& inputs, const rect::RectResult& result);

// Both plots of a variant: the pattern with both planes, the distributions.
std::vector<NamedPlot> rectPlots(const rect::RectInputs& inputs, const rect::RectResult& result,
                                 const PlaneFigures& e, const PlaneFigures& h,
                                 const PatternView& view = {});

}  // namespace plots
