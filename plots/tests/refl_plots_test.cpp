#include "plots/refl_plots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plots {
namespace {

TEST(EdgeTaper, TheFeedAtTheEdgeWithTheSpaceAttenuation) {
  EXPECT_NEAR(*edgeTaperDb(1, 0), 0, 1e-12);
  EXPECT_NEAR(*edgeTaperDb(1, 90), 20 * std::log10(0.5), 1e-12);
  EXPECT_NEAR(*edgeTaperDb(-0.5, 60), 20 * std::log10(0.5 * 0.75), 1e-12);
  EXPECT_FALSE(edgeTaperDb(0, 60));
  EXPECT_FALSE(edgeTaperDb(1, 180));
}

TEST(ReflPatternPlot, ARangeBeyondTheChartDrawsTheProgramsFunctionToIt) {
  const refl::ReflInputs in;
  const refl::ReflResult result = refl::computeRefl(in);
  const PlaneFigures figures{{}, {}, {}};
  const pictures::Plot chart = reflPatternPlot(in, result, figures);
  EXPECT_EQ(chart.x.max, result.pattern.back().thetaDeg);
  const pictures::Plot wide = reflPatternPlot(in, result, figures, {25, -50, false, false});
  EXPECT_EQ(wide.x.max, 25);
  EXPECT_EQ(wide.y.min, -50);
  const auto& curve = wide.curves.at(0).points;
  EXPECT_EQ(curve.back().x, 25);
  const double at = curve.back().x;
  const double value = refl::reflPatternAt(result, static_cast<float>(at));
  EXPECT_NEAR(curve.back().y, std::max(-50.0, 20 * std::log10(std::abs(value))), 1e-9);
  // As fine beyond the chart as within it.
  EXPECT_GE(curve.size(), 400u * 25 / 10);
}

}  // namespace
}  // namespace plots
