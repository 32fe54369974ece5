// The plots of a whole sweep: each scalar figure against the fastest swept
// parameter, one curve per combination of the other swept parameters; and
// the patterns of the runs overlaid. Neither knows a program: the caller
// gives the figures' values run by run, in sweep order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pictures/plot.h"
#include "plots/refl_plots.h"
#include "rect/model/rect_model.h"

namespace plots {

// The swept parameters of a sweep, in --set order (the last varies
// fastest), each with its values in sweep order.
struct SweptParameter {
  std::string name;  // "r0_f", "e.size"
  std::vector<float> values;
};

// One scalar figure at every run of the sweep (its index in sweep order);
// nothing where a run has none (an infeasible point, a figure that does not
// exist in the range).
struct SweptFigure {
  std::string name;  // as in the JSON: "aperture_efficiency", "e.first_null_deg"
  std::vector<std::optional<double>> program;
  std::vector<std::optional<double>> accurate;  // empty: no companion
};

struct SweepPlotsInput {
  std::string program;                  // "refl", the files' prefix
  std::vector<std::string> fixedTitle;  // a line of the fixed inputs, or none
  std::vector<SweptParameter> swept;
  std::vector<SweptFigure> figures;
};

// The axis label of a figure or a parameter ("КИП", "R0/λ"), its JSON name
// where it has none of its own.
std::string figureLabel(const std::string& name);
std::string parameterLabel(const std::string& name);

// "r0_f = 1.3" as a legend or a title says it.
std::string settingText(const std::string& name, float value);

// Every figure's plots, at most kMostSeries curves each, named
// "sweep-NN-FIGURE-X=FROM..TO[-OTHER=V..W]" (NN from 01, padded to the
// width of the count, across all the figures; the values of the swept
// parameters in the names). A sweep of one run draws none.
std::vector<NamedPlot> sweepPlots(const SweepPlotsInput& input);

// One run's pattern for an overlay: the program's own curve and the
// companion at the same angles.
struct OverlaidPattern {
  std::vector<pictures::Point> pattern;
  std::vector<pictures::Point> companion;
};
// One plane's pattern of a run in an overlay: the plot's kind ("overlay",
// "overlay-e"), its title's first line, the pattern.
struct OverlayPlane {
  std::string kind;
  std::string what;
  OverlaidPattern pattern;
};

// A run's pattern for an overlay, drawn as its own pattern plot would draw
// it: the program's function at the curve's angles to the view's range, the
// companion at the same angles (none when empty).
OverlaidPattern reflOverlaid(const refl::ReflResult& result,
                             const std::function<double(double)>& companion,
                             const PatternView& view);
OverlaidPattern rectOverlaid(const rect::RectResult& result, bool eField,
                             const std::function<double(double)>& companion,
                             const PatternView& view);

// The runs' patterns, at most kMostSeries in a plot, named
// "KIND-NN-NAME=FROM..TO..." with the swept values each plot holds (KIND:
// "overlay", or "overlay-e" for one plane of RECT); `what` is the title's
// first line.
std::vector<NamedPlot> overlayPlots(const SweepPlotsInput& input,
                                    const std::vector<OverlaidPattern>& runs,
                                    const PatternView& view, const std::string& kind = "overlay",
                                    const std::string& what = "Диаграммы направленности");

}  // namespace plots
