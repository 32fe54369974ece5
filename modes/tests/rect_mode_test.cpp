// RECT: compute mode against the dialogue on the same answers, the export of
// a dialogue's variants, the beam figures against the closed form of a
// uniform line source, and the flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "modes/application.h"
#include "modes/rect_traits.h"
#include "modes/tests/support.h"
#include "rect/rect_program.h"
#include "tests/support/scripted_run.h"

namespace modes {
namespace {

using namespace modes::testing;

rect::RectInputs inputsOf(const std::vector<std::string>& sets) {
  const results::Sweep sweep =
      results::parseSettings(RectProgram::parameters(), sets, RectProgram::check);
  return RectProgram::inputsAt(sweep.at(0));
}

std::string planeKeys(const rect::RectPlaneInputs& in) {
  std::string keys = typed(in.sizeToWavelength) + typed(in.distributionKind);
  if (in.distributionKind > 2.5f) {
    for (const float f : in.typedDistribution) keys += typed(f);
  } else {
    keys += typed(in.pedestal) + typed(in.distributionExponent);
  }
  return keys + typed(in.edgePhaseErrorDeg);
}

std::string chartKeys(const rect::RectPlaneInputs& in, const rect::RectPlaneResult& r) {
  std::string keys = in.patternStep == 0 ? "1\n" : "2\n" + typed(in.patternStep);
  return keys + std::string((r.pattern.size() - 1) / 23, '\n') + "1\n";
}

results::Json withoutTypedTables(results::Json object) {
  object["inputs"].erase("e.table");
  object["inputs"].erase("h.table");
  return object;
}

void expectPlane(const results::Json& plane, const rect::PlaneSet& d) {
  for (std::size_t i = 0; i < rect::kTablePoints; ++i)
    EXPECT_EQ(plane["distribution"][i]["value"].get<float>(), d.distributionTable[i]) << i;
  ASSERT_EQ(plane["pattern"].size(), d.patternTable.size());
  for (std::size_t i = 0; i < d.patternTable.size(); ++i)
    EXPECT_EQ(plane["pattern"][i]["value"].get<float>(), d.patternTable[i]) << i;
}

TEST(RectMode, DialogueAndComputeModeGiveTheSameFigures) {
  const std::string dir = temporaryFolder();
  writeFile(dir + "/steps", "5\n5\n4\n4\n3\n3 # the middle\n2\n2\n1\n1\n0\n");
  writeFile(dir + "/zeros", "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"e.size=7", "e.delta=0.1", "e.m=3", "e.phase=120", "h.size=0.5", "h.kind=2", "h.delta=0"},
      {"e.size=3", "e.kind=3", "e.table=" + dir + "/steps", "e.step=2.5", "h.size=40", "h.kind=2",
       "h.delta=0.3", "h.m=2", "h.phase=90"},
      {"e.size=500", "e.step=0.01", "h.kind=3", "h.table=" + dir + "/zeros", "h.phase=-400"},
      {"e.size=2", "e.step=4.5", "h.size=10", "h.phase=36000", "h.step=0.6"},
  };
  for (const auto& sets : cases) {
    const rect::RectInputs in = inputsOf(sets);
    const RectRun computed = runRect(in);
    const results::Json object = parsed(results::jsonLine(runJson<RectProgram>(computed)));
    const std::string keys = planeKeys(in.ePlane) + planeKeys(in.hPlane) + "1\n" +
                             chartKeys(in.ePlane, computed.result.ePlane) +
                             chartKeys(in.hPlane, computed.result.hPlane) + "3\n";
    SCOPED_TRACE(keys);

    const std::string out = temporaryFolder();
    std::string error;
    auto writer = results::ExportWriter::open(out, error);
    ASSERT_TRUE(writer) << error;
    VariantOutputs<RectProgram> exporter({&*writer, nullptr, pictures::Format::svg, nullptr});
    rect::ApertureState d;
    const auto run = dialogue::runScripted(
        rect::rectIdentity(),
        [&](dialogue::Session& session) { rect::runRectObserved(session, d, &exporter); }, keys);
    ASSERT_EQ(run.status, 0) << run.transcript;

    EXPECT_EQ(object["efficiency"].get<float>(), d.apertureEfficiency);
    EXPECT_EQ(object["in_phase_efficiency"].get<float>(), d.inPhaseEfficiency);
    expectPlane(object["e"], d.ePlane);
    expectPlane(object["h"], d.hPlane);
    EXPECT_EQ(withoutTypedTables(parsed(fileText(out + "/rect-1.json"))),
              withoutTypedTables(object));
    for (const char* file :
         {"rect-1-distribution.csv", "rect-1-e-pattern.csv", "rect-1-h-pattern.csv"})
      EXPECT_TRUE(std::filesystem::exists(out + "/" + file)) << file;
    std::filesystem::remove_all(out);
  }
  std::filesystem::remove_all(dir);
}

// Uniform, in phase, 100 wavelengths at the smallest forced step, against
// sin(u)/u with u = pi (L/lambda) sin(theta). The eleven-point Simpson sum
// of the program moves u by well under a thousandth near the first lobe;
// the obliquity factor at under a degree changes the level by 0.0005 dB.
TEST(RectMode, BeamFiguresOfAUniformApertureFollowTheClosedForm) {
  const RectRun run = runRect(inputsOf({"e.size=100", "e.step=0.06"}));
  const auto uOf = [](double deg) {
    return std::numbers::pi * 100 * std::sin(deg * std::numbers::pi / 180);
  };
  const analysis::BeamFigures& beam = run.e.beam;
  ASSERT_TRUE(beam.halfPowerWidthDeg && beam.firstNullDeg && beam.firstSidelobeDeg);
  EXPECT_NEAR(uOf(*beam.halfPowerWidthDeg / 2), 1.3916, 2e-3);
  EXPECT_NEAR(uOf(*beam.firstNullDeg), std::numbers::pi, 2e-3);
  EXPECT_NEAR(uOf(*beam.firstSidelobeDeg), 4.4934, 2e-3);
  EXPECT_NEAR(*beam.firstSidelobeDb, -13.26, 0.02);
}

// 36,000 degrees at the edge is a hundred turns: at the eleven points the
// phase is a whole number of turns, so the screen shows the in-phase
// figures; the accurate efficiency is far lower, and the flags say so.
TEST(RectMode, FlagsCatchAPhaseErrorTheElevenPointSumCannotFollow) {
  const RectRun run = runRect(inputsOf({"e.phase=36000"}));
  EXPECT_NEAR(run.result.apertureEfficiency, run.result.inPhaseEfficiency, 1e-3);
  EXPECT_LT(run.accurate.efficiency, 0.1);
  ASSERT_FALSE(run.flags.empty());
  EXPECT_EQ(run.flags.front().rfind("aperture efficiency: program", 0), 0u) << run.flags.front();
}

// A main lobe off the axis (a phase error of 360 degrees): the width is
// twice the angle where the far side of the lobe falls to 1/sqrt(2).
TEST(RectMode, OffAxisMainLobeHasAWidthFromTheAxis) {
  const RectRun run = runRect(inputsOf({"e.phase=360"}));
  ASSERT_TRUE(run.e.beam.halfPowerWidthDeg);
  EXPECT_GT(*run.e.beam.halfPowerWidthDeg / 2, 12);  // the lobe's peak is near 12 degrees
  EXPECT_NEAR(*run.e.beam.halfPowerWidthDeg, *run.e.accurate.beam.halfPowerWidthDeg, 1.0);
}

// The program's own function near 8.5 degrees of a 13.44-wavelength plane,
// cos^2 on a pedestal of 0.13: its cosine sum falls below the negligible
// level, so the function is exactly 0 over a stretch, which a dense scan
// finds; the null is the stretch's middle whatever the rows.
TEST(RectMode, ZeroStretchOfTheProgramsFunctionIsOneNull) {
  for (const char* step : {"h.step=auto", "h.step=0.5", "h.step=0.9"}) {
    SCOPED_TRACE(step);
    const RectRun run =
        runRect(inputsOf({"h.size=13.44", "h.kind=2", "h.m=2", "h.delta=0.13", step}));
    const auto f = [&run](double deg) {
      return rect::rectPatternAt(run.result, false, static_cast<float>(deg));
    };
    double first = 0, last = 0;
    for (int i = 0; i <= 200000; ++i) {
      const double deg = 8.4 + 0.3 * i / 200000;
      if (f(deg) != 0) continue;
      if (first == 0) first = deg;
      last = deg;
    }
    ASSERT_GT(last - first, 0.1);  // 8.509 to 8.630
    ASSERT_TRUE(run.h.beam.firstNullDeg);
    EXPECT_NEAR(*run.h.beam.firstNullDeg, 0.5 * (first + last), 1e-5);
  }
}

// 360 degrees on a 500-wavelength plane: where the sine sum falls below the
// negligible level the program's value takes the sign of the cosine sum and
// jumps from +0.9 to -0.9 and back. A jump at that level is no null; the
// magnitude never falls below 0.66, so there is a first minimum and no null.
TEST(RectMode, SignJumpsOfTheProgramsFunctionAreNoNulls) {
  const RectRun run = runRect(inputsOf({"e.size=500", "e.phase=360"}));
  const auto magnitude = [&run](double deg) {
    return std::fabs(rect::rectPatternAt(run.result, true, static_cast<float>(deg)));
  };
  bool jumps = false;
  for (int i = 0; i <= 4000; ++i)
    jumps = jumps || rect::rectPatternAt(run.result, true, static_cast<float>(0.4 * i / 4000)) < 0;
  EXPECT_TRUE(jumps);
  const analysis::BeamFigures& beam = run.e.beam;
  EXPECT_FALSE(beam.firstNullDeg);
  EXPECT_FALSE(run.e.accurate.beam.firstNullDeg);
  // The dense scan's lowest magnitude between the main lobe's peak (0.23)
  // and the small bump at 0.36.
  double lowest = 0.3;
  for (int i = 0; i <= 100000; ++i) {
    const double deg = 0.3 + 0.05 * i / 100000;
    if (magnitude(deg) < magnitude(lowest)) lowest = deg;
  }
  ASSERT_TRUE(beam.firstMinimumDeg && beam.firstMinimumDb);
  EXPECT_NEAR(*beam.firstMinimumDeg, lowest, 1e-4);
  EXPECT_NEAR(*beam.firstMinimumDb, 20 * std::log10(magnitude(lowest)), 1e-4);
  for (const std::string& flag : run.flags) EXPECT_EQ(flag.find("null"), std::string::npos) << flag;
}

// A phase error fills the nulls in: at 90 degrees the first minimum is a
// -9.56 dB shoulder, and the sidelobe lies past it.
TEST(RectMode, FilledInNullIsReportedAsTheFirstMinimum) {
  const RectRun run = runRect(inputsOf({"e.phase=90"}));
  for (const analysis::BeamFigures* beam : {&run.e.beam, &run.e.accurate.beam}) {
    EXPECT_FALSE(beam->firstNullDeg);
    ASSERT_TRUE(beam->firstMinimumDb && beam->firstSidelobeDb);
    EXPECT_NEAR(*beam->firstMinimumDeg, 5.744, 0.01);
    EXPECT_NEAR(*beam->firstMinimumDb, -9.56, 0.01);
    EXPECT_NEAR(*beam->firstSidelobeDb, -9.07, 0.01);
  }
}

// The accurate companion takes the phase and the angles as typed and shown
// (999999 degrees exactly, 0.24 degrees, not the floats 17453.28 rad and
// 0.23999999). References: an independent evaluation with 30 digits.
TEST(RectMode, AccurateFiguresTakeThePhaseAndTheAnglesAsTyped) {
  const RectRun phased = runRect(inputsOf({"e.phase=999999"}));
  EXPECT_NEAR(phased.e.accurate.efficiency, 4.46899245931e-5, 4.47e-5 * 1e-6);
  const RectRun tapered = runRect(inputsOf({"e.size=286.9", "e.delta=0", "e.m=4.65"}));
  const auto& rows = tapered.result.ePlane.pattern;
  std::size_t i = 0;
  while (i < rows.size() && rows[i].thetaDeg != 0.24f) ++i;
  ASSERT_LT(i, rows.size());
  EXPECT_NEAR(tapered.e.accurate.patternValues[i], 2.36242474568e-4, 2.36e-4 * 1e-6);
}

// Over planes of many sizes, tapers and phase errors: every null the finder
// reports on the program's function is a true one (the magnitude beside it
// at most the jump level), never a jump of the sign at a high level, and
// the first minimum is never above the sidelobe that follows it.
TEST(RectMode, EveryReportedNullOfTheProgramsFunctionIsARealOne) {
  std::uint32_t seed = 2024;
  auto pick = [&seed](float low, float high) {  // a fixed linear congruential generator
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int trial = 0; trial < 1000; ++trial) {
    const std::vector<std::string> sets = {
        "e.size=" + results::shortest(pick(5, 500)), "e.kind=" + std::to_string(1 + trial % 2),
        "e.delta=" + results::shortest(pick(0, 1)), "e.m=" + results::shortest(pick(1, 4)),
        "e.phase=" + results::shortest(trial % 3 == 0 ? 0.0f : pick(0, 720))};
    SCOPED_TRACE(sets[0] + " " + sets[1] + " " + sets[2] + " " + sets[3] + " " + sets[4]);
    const RectRun run = runRect(inputsOf(sets));
    const analysis::BeamFigures& beam = run.e.beam;
    if (beam.firstNullDeg) {
      const double step = 1e-5 * run.result.ePlane.pattern.back().thetaDeg;
      double nearest = 1;
      for (double d = -4 * step; d <= 4 * step; d += step)
        nearest =
            std::min(nearest, static_cast<double>(std::fabs(rect::rectPatternAt(
                                  run.result, true, static_cast<float>(*beam.firstNullDeg + d)))));
      EXPECT_LE(nearest, 1e-3);  // the charts' -60 dB floor
    }
    if (beam.firstMinimumDb && beam.firstSidelobeDb) {
      EXPECT_LE(*beam.firstMinimumDb, *beam.firstSidelobeDb);
    }
  }
}

}  // namespace
}  // namespace modes
