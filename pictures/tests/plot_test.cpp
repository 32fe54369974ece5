#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pictures/cairo/cairo_drawing.h"
#include "tests/support/svg_probe.h"

namespace pictures {
namespace {

constexpr Colour kMain{0.12, 0.35, 0.75};
constexpr Colour kCompanion{0.96, 0.58, 0.08};
constexpr Colour kDots{0.04, 0.12, 0.36};
constexpr Colour kMarks{0.52, 0.10, 0.60};
constexpr Colour kLevel{0.45, 0.45, 0.45};
constexpr Colour kMarker{0.15, 0.50, 0.15};
constexpr Colour kShade{0.78, 0.80, 0.86};

// A plot with one of every element, its curve broken by a point that is
// not a number.
Plot everything() {
  Plot p;
  p.title = {"Диаграмма направленности", "A = 0.4 м"};
  p.x = {"Угол, град", 0, 40, 0};
  p.y = {"Уровень, дБ", -40, 0, 5};
  Curve main{{}, CurveStyle::main, kMain, "Плоскость E"};
  Curve companion{{}, CurveStyle::companion, kCompanion, "Плоскость E, точный расчёт"};
  for (int i = 0; i <= 400; ++i) {
    const double x = i * 0.1;
    main.points.push_back({x, i == 200 ? std::nan("") : -x * 0.9});
    companion.points.push_back({x, -x});
  }
  p.curves = {main, companion};
  p.dots = {{{{0, 0}, {10, -9}, {20, -18}, {30, -27}}, kDots, "Строки таблицы"}};
  p.marks = {{{15, -13.5}, {"Первый нуль", "15.00°"}, kMarks}, {{25, -22.5}, {}, kMarks}};
  p.levels = {{-3, "\u22123 дБ", kLevel}};
  p.markers = {{35, "Край зеркала", kMarker}};
  p.shades = {{0, 5, "Затенение", kShade}};
  return p;
}

TEST(PlotSvg, EachElementIsDrawnInItsColourAtItsDeviceCoordinates) {
  const Plot plot = everything();
  const Frame frame = plotFrame(plot);
  const std::vector<SvgShape> all = svgShapes(renderSvg(plot));
  // A curve is one stroked path (its gap inside it) through every point.
  const auto curve = shapesOf(all, true, kMain);
  ASSERT_EQ(curve.size(), 1u);
  ASSERT_EQ(curve[0].points.size(), 400u);
  EXPECT_NEAR(curve[0].points.front().x, frame.toX(0), 0.001);
  EXPECT_NEAR(curve[0].points.front().y, frame.toY(0), 0.001);
  EXPECT_NEAR(curve[0].points.back().x, frame.toX(40), 0.001);
  EXPECT_NEAR(curve[0].points.back().y, frame.toY(-36), 0.001);
  EXPECT_EQ(shapesOf(all, true, kCompanion).size(), 1u);
  // The legend's samples are fills, beside the curves' strokes.
  EXPECT_EQ(fillsOf(all, kMain, false).size(), 1u);
  EXPECT_EQ(fillsOf(all, kCompanion, false).size(), 1u);
  EXPECT_EQ(fillsOf(all, kDots, false).size(), 1u);
  // Dots and marks are filled circles centred on their points.
  const auto dots = fillsOf(all, kDots, true);
  ASSERT_EQ(dots.size(), 4u);
  EXPECT_NEAR(dots[2].centre().x, frame.toX(20), 0.01);
  EXPECT_NEAR(dots[2].centre().y, frame.toY(-18), 0.01);
  const auto marks = fillsOf(all, kMarks, true);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[0].centre().x, frame.toX(15), 0.01);
  EXPECT_NEAR(marks[1].centre().y, frame.toY(-22.5), 0.01);
  // The level across the plot, the marker from top to bottom, the shade.
  const auto level = shapesOf(all, true, kLevel);
  ASSERT_EQ(level.size(), 1u);
  EXPECT_NEAR(level[0].points[0].y, frame.toY(-3), 0.001);
  EXPECT_NEAR(level[0].points[1].x, frame.right, 0.001);
  const auto marker = shapesOf(all, true, kMarker);
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_NEAR(marker[0].centre().x, frame.toX(35), 0.001);
  EXPECT_NEAR(marker[0].centre().y, (frame.top + frame.bottom) / 2, 0.001);
  const auto shade = shapesOf(all, false, kShade);
  ASSERT_EQ(shade.size(), 1u);
  EXPECT_NEAR(shade[0].centre().x, (frame.toX(0) + frame.toX(5)) / 2, 0.001);
  // No transform on the paths.
  const std::string svg = renderSvg(plot);
  EXPECT_EQ(svg.find("<path transform"), std::string::npos);
  EXPECT_EQ(svg.find("<g transform"), std::string::npos);
}

TEST(PlotSvg, PolarFormIsAFanWithTheFloorAtTheCentreAndZeroUp) {
  Plot plot = everything();
  plot.form = Form::polar;
  plot.x = {"Угол, град", -90, 90, 30};
  const Frame frame = plotFrame(plot);
  ASSERT_TRUE(frame.polar);
  const Point top = frame.at({0, 0});
  EXPECT_NEAR(top.x, frame.centreX, 1e-9);
  EXPECT_NEAR(top.y, frame.centreY - frame.radius, 1e-9);
  EXPECT_NEAR(frame.at({30, -40}).y, frame.centreY, 1e-9);
  EXPECT_NEAR(frame.at({90, 0}).x, frame.centreX + frame.radius, 1e-9);
  EXPECT_GT(frame.centreX - frame.radius, 0);
  EXPECT_LT(frame.centreX + frame.radius, plot.width);
  EXPECT_GT(frame.centreY - frame.radius, 14 + 21.0 * double(plot.title.size()));
  // The level is an arc (cubic pieces) on its circle.
  const auto level = shapesOf(svgShapes(renderSvg(plot)), true, kLevel);
  ASSERT_EQ(level.size(), 1u);
  EXPECT_TRUE(level[0].curved);
  const double r = (-3.0 + 40) / 40 * frame.radius;
  const Point first = level[0].points.front(), last = level[0].points.back();
  EXPECT_NEAR(std::hypot(first.x - frame.centreX, first.y - frame.centreY), r, 0.001);
  EXPECT_NEAR(first.x, frame.centreX - r, 0.001);
  EXPECT_NEAR(last.x, frame.centreX + r, 0.001);
  EXPECT_NEAR(last.y, frame.centreY, 0.001);
}

TEST(AxisTicks, ARoundStepGivesAtLeastFiveTicksAndAGivenStepIsKept) {
  EXPECT_EQ(axisTicks({"", -20, 25, 10}), (std::vector<double>{-20, -10, 0, 10, 20}));
  EXPECT_EQ(axisTicks({"", 0, 1, 0}), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  for (double end : {0.013, 0.19, 3.7, 66.05, 180.0}) {
    const std::vector<double> t = axisTicks({"", 0, end, 0});
    EXPECT_GE(t.size(), 5u) << end;
    EXPECT_LE(t.size(), 11u) << end;
    EXPECT_LE(t.back(), end * (1 + 1e-9)) << end;
  }
}

TEST(RenderPlot, SameBytesOnEveryRunInEveryFormatAndTheSvgIsWellFormed) {
  const Plot plot = everything();
  Plot other;
  other.curves.push_back({{{0, 1}, {1, 1}}, CurveStyle::main, kMain, "Плоскость E"});
  for (Format format : {Format::svg, Format::png, Format::pdf}) {
    SCOPED_TRACE(extension(format));
    const std::string first = renderPlot(plot, format);
    renderPlot(other, format);  // other drawings in between
    EXPECT_EQ(first, renderPlot(plot, format));
    EXPECT_GT(first.size(), 1000u);
  }
  EXPECT_EQ(renderPlot(plot, Format::png).substr(1, 3), "PNG");
  EXPECT_EQ(renderPlot(plot, Format::pdf).find("CreationDate"), std::string::npos);

  const std::string path = testing::TempDir() + "pictures-wellformed.svg";
  std::string error;
  ASSERT_TRUE(writePlot(path, plot, Format::svg, &error)) << error;
  const std::string command =
      std::string(PICTURES_PYTHON) +
      " -c 'import sys, xml.etree.ElementTree as e; e.parse(sys.argv[1])' " + path;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::remove(path.c_str());
}

// The texts of an SVG as an XML parser reads them, one a line, with the
// font family of each.
std::string parsedTexts(const std::string& svg) {
  const std::string path = testing::TempDir() + "pictures-texts-" + std::to_string(getpid());
  std::ofstream(path + ".svg", std::ios::binary) << svg;
  const std::string command =
      std::string(PICTURES_PYTHON) +
      " -c 'import sys, xml.etree.ElementTree as e\n"
      "ns = \"{http://www.w3.org/2000/svg}\"\n"
      "root = e.parse(sys.argv[1]).getroot()\n"
      "for g in root.iter(ns + \"g\"):\n"
      "  for t in g.iter(ns + \"text\"): print(g.get(\"font-family\") + \"|\" + t.text)' " +
      path + ".svg > " + path + ".txt";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(path + ".txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove((path + ".svg").c_str());
  std::remove((path + ".txt").c_str());
  return text;
}

TEST(RenderPlot, SvgTextsAreTextElementsInANamedFaceNotGlyphOutlines) {
  Plot plot = everything();
  plot.title = {"Диаграмма <E & H>", "\x01 \xff"};  // what XML must escape or cannot hold
  const std::string svg = renderSvg(plot);
  EXPECT_EQ(svg.find("<symbol"), std::string::npos);
  EXPECT_EQ(svg.find("glyph"), std::string::npos);
  const std::string texts = parsedTexts(svg);
  for (const char* line : {"Диаграмма <E & H>", "Угол, град", "Уровень, дБ", "−3 дБ",
                           "Плоскость E, точный расчёт", "−40", "Первый нуль", "\uFFFD \uFFFD"})
    EXPECT_NE(texts.find(std::string("DejaVu Sans, sans-serif|") + line + "\n"), std::string::npos)
        << line << "\n"
        << texts;
  // The rotated label turns about its own start.
  EXPECT_NE(svg.find("transform=\"rotate(-90.00 "), std::string::npos);
  // PNG and PDF still draw the glyphs.
  EXPECT_NE(renderPdf(plot).find("/Font"), std::string::npos);
}

TEST(WritePlot, ReplacesTheFileLeavesNoTemporaryAndReportsAFailure) {
  const std::filesystem::path dir =
      testing::TempDir() + "pictures-write-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "plot.png").string();
  std::ofstream(path) << "old";
  const Plot plot = everything();
  std::string error;
  ASSERT_TRUE(writePlot(path, plot, Format::png, &error)) << error;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, renderPlot(plot, Format::png));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

  EXPECT_FALSE(writePlot((dir / "missing" / "plot.svg").string(), plot, Format::svg, &error));
  EXPECT_NE(error.find("missing/plot.svg"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pictures
