#include "plots/sweep_plots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plots/palette.h"

namespace plots {
namespace {

std::vector<std::string> kinds(const std::vector<NamedPlot>& plots) {
  std::vector<std::string> out;
  for (const NamedPlot& p : plots) out.push_back(p.kind);
  return out;
}

// A figure whose value at run i is i, none at the runs in `missing`.
SweptFigure counting(const std::string& name, std::size_t runs,
                     const std::vector<std::size_t>& missing = {}, bool accurate = true) {
  SweptFigure f{name, {}, {}};
  for (std::size_t i = 0; i < runs; ++i) {
    const bool none = std::find(missing.begin(), missing.end(), i) != missing.end();
    f.program.push_back(none ? std::nullopt : std::optional<double>(double(i)));
    if (accurate)
      f.accurate.push_back(none ? std::nullopt : std::optional<double>(double(i) + 0.5));
  }
  return f;
}

TEST(SweepPlots, AFigureAgainstTheFastestParameterOneCurvePerValueOfTheOthers) {
  SweepPlotsInput in{"refl", {"R0/λ = 10"}, {{"m", {2, 4}}, {"r0_f", {0.5f, 1, 1.5f}}}, {}};
  in.figures = {counting("aperture_efficiency", 6, {4}), counting("first_null_deg", 6),
                SweptFigure{"first_sidelobe_db", std::vector<std::optional<double>>(6), {}}};
  const std::vector<NamedPlot> plots = sweepPlots(in);
  // A figure no run has draws no plot.
  EXPECT_EQ(kinds(plots),
            (std::vector<std::string>{"sweep-01-aperture_efficiency-r0_f=0.5..1.5-m=2..4",
                                      "sweep-02-first_null_deg-r0_f=0.5..1.5-m=2..4"}));
  const pictures::Plot& plot = plots[0].plot;
  EXPECT_EQ(plot.title, (std::vector<std::string>{"КИП в зависимости от R0/F", "R0/λ = 10"}));
  EXPECT_EQ(plot.x.label, "R0/F");
  EXPECT_EQ(plot.x.min, 0.5);
  EXPECT_EQ(plot.x.max, 1.5);
  // Per value of M: the program's line, the companion's in its colour; then
  // the legend's samples of the two styles.
  ASSERT_EQ(plot.curves.size(), 6u);
  EXPECT_EQ(plot.curves[0].label, "M = 2");
  EXPECT_EQ(plot.curves[2].label, "M = 4");
  EXPECT_EQ(plot.curves[1].style, pictures::CurveStyle::companion);
  EXPECT_EQ(plot.curves[1].colour, plot.curves[0].colour);
  EXPECT_NE(plot.curves[2].colour, plot.curves[0].colour);
  const std::vector<pictures::Point>& m4 = plot.curves[2].points;
  ASSERT_EQ(m4.size(), 3u);
  EXPECT_EQ(m4[0].x, 0.5);
  EXPECT_EQ(m4[0].y, 3);
  EXPECT_TRUE(std::isnan(m4[1].y));  // run 4 has no figure: a gap
  EXPECT_EQ(plot.curves[3].points[2].y, 5.5);
  EXPECT_TRUE(plot.curves[4].points.empty());
  EXPECT_EQ(plot.curves[4].label, "Программа");
  EXPECT_EQ(plot.curves[5].label, "Точный расчёт");
}

TEST(SweepPlots, CurvesBeyondTheCapGoToFurtherPlotsNumberedWithPadding) {
  SweepPlotsInput in{"rect", {}, {{"e.size", {}}, {"h.phase", {0, 90}}}, {}};
  for (int i = 1; i <= 90; ++i) in.swept[0].values.push_back(float(i));
  for (char k = '0'; k < '9'; ++k) in.figures.push_back(counting(std::string("f") + k, 180));
  const std::vector<NamedPlot> plots = sweepPlots(in);
  ASSERT_EQ(plots.size(), 9u * 12);  // ceil(90 / 8) plots of each figure
  EXPECT_EQ(plots[0].kind, "sweep-001-f0-h.phase=0..90-e.size=1..8");
  EXPECT_EQ(plots[11].kind, "sweep-012-f0-h.phase=0..90-e.size=89..90");
  EXPECT_EQ(plots[107].kind, "sweep-108-f8-h.phase=0..90-e.size=89..90");
  EXPECT_EQ(plots[0].plot.curves.size(), kMostSeries * 2 + 2);
  EXPECT_EQ(plots[0].plot.curves[0].label, "E: L/λ = 1");
  EXPECT_EQ(plots[11].plot.curves.size(), 2u * 2 + 2);

  // One swept parameter: one curve without a legend text of its own.
  SweepPlotsInput one{"refl", {}, {{"blockage", {0, 0.25f, 0.5f}}}, {counting("spill_over", 3)}};
  const std::vector<NamedPlot> single = sweepPlots(one);
  ASSERT_EQ(kinds(single), std::vector<std::string>{"sweep-01-spill_over-blockage=0..0.5"});
  EXPECT_EQ(single[0].plot.curves[0].label, "");
  // A single run is no sweep.
  one.swept[0].values = {0.5f};
  EXPECT_TRUE(sweepPlots(one).empty());
}

TEST(OverlayPlots, TheRunsPatternsEightToAPlotNamedByTheirValues) {
  SweepPlotsInput in{"refl", {"M = 6"}, {{"r0_f", {}}}, {}};
  std::vector<OverlaidPattern> runs;
  for (int i = 0; i < 10; ++i) {
    in.swept[0].values.push_back(static_cast<float>(0.4 + 0.1 * i));
    runs.push_back({{{0, 1}, {1, 0.5}, {2, 0.01 * (i + 1)}}, {{0, 1}, {1, 0.49}, {2, 0.01}}});
  }
  const std::vector<NamedPlot> plots = overlayPlots(in, runs, {0, -30, true, false});
  EXPECT_EQ(kinds(plots),
            (std::vector<std::string>{"overlay-01-r0_f=0.4..1.1", "overlay-02-r0_f=1.2..1.3"}));
  const pictures::Plot& first = plots[0].plot;
  EXPECT_EQ(first.title, (std::vector<std::string>{"Диаграммы направленности", "M = 6"}));
  EXPECT_EQ(first.x.min, -2);  // the view holds: two-sided, its floor
  EXPECT_EQ(first.y.min, -30);
  ASSERT_EQ(first.curves.size(), 8u * 2 + 2);
  EXPECT_EQ(first.curves[0].label, "R0/F = 0.4");
  EXPECT_EQ(first.curves[14].label, "R0/F = 1.1");
  EXPECT_NEAR(first.curves[14].points.front().y, 20 * std::log10(0.08), 1e-9);
  EXPECT_EQ(plots[1].plot.curves.size(), 2u * 2 + 2);
  EXPECT_TRUE(overlayPlots(in, {runs[0]}, {}).empty());
}

TEST(SweepPlots, LabelsOfFiguresAndParametersWithTheirPlanes) {
  EXPECT_EQ(figureLabel("e.first_null_deg"), "E: Первый нуль, град");
  EXPECT_EQ(figureLabel("accurate_spill_over"), "Коэффициент перехвата (точный расчёт)");
  EXPECT_EQ(figureLabel("unknown_figure"), "unknown_figure");
  EXPECT_EQ(parameterLabel("h.delta"), "H: Δ");
  EXPECT_EQ(settingText("r0_lambda", 0.1f), "R0/λ = 0.1");
  EXPECT_EQ(settingText("h.phase", 30), "H: Фаза на краю = 30 град");  // the unit after the value
}

}  // namespace
}  // namespace plots
