#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "modes/application.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "modes/tests/support.h"
#include "plots/palette.h"
#include "tests/support/svg_probe.h"

namespace modes {
namespace {

using pictures::Colour;
using pictures::fillsOf;
using pictures::shapesOf;
using pictures::SvgShape;

double decibels(double v) { return std::max(-40.0, 20 * std::log10(std::max(std::abs(v), 1e-30))); }

// One plane's curve, companion, rows and marks in the SVG of a pattern plot:
// the marks sit where the beam figures of the program's own pattern are.
void expectPlane(const pictures::Plot& plot, const std::vector<SvgShape>& all, int plane,
                 const analysis::BeamFigures& figures, std::size_t rows, double last,
                 const std::function<double(double)>& pattern) {
  const Colour mains[] = {plots::palette::planeE, plots::palette::planeH};
  const Colour companions[] = {plots::palette::companionE, plots::palette::companionH};
  const Colour dots[] = {plots::palette::rowsE, plots::palette::rowsH};
  const Colour marks[] = {plots::palette::marksE, plots::palette::marksH};
  const pictures::Frame frame = pictures::plotFrame(plot);
  const auto curve = shapesOf(all, true, mains[plane]);
  ASSERT_EQ(curve.size(), 1u);
  EXPECT_NEAR(curve[0].points.back().x, frame.toX(last), 0.01);
  EXPECT_EQ(shapesOf(all, true, companions[plane]).size(), 1u);
  EXPECT_EQ(fillsOf(all, dots[plane], true).size(), rows);

  std::vector<pictures::Point> expected;
  if (figures.firstNullDeg) expected.push_back({*figures.firstNullDeg, -40});
  if (figures.firstSidelobeDeg)
    expected.push_back({*figures.firstSidelobeDeg, std::max(-40.0, *figures.firstSidelobeDb)});
  if (figures.halfPowerWidthDeg) {
    const double at = *figures.halfPowerWidthDeg / 2;
    expected.push_back({at, -3});
    EXPECT_NEAR(decibels(pattern(at)), -3.01, 0.01);
  }
  const auto found = fillsOf(all, marks[plane], true);
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(found[i].centre().x, frame.toX(expected[i].x), 0.6) << i;
    EXPECT_NEAR(found[i].centre().y, frame.toY(expected[i].y), 0.6) << i;
  }
}

TEST(ReflPlots, PatternHoldsTheProgramsCurveTheCompanionTheRowsAndTheBeamFigures) {
  refl::ReflInputs tapered;
  tapered.feedExponent = refl::computeRefl(tapered).feedExponentLimit;
  refl::ReflInputs wide;  // a forced step out to 90 degrees
  wide.radiusToWavelength = 1;
  wide.patternStep = 5;
  for (const refl::ReflInputs& in : {refl::ReflInputs{}, tapered, wide}) {
    SCOPED_TRACE(in.feedExponent + in.radiusToWavelength);
    const ReflRun run = runRefl(in);
    const refl::ReflResult& r = run.result;
    const plots::PlaneFigures figures = reflPlaneFigures(run);
    ASSERT_TRUE(figures.beam.firstNullDeg && figures.beam.halfPowerWidthDeg);
    const pictures::Plot plot = plots::reflPatternPlot(in, r, figures);
    expectPlane(plot, pictures::svgShapes(pictures::renderPlot(plot, pictures::Format::svg)), 0,
                figures.beam, r.pattern.size(), r.pattern.back().thetaDeg,
                [&](double t) { return refl::reflPatternAt(r, static_cast<float>(t)); });
    const auto& curve = plot.curves.at(0).points;
    EXPECT_GE(curve.size(), 400u);
    EXPECT_EQ(plot.dots.at(0).points.size(), r.pattern.size());
  }
}

TEST(RectPlots, PatternHoldsBothPlanesEachWithItsCompanionRowsAndMarks) {
  rect::RectInputs in;
  in.hPlane.distributionKind = 2;
  in.hPlane.pedestal = 0;
  in.hPlane.edgePhaseErrorDeg = 360;
  in.ePlane.sizeToWavelength = 2;  // out to 90 degrees
  in.ePlane.patternStep = 4.5f;
  const RectRun run = runRect(in);
  const rect::RectResult& r = run.result;
  const plots::PlaneFigures e = rectPlaneFigures(run, true), h = rectPlaneFigures(run, false);
  const pictures::Plot plot = plots::rectPatternPlot(in, r, e, h);
  const auto all = pictures::svgShapes(pictures::renderPlot(plot, pictures::Format::svg));
  for (bool eField : {true, false}) {
    SCOPED_TRACE(eField);
    const auto& plane = eField ? r.ePlane : r.hPlane;
    expectPlane(plot, all, eField ? 0 : 1, (eField ? e : h).beam, plane.pattern.size(),
                plane.pattern.back().thetaDeg,
                [&](double t) { return rect::rectPatternAt(r, eField, static_cast<float>(t)); });
  }
  EXPECT_EQ(r.ePlane.pattern.back().thetaDeg, 90);
}

TEST(ReflPlots, FeedMarksTheEdgeAndApertureShadesTheBlockedCentre) {
  refl::ReflInputs in;
  in.blockageRatio = 0.5f;
  const refl::ReflResult r = refl::computeRefl(in);
  const pictures::Plot feed = plots::reflFeedPlot(in, r);
  ASSERT_EQ(feed.markers.size(), 1u);
  EXPECT_EQ(feed.markers[0].x, r.halfAngleDeg);
  EXPECT_EQ(feed.dots.at(0).points.size(), 21u);  // the feed chart's rows
  const pictures::Plot aperture = plots::reflAperturePlot(in, r);
  ASSERT_EQ(aperture.shades.size(), 1u);
  EXPECT_DOUBLE_EQ(aperture.shades[0].to, 0.5f);
  // The centre is the table's first entry, not the unused fine entry.
  EXPECT_EQ(aperture.curves.at(0).points.front().y, r.apertureAmplitude[1]);
  EXPECT_EQ(aperture.dots.at(0).points.size(), 11u);
}

// A kind is told from the menu answer as the dialogue tells it: 2.5 is the
// second kind, not the table.
TEST(PlotTitles, NameTheKindTheDialogueComputed) {
  refl::ReflInputs feed;
  feed.feedKind = 2.5f;
  const pictures::Plot feedPlot = plots::reflFeedPlot(feed, refl::computeRefl(feed));
  EXPECT_NE(feedPlot.title.at(1).find("cos(θ)^M"), std::string::npos) << feedPlot.title.at(1);
  rect::RectInputs planes;
  planes.hPlane.distributionKind = 2.5f;
  const pictures::Plot distribution =
      plots::rectDistributionPlot(planes, rect::computeRect(planes));
  std::string title;
  for (const std::string& line : distribution.title) title += line + "\n";
  EXPECT_NE(title.find("H: L/λ = 10, F(R) = Δ + (1 − Δ)cos(πR/2)^M"), std::string::npos) << title;
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::filesystem::path freshDir(const char* name) {
  // A directory of this process's own: builds tested side by side share the
  // temporary directory.
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   (std::string(name) + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

TEST(PlotObservers, FilesAsTheVariantsReachThemRectRedrawnPerPlane) {
  const auto dir = freshDir("plots-observers");
  std::string error;
  auto writer = results::ExportWriter::open(dir.string(), error);
  ASSERT_TRUE(writer) << error;
  const VariantSinks sinks{nullptr, &*writer, pictures::Format::svg, nullptr};
  VariantOutputs<ReflProgram> refl(sinks);
  refl.efficienciesShown(1, {});
  EXPECT_TRUE(std::filesystem::exists(dir / "refl-1-feed.svg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "refl-1-feed-db.svg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "refl-1-aperture.svg"));
  EXPECT_FALSE(std::filesystem::exists(dir / "refl-1-pattern.svg"));
  refl.patternComputed(1, {}, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "refl-1-pattern.svg"));

  VariantOutputs<RectProgram> rect(sinks);
  rect::RectInputs in;
  in.hPlane.sizeToWavelength = 5;  // a pattern of its own
  rect.efficienciesShown(2, in);
  EXPECT_TRUE(std::filesystem::exists(dir / "rect-2-distribution.svg"));
  auto planes = [&] {
    const auto all = pictures::svgShapes(readFile(dir / "rect-2-pattern.svg"));
    return std::make_pair(shapesOf(all, true, plots::palette::planeE).size(),
                          shapesOf(all, true, plots::palette::planeH).size());
  };
  rect.patternComputed(2, in, 0);
  EXPECT_EQ(planes(), std::make_pair(std::size_t{1}, std::size_t{0}));
  rect.patternComputed(2, in, 1);
  EXPECT_EQ(planes(), std::make_pair(std::size_t{1}, std::size_t{1}));
  rect.patternComputed(3, in, 0);  // a new variant starts with E alone
  EXPECT_TRUE(std::filesystem::exists(dir / "rect-3-pattern.svg"));
  EXPECT_TRUE(writer->failures().empty());
}

TEST(PlotObservers, ComputeModeWritesEveryPlotOfARunTheSameBytesEachTime) {
  for (pictures::Format format :
       {pictures::Format::svg, pictures::Format::png, pictures::Format::pdf}) {
    const std::string ext = pictures::extension(format);
    SCOPED_TRACE(ext);
    std::string first[2];
    for (std::string& bytes : first) {
      const auto dir = freshDir("plots-compute");
      std::string error;
      auto writer = results::ExportWriter::open(dir.string(), error);
      ASSERT_TRUE(writer) << error;
      writePlots<ReflProgram>(*writer, 4, runRefl({}), format);
      writePlots<RectProgram>(*writer, 4, runRect({}), format);
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      EXPECT_EQ(names,
                (std::vector<std::string>{"rect-4-distribution." + ext, "rect-4-pattern." + ext,
                                          "refl-4-aperture." + ext, "refl-4-feed-db." + ext,
                                          "refl-4-feed." + ext, "refl-4-pattern." + ext}));
      bytes.clear();
      for (const std::string& name : names) bytes += readFile(dir / name);
    }
    EXPECT_EQ(first[0], first[1]);
  }
}

std::string keys(const char* scenario) { return readFile(scenario); }

// The built programs on their scripted default roads: the transcript and
// the printer bytes as without --plot, the files named as the variants
// number them, in each format, the same bytes on every run.
TEST(PlotFiles, ScriptedDefaultRoadsOfTheBuiltPrograms) {
  struct Case {
    const char* binary;
    std::string keys;
    std::vector<std::string> files;
  };
  const Case cases[] = {{REFL_BINARY,
                         keys(REFL_SCENARIO_DIR "/default_road.keys"),
                         {"refl-1-aperture", "refl-1-feed-db", "refl-1-feed", "refl-1-pattern"}},
                        {RECT_BINARY,
                         keys(RECT_SCENARIO_DIR "/default_road.keys"),
                         {"rect-1-distribution", "rect-1-pattern"}}};
  const std::pair<const char*, std::string> formats[] = {
      {"svg", "<?xml"}, {"png", "\x89PNG"}, {"pdf", "%PDF-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binary);
    const auto dir = freshDir("plots-program");
    std::filesystem::create_directories(dir);
    const std::string program =
        std::string(c.binary) + " --printer " + (dir / "plain.prn").string();
    const auto plain = modes::testing::shell(program, c.keys);
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const auto& [format, magic] : formats) {
      SCOPED_TRACE(format);
      std::string first;
      for (int run = 0; run < 2; ++run) {
        const auto plots = dir / format;
        const auto printer = dir / (std::string(format) + ".prn");
        std::filesystem::remove(printer);
        const auto drawn =
            modes::testing::shell(std::string(c.binary) + " --printer " + printer.string() +
                                      " --plot " + plots.string() + " --plot-format " + format,
                                  c.keys);
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        EXPECT_EQ(drawn.out, plain.out);
        EXPECT_EQ(readFile(printer), readFile(dir / "plain.prn"));
        std::vector<std::string> names;
        std::string bytes;
        for (const auto& entry : std::filesystem::directory_iterator(plots))
          names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected;
        for (const std::string& f : c.files) expected.push_back(f + "." + format);
        EXPECT_EQ(names, expected);
        for (const std::string& name : names) {
          const std::string file = readFile(plots / name);
          EXPECT_EQ(file.substr(0, magic.size()), magic) << name;
          bytes += file;
        }
        if (run == 0)
          first = bytes;
        else
          EXPECT_EQ(bytes, first);
      }
    }
  }
}

TEST(PlotFiles, ComputeModeNumbersTheRunsAndADirThatCannotBeWrittenIsAUsageError) {
  const auto dir = freshDir("plots-compute-mode");
  const auto run =
      modes::testing::shell(std::string(REFL_BINARY) + " --compute --set r0_lambda=10:20:10" +
                            " --plot " + (dir / "p").string() + " --plot-format png");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* file : {"refl-1-pattern.png", "refl-1-feed.png", "refl-1-aperture.png",
                           "refl-2-pattern.png", "refl-2-feed.png", "refl-2-aperture.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / "p" / file)) << file;

  modes::testing::writeFile((dir / "file").string(), "not a directory");
  for (const char* mode : {" --compute", ""}) {
    const auto refused = modes::testing::shell(std::string(RECT_BINARY) + mode + " --plot " +
                                               (dir / "file").string());
    EXPECT_EQ(refused.status, 2) << mode;
    EXPECT_EQ(refused.out, "") << mode;
    EXPECT_NE(refused.err.find("rect: cannot"), std::string::npos) << refused.err;
  }
}

}  // namespace
}  // namespace modes
