// The plots of a REFL variant, built from its inputs: the radiation pattern
// in dB with the chart's rows, the accurate companion and the beam figures;
// the feed pattern with the mirror edge; the aperture field with the
// blocked centre.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_figures.h"
#include "plots/plot_figures.h"
#include "refl/model/refl_model.h"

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

// The view's range, when given, replaces the chart's: the curves are drawn
// to it (the pattern functions hold at any angle).
pictures::Plot reflPatternPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result,
                               const PlaneFigures& figures, const PatternView& view = {});
pictures::Plot reflFeedPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result);
// The feed in dB with the mirror edge, the feed's level there and the edge
// taper.
pictures::Plot reflFeedDbPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result);

// The aperture field's level at the mirror edge relative to the axis, in
// dB: the feed at the edge with the space attenuation (1 + cos psi0) / 2 of
// the longer path to the edge. Null for a feed that is zero there.
std::optional<double> edgeTaperDb(double feedAtEdge, double halfAngleDeg);
// The exponent M whose feed COS(TETA/2)^M (kind 1) or COS(TETA)^M (kind 2)
// gives that edge taper; nothing where no M does (kind 2 with the edge at
// or past 90 degrees, a taper above the space attenuation alone).
std::optional<double> feedExponentForTaper(double taperDb, double halfAngleDeg, int feedKind);
pictures::Plot reflAperturePlot(const refl::ReflInputs& inputs, const refl::ReflResult& result);

// A plot with the kind its file is named by ("pattern", "feed", ...).
struct NamedPlot {
  std::string kind;
  pictures::Plot plot;
};

// The plots of a variant in the order of a report's plot page: the
// pattern, the feed, the feed in dB, the aperture field.
std::vector<NamedPlot> reflPlots(const refl::ReflInputs& inputs, const refl::ReflResult& result,
                                 const PlaneFigures& figures, const PatternView& view = {});

}  // namespace plots
