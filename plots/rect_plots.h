// The plots of a RECT variant, built from its inputs: the patterns of the
// E and the H plane in dB on one plot, each with its chart rows, accurate
// companion and beam figures; both amplitude distributions against R.
#pragma once

#include <optional>

#include "accurate_rect.h"
#include "beam_figures.h"
#include "plot.h"
#include "rect_compute.h"
#include "refl_plots.h"

namespace plots {

analysis::RectPlaneInputs accurateInputs(const rect::RectPlaneInputs& inputs,
                                         const rect::RectPlaneResult& result);

// The beam figures on the program's own pattern of one plane and the
// plane's accurate companion.
PlaneFigures rectFigures(const rect::RectInputs& inputs, const rect::RectResult& result,
                         bool eField);

// The planes drawn are those given figures (E, H or both), E first.
pictures::Plot rectPatternPlot(const rect::RectInputs& inputs, const rect::RectResult& result,
                               const std::optional<PlaneFigures>& e,
                               const std::optional<PlaneFigures>& h);
pictures::Plot rectDistributionPlot(const rect::RectInputs& inputs, const rect::RectResult& result);

// Both plots of a variant ("pattern" with both planes, "distribution").
std::vector<NamedPlot> rectPlots(const rect::RectInputs& inputs);

}  // namespace plots
