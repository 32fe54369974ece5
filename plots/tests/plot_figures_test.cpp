#include "plots/plot_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/svg_probe.h"

namespace plots {
namespace {

using pictures::axisTicks;
using pictures::Colour;
using pictures::Curve;
using pictures::CurveStyle;
using pictures::fillsOf;
using pictures::Form;
using pictures::Frame;
using pictures::MarkedPoint;
using pictures::Plot;
using pictures::plotFrame;
using pictures::Point;
using pictures::renderSvg;
using pictures::shapesOf;
using pictures::SvgShape;
using pictures::svgShapes;

std::vector<Point> sampled(double last, int n, double width) {
  std::vector<Point> out;
  for (int i = 0; i <= n; ++i) {
    const double x = last * i / n, u = x / width;
    out.push_back({x, u == 0 ? 1 : std::sin(u) / u});
  }
  return out;
}

PatternFigure twoPlanes() {
  PatternFigure f;
  f.title = {"Диаграмма направленности", "A = 0.4 м"};
  for (int p = 0; p < 2; ++p) {
    PatternPlane plane;
    plane.name = p == 0 ? "Плоскость E" : "Плоскость H";
    plane.pattern = sampled(40, 420, 3.0 + p);
    plane.companion = sampled(40, 420, 3.1 + p);
    for (std::size_t i = 0; i < plane.pattern.size(); i += 30)
      plane.rows.push_back(plane.pattern[i]);
    plane.firstNull = Point{9.42 + p * 3.14, -55.0};  // below the floor: drawn on it
    plane.firstSidelobe = Point{13.5 + p * 4.5, -13.3};
    plane.halfPowerWidth = 2 * (4.17 + p * 1.39);
    f.planes.push_back(plane);
  }
  return f;
}

TEST(PatternPlot, SvgHoldsOneCurvePerPlaneAndCompanionAndItsMarksWhereTheFiguresAre) {
  const PatternFigure figure = twoPlanes();
  const Plot plot = patternPlot(figure);
  const Frame frame = plotFrame(plot);
  const std::vector<SvgShape> all = svgShapes(renderSvg(plot));
  const Colour mains[] = {palette::planeE, palette::planeH};
  const Colour companions[] = {palette::companionE, palette::companionH};
  const Colour rows[] = {palette::rowsE, palette::rowsH};
  const Colour marks[] = {palette::marksE, palette::marksH};
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const PatternPlane& plane = figure.planes[p];
    const auto curve = shapesOf(all, true, mains[p]);
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_GT(curve[0].points.size(), 300u);
    EXPECT_NEAR(curve[0].points.front().x, frame.toX(0), 0.01);
    EXPECT_NEAR(curve[0].points.back().x, frame.toX(40), 0.01);
    EXPECT_NEAR(curve[0].points.front().y, frame.toY(0), 0.01);  // 0 dB at the top
    EXPECT_EQ(shapesOf(all, true, companions[p]).size(), 1u);
    EXPECT_EQ(fillsOf(all, rows[p], true).size(), plane.rows.size());

    const auto found = fillsOf(all, marks[p], true);
    const std::vector<Point> expected = {
        {plane.firstNull->x, -40}, *plane.firstSidelobe, {*plane.halfPowerWidth / 2, -3}};
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(found[i].centre().x, frame.toX(expected[i].x), 0.6) << i;
      EXPECT_NEAR(found[i].centre().y, frame.toY(expected[i].y), 0.6) << i;
    }
  }
  // The -3 dB level across the plot.
  const auto level = shapesOf(all, true, palette::level);
  ASSERT_EQ(level.size(), 1u);
  EXPECT_NEAR(level[0].points[0].y, frame.toY(-3), 0.01);
}

TEST(PatternPlot, ValuesBelowTheFloorAndZerosLieOnTheFloor) {
  PatternFigure f;
  f.planes.push_back({});
  f.planes[0].pattern = {{0, 1}, {1, 0.5}, {2, 1e-4}, {3, 0}, {4, -0.1}};
  const Plot plot = patternPlot(f);
  const auto& points = plot.curves.at(0).points;
  EXPECT_DOUBLE_EQ(points[2].y, -40);
  EXPECT_DOUBLE_EQ(points[3].y, -40);
  EXPECT_NEAR(points[4].y, -20, 1e-9);  // the field's sign does not matter
  EXPECT_EQ(plot.y.min, -40);
  EXPECT_EQ(plot.y.max, 0);
}

TEST(PatternPlot, TheAngleAxisEndsWhereTheDataEndWithAtLeastFourLabelledTicks) {
  for (double end : {0.013, 0.19, 0.2, 3.7, 10.0, 20.0, 66.05, 90.0, 180.0}) {
    SCOPED_TRACE(end);
    PatternFigure f;
    f.planes.push_back({});
    f.planes[0].pattern = sampled(end, 50, end / 10);
    for (bool twoSided : {false, true}) {
      f.view.twoSided = twoSided;
      const Plot plot = patternPlot(f);
      EXPECT_DOUBLE_EQ(plot.x.max, end);
      EXPECT_DOUBLE_EQ(plot.x.min, twoSided ? -end : 0);
      const std::vector<double> ticks = axisTicks(plot.x);
      EXPECT_GE(ticks.size(), twoSided ? 5u : 4u);
      EXPECT_LE(ticks.size(), 11u);
      EXPECT_LE(ticks.back(), end * (1 + 1e-9));
    }
  }
}

TEST(PatternPlot, TheViewsRangeFloorAndTwoSidedForm) {
  PatternFigure f;
  f.planes.push_back({});
  PatternPlane& plane = f.planes[0];
  plane.pattern = {{0, 1}, {1, 0.5}, {2, 1e-4}, {3, 0.1}};
  plane.rows = {{0, 1}, {2, 1e-4}};
  plane.halfPowerWidth = 1.6;
  plane.firstSidelobe = Point{3, -20};

  f.view = {25, -60, true, false};
  const Plot plot = patternPlot(f);
  EXPECT_EQ(plot.x.min, -25);
  EXPECT_EQ(plot.x.max, 25);
  EXPECT_EQ(plot.y.min, -60);
  EXPECT_EQ(axisTicks(plot.x), (std::vector<double>{-20, -10, 0, 10, 20}));
  // Mirrored: the angles run from the far side, the axis once.
  const std::vector<Point>& curve = plot.curves.at(0).points;
  ASSERT_EQ(curve.size(), 7u);
  EXPECT_EQ(curve.front().x, -3);
  EXPECT_EQ(curve[3].x, 0);
  EXPECT_NEAR(curve[1].y, -60, 1e-9);  // 1e-4 is -80 dB, on the floor
  EXPECT_EQ(plot.dots.at(0).points.size(), 3u);
  // The half-power points on both sides, labelled once with the full width.
  std::vector<MarkedPoint> half;
  for (const MarkedPoint& m : plot.marks)
    if (m.at.y == -3) half.push_back(m);
  ASSERT_EQ(half.size(), 2u);
  EXPECT_EQ(half[0].at.x, 0.8);
  EXPECT_EQ(half[0].text, std::vector<std::string>{"Ширина по −3 дБ: 1.60°"});
  EXPECT_EQ(half[1].at.x, -0.8);
  EXPECT_TRUE(half[1].text.empty());

  f.view = {0, 0, false, false};  // a floor of 0 dB or above is the usual one
  EXPECT_EQ(patternPlot(f).y.min, -40);
  EXPECT_EQ(patternPlot(f).x.max, 3);
}

TEST(PatternPlot, PolarFormIsAFanFromTheFloorAtTheCentreToZeroDecibelsAtTheRim) {
  PatternFigure f = twoPlanes();
  f.view = {90, -40, true, true};
  const Plot plot = patternPlot(f);
  ASSERT_EQ(plot.form, Form::polar);
  EXPECT_EQ(plot.x.min, -90);
  EXPECT_EQ(plot.y.min, -40);
  EXPECT_EQ(plot.y.max, 0);
  const Frame frame = plotFrame(plot);
  // Every point of the drawn curves lies in the front half of the disc,
  // within the drawing.
  const auto curve = shapesOf(svgShapes(renderSvg(plot)), true, palette::planeE);
  ASSERT_EQ(curve.size(), 1u);
  for (const Point& p : curve[0].points) {
    EXPECT_LE(std::hypot(p.x - frame.centreX, p.y - frame.centreY), frame.radius + 0.01);
    EXPECT_LE(p.y, frame.centreY + 0.01);
  }
  // A narrow pattern is drawn in a fan at least 30 degrees each side.
  PatternFigure narrow;
  narrow.planes.push_back({});
  narrow.planes[0].pattern = sampled(2, 100, 0.3);
  narrow.view.polar = true;
  EXPECT_EQ(patternPlot(narrow).x.max, 30);
  narrow.view.polar = false;
  EXPECT_EQ(patternPlot(narrow).x.max, 2);
}

TEST(FiguresInSvg, FeedInDecibelsMarksTheEdgeLevelAndTheTaper) {
  FeedFigure feed;
  for (int i = 0; i <= 180; ++i)
    feed.pattern.push_back({i * 1.0, std::pow(std::cos(i * M_PI / 360), 6)});
  feed.edgeAngle = 66;
  feed.edgeTaperDb = -12.2;
  const Plot plot = feedDbPlot(feed);
  ASSERT_EQ(plot.marks.size(), 1u);
  const double expected = 20 * std::log10(std::pow(std::cos(66 * M_PI / 360), 6));
  EXPECT_NEAR(plot.marks[0].at.y, expected, 0.01);
  EXPECT_EQ(plot.marks[0].text.at(0), "Облучатель на краю: −9.2 дБ");
  ASSERT_EQ(plot.levels.size(), 1u);
  EXPECT_EQ(plot.levels[0].y, -12.2);
  EXPECT_NE(plot.levels[0].text.find("−12.2 дБ"), std::string::npos);
  EXPECT_LE(plot.y.min, -22.2);
  EXPECT_EQ(plot.x.max, 180);
  EXPECT_EQ(plot.curves.at(0).points[60].y,
            20 * std::log10(std::pow(std::cos(60 * M_PI / 360), 6)));
}

TEST(FiguresInSvg, ASweepSeriesIsOneLineWithItsPointsAndItsCompanionInOneColour) {
  SweepFigure f;
  f.xLabel = "R0/F";
  f.yLabel = "КИП";
  for (int s = 0; s < 10; ++s) {  // more than a plot draws
    SweepSeries series{"M = " + std::to_string(s), {}, {}};
    for (int i = 0; i < 5; ++i) {
      series.program.push_back(
          {0.5 + 0.25 * i, i == 2 && s == 0 ? std::nan("") : 0.1 * s + 0.01 * i});
      series.accurate.push_back({0.5 + 0.25 * i, 0.1 * s + 0.011 * i});
    }
    f.series.push_back(series);
  }
  const Plot plot = sweepPlot(f);
  EXPECT_EQ(plot.x.min, 0.5);
  EXPECT_EQ(plot.x.max, 1.5);
  EXPECT_LE(plot.y.min, 0);
  EXPECT_GE(plot.y.max, 0.7 + 0.044);
  const std::vector<SvgShape> all = svgShapes(renderSvg(plot));
  EXPECT_EQ(shapesOf(all, true, palette::series[0]).size(), 2u);  // a gap keeps it one path
  EXPECT_EQ(fillsOf(all, palette::series[0], true).size(), 4u);   // no point where none is
  EXPECT_EQ(fillsOf(all, palette::series[7], true).size(), 5u);
  std::size_t drawn = 0;
  for (const Curve& c : plot.curves) drawn += c.style == CurveStyle::main && !c.points.empty();
  EXPECT_EQ(drawn, kMostSeries);
}

TEST(FiguresInSvg, FeedMarksTheMirrorEdgeAndApertureShadesTheBlockedPart) {
  FeedFigure feed;
  feed.pattern = sampled(50, 400, 30);
  feed.edgeAngle = 62.5;
  const Plot feedP = feedPlot(feed);
  const auto edge = shapesOf(svgShapes(renderSvg(feedP)), true, palette::edge);
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_NEAR(edge[0].points[0].x, plotFrame(feedP).toX(62.5), 0.01);

  ApertureFigure aperture;
  aperture.field = {{0, 1}, {0.5, 0.8}, {1, 0.3}};
  aperture.blocked = 0.5;
  const Plot apertureP = aperturePlot(aperture);
  const Frame frame = plotFrame(apertureP);
  const auto shade =
      shapesOf(svgShapes(renderSvg(apertureP)), false, apertureP.shades.at(0).colour);
  ASSERT_EQ(shade.size(), 1u);
  EXPECT_NEAR(shade[0].centre().x, (frame.toX(0) + frame.toX(0.5)) / 2, 0.01);
}

}  // namespace
}  // namespace plots
