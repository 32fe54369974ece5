// REFL: compute mode against the dialogue on the same answers, the export of
// a dialogue's variants, the beam figures against the closed forms of a
// uniform circular aperture, and the flags.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modes/application.h"
#include "modes/refl_traits.h"
#include "modes/tests/support.h"
#include "refl/feed_pattern.h"
#include "refl/reflector.h"
#include "tests/support/scripted_run.h"

namespace modes {
namespace {

using namespace modes::testing;

refl::ReflInputs inputsOf(const std::vector<std::string>& sets) {
  const results::Sweep sweep =
      results::parseSettings(ReflProgram::parameters(), sets, ReflProgram::check);
  return ReflProgram::inputsAt(sweep.at(0));
}

// The answers of one data entry and a pattern run, then the farewell.
std::string keysFor(const refl::ReflInputs& in, std::size_t rows) {
  std::string keys = typed(in.radiusToWavelength) + typed(in.radiusToFocus) +
                     typed(in.blockageRatio) + typed(in.feedKind);
  if (in.feedKind > 2.5f) {
    keys += typed(in.feedTableStep) + typed(in.feedTableEnd);
    for (float value : in.typedFeedValues) keys += typed(value);
  } else {
    keys += typed(in.feedExponent);
  }
  keys += "\n\n1\n";  // the two pauses, the efficiency menu
  keys += in.patternStep == 0 ? "1\n" : "2\n" + typed(in.patternStep);
  return keys + std::string((rows - 1) / 23 + 1, '\n') + "5\n";
}

// Compute mode's object without the typed table, which an export gives as
// the dialogue keeps it (normalised).
results::Json withoutTypedTable(results::Json object) {
  object["inputs"].erase("feed_table");
  return object;
}

TEST(ReflMode, DialogueAndComputeModeGiveTheSameFigures) {
  const std::string dir = temporaryFolder();
  writeFile(dir + "/table",
            "# F at 0, 10, ..., 100 degrees\n4\n3.5\n2\n\n1\n0.5\n0.1\n0\n0\n0\n0\n0\n");
  writeFile(dir + "/short", "2\n2\n1.5\n1\n0.5\n0.2\n");
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"r0_lambda=3", "r0_f=0.8", "feed=2", "m=2"},
      {"r0_lambda=25", "blockage=0.2", "m=3", "step=0.13"},
      {"r0_lambda=1.2", "r0_f=3", "feed=3", "feed_step=10", "feed_end=100",
       "feed_table=" + dir + "/table"},
      {"r0_lambda=60", "blockage=0.5", "feed=3", "feed_step=7", "feed_end=40",
       "feed_table=" + dir + "/short", "step=0.034"},
      {"r0_lambda=500", "r0_f=0.1", "m=1844", "step=0.004"},
      {"r0_lambda=0.1", "r0_f=4", "feed=2", "m=1", "blockage=0.004"},
  };
  for (const auto& sets : cases) {
    const refl::ReflInputs in = inputsOf(sets);
    const ReflRun computed = runRefl(in);
    const results::Json object = parsed(results::jsonLine(runJson<ReflProgram>(computed)));
    const std::string keys = keysFor(in, computed.result.pattern.size());
    SCOPED_TRACE(keys);

    const std::string out = temporaryFolder();
    std::string error;
    auto writer = results::ExportWriter::open(out, error);
    ASSERT_TRUE(writer) << error;
    VariantOutputs<ReflProgram> exporter({&*writer, nullptr, pictures::Format::svg, nullptr});
    refl::ReflectorState d;
    const auto run = dialogue::runScripted(
        refl::reflIdentity(),
        [&](dialogue::Session& session) { refl::runReflectorObserved(session, d, &exporter); },
        keys);
    ASSERT_EQ(run.status, 0) << run.transcript;
    EXPECT_TRUE(writer->failures().empty());

    // The dialogue's own stored floats, figure by figure and row by row.
    EXPECT_EQ(object["half_angle_deg"].get<float>(), d.halfAngleDeg);
    EXPECT_EQ(object["spill_over"].get<float>(), d.spilloverFactor);
    EXPECT_EQ(object["aperture_efficiency"].get<float>(), d.apertureEfficiency);
    EXPECT_EQ(object["resulting_efficiency"].get<float>(), d.resultingEfficiency);
    EXPECT_EQ(object["directivity"].get<float>(), d.directivity);
    EXPECT_EQ(object["directivity_db"].get<float>(), d.directivityDb);
    // The feed table is the chart's rows; the table of the spill-over sum
    // has a name of its own.
    const float chartStep = refl::feedChartStep(d);
    ASSERT_EQ(object["feed_table"].size(), static_cast<std::size_t>(refl::kFeedChartRows));
    for (int row = 1; row <= refl::kFeedChartRows; ++row) {
      const refl::FeedChartRow shown = refl::feedChartRow(d, chartStep, row);
      const results::Json& written = object["feed_table"][static_cast<std::size_t>(row - 1)];
      EXPECT_EQ(written["angle_deg"].get<float>(), shown.thetaDeg) << row;
      EXPECT_EQ(written["value"].get<float>(), shown.chartValue) << row;
    }
    ASSERT_EQ(object["feed_samples"].size(), static_cast<std::size_t>(d.feedTableCount));
    for (std::size_t i = 0; i < object["feed_samples"].size(); ++i)
      EXPECT_EQ(object["feed_samples"][i]["value"].get<float>(), d.feedTable[i + 1]) << i;
    for (std::size_t i = 0; i < refl::kApertureTableSize; ++i) {
      EXPECT_EQ(object["aperture"][i]["r"].get<float>(),
                static_cast<float>(static_cast<long double>(i) * 0.1f))
          << "the radius is the program's float, (i - 1) * 0.1f";
      EXPECT_EQ(object["aperture"][i]["value"].get<float>(), d.apertureAmplitude[i + 1]) << i;
    }
    ASSERT_EQ(object["pattern"].size(), d.patternValues.size());
    for (std::size_t i = 0; i < d.patternValues.size(); ++i)
      EXPECT_EQ(object["pattern"][i]["value"].get<float>(), d.patternValues[i]) << i;

    // The export of the same run is the same object.
    EXPECT_EQ(withoutTypedTable(parsed(fileText(out + "/refl-1.json"))), withoutTypedTable(object));
    const std::string pattern = fileText(out + "/refl-1-pattern.csv");
    EXPECT_EQ(static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '\n')),
              d.patternValues.size() + 1);
    std::filesystem::remove_all(out);
  }
  std::filesystem::remove_all(dir);
}

TEST(ReflMode, ExportWritesTheEfficienciesFirstAndNumbersTheVariants) {
  const std::string out = temporaryFolder();
  std::string error;
  auto writer = results::ExportWriter::open(out, error);
  ASSERT_TRUE(writer);
  VariantOutputs<ReflProgram> exporter({&*writer, nullptr, pictures::Format::svg, nullptr});
  refl::ReflectorState record;
  // Two passes to the efficiency menu, the second with R0/lambda 20; the end.
  const auto run = dialogue::runScripted(
      refl::reflIdentity(),
      [&](dialogue::Session& session) { refl::runReflectorObserved(session, record, &exporter); },
      "\n\n\n\n\n\n\n2\n20\n\n\n\n\n\n\n3\n");
  ASSERT_EQ(run.status, 0) << run.transcript;
  for (const char* file : {"refl-1.json", "refl-1-feed.csv", "refl-1-aperture.csv", "refl-2.json",
                           "refl-2-feed.csv", "refl-2-aperture.csv"})
    EXPECT_TRUE(std::filesystem::exists(out + "/" + file)) << file;
  EXPECT_FALSE(std::filesystem::exists(out + "/refl-1-pattern.csv"));
  const results::Json second = parsed(fileText(out + "/refl-2.json"));
  EXPECT_EQ(second["inputs"]["r0_lambda"].get<float>(), 20);
  EXPECT_FALSE(second.contains("pattern") || second.contains("accurate"));
  const std::string aperture = fileText(out + "/refl-1-aperture.csv");
  EXPECT_EQ(aperture.substr(0, 19), "r,value\n0,1\n0.1,0.9");
  EXPECT_NE(aperture.find("\n0.90000004,"), std::string::npos) << "the screen's R/R0 as a float";
  // The feed file holds the 21 rows of the feed chart.
  const std::string feed = fileText(out + "/refl-1-feed.csv");
  EXPECT_EQ(std::count(feed.begin(), feed.end(), '\n'), 22);
  EXPECT_EQ(feed.substr(0, 20), "angle_deg,value\n0,1\n");
  EXPECT_NE(feed.find("\n5.944"), std::string::npos) << feed;
  std::filesystem::remove_all(out);
}

// A nearly uniform aperture (R0/F 0.1, kind 1, M 1: the edge field is 0.996
// of the centre's) seen at the smallest forced step, against 2 J1(u)/u with
// u = 2 pi (R0/lambda) sin(theta). The program's rules (an eleven-point
// radial sum, nearest 0.01 of the aperture table, a short Simpson sum for
// J0) and the slight taper move u by a few thousandths and the sidelobe by a
// few hundredths of a dB.
TEST(ReflMode, BeamFiguresOfANearlyUniformApertureFollowTheClosedForm) {
  const ReflRun run = runRefl(inputsOf({"r0_lambda=20", "r0_f=0.1", "m=1", "step=0.1"}));
  const auto uOf = [](double deg) {
    return 2 * std::numbers::pi * 20 * std::sin(deg * std::numbers::pi / 180);
  };
  ASSERT_TRUE(run.beam.halfPowerWidthDeg && run.beam.firstNullDeg && run.beam.firstSidelobeDeg);
  EXPECT_NEAR(uOf(*run.beam.halfPowerWidthDeg / 2), 1.6163, 0.01);
  EXPECT_NEAR(uOf(*run.beam.firstNullDeg), 3.8317, 0.01);
  EXPECT_NEAR(uOf(*run.beam.firstSidelobeDeg), 5.1356, 0.02);
  EXPECT_NEAR(*run.beam.firstSidelobeDb, -17.57, 0.05);
}

// The spill-over sum takes one interval fewer from R0/F 1.08 on: the screen
// jumps where the physics hardly moves, and the flags say so.
TEST(ReflMode, FlagsCatchTheSpillOverJump) {
  const ReflRun before = runRefl(inputsOf({"r0_f=1.07"}));
  const ReflRun after = runRefl(inputsOf({"r0_f=1.08"}));
  EXPECT_GT(after.result.spilloverFactor - before.result.spilloverFactor, 0.08f);
  EXPECT_LT(after.accurate.spillOver - before.accurate.spillOver, 0.01);
  for (const ReflRun* run : {&before, &after}) {
    ASSERT_FALSE(run->flags.empty());
    EXPECT_EQ(run->flags.front().rfind("spill-over: program", 0), 0u) << run->flags.front();
  }
}

// The pattern's range ends 1e-4 degrees after the first null: the lobe that
// follows is cut off, so neither figure has a sidelobe, and nothing about it
// is flagged.
TEST(ReflMode, SidelobeCutOffByTheRangeEndIsNoneAndNotFlagged) {
  const ReflRun run =
      runRefl(inputsOf({"r0_lambda=116.7", "r0_f=1.23", "blockage=0.0946", "feed=2", "m=14"}));
  for (const analysis::BeamFigures* beam : {&run.beam, &run.accurate.beam}) {
    EXPECT_TRUE(beam->firstNullDeg);
    EXPECT_FALSE(beam->firstSidelobeDeg || beam->firstSidelobeDb);
    EXPECT_TRUE(beam->sidelobeCutOff);
  }
  for (const std::string& flag : run.flags)
    EXPECT_EQ(flag.find("sidelobe"), std::string::npos) << flag;
}

// The program's function has steps where its radial sum changes its number
// of terms; the sidelobe's top sits at one (a dense scan finds -34.6569 dB at
// 0.20068 degrees), where Brent's parabolas stopped 0.0042 dB short.
TEST(ReflMode, SidelobeAtAStepOfTheProgramsFunction) {
  const ReflRun run =
      runRefl(inputsOf({"r0_lambda=284", "r0_f=0.944", "m=16.96", "step=0.0070422534"}));
  double best = 0.19;
  const auto f = [&run](double deg) {
    return std::fabs(refl::reflPatternAt(run.result, static_cast<float>(deg)));
  };
  for (int i = 0; i <= 20000; ++i) {
    const double deg = 0.19 + 0.02 * i / 20000;
    if (f(deg) > f(best)) best = deg;
  }
  ASSERT_TRUE(run.beam.firstSidelobeDeg && run.beam.firstSidelobeDb);
  EXPECT_NEAR(*run.beam.firstSidelobeDeg, best, 1e-4);
  EXPECT_NEAR(*run.beam.firstSidelobeDb, 20 * std::log10(f(best)), 1e-4);
  EXPECT_NEAR(*run.beam.firstSidelobeDb, -34.6569, 1e-4);
}

// At the chart's row 0.969 degrees the accurate value is that of the angle
// shown, 0.969, not of the float 0.96899998 (2.8e-4 apart at -98 dB).
// Reference: an independent evaluation with 30 digits.
TEST(ReflMode, AccuratePatternAtTheAngleTheChartShows) {
  const ReflRun run = runRefl(inputsOf({"r0_lambda=98.46", "r0_f=2.28", "m=2.368"}));
  std::size_t i = 0;
  while (i < run.result.pattern.size() && run.result.pattern[i].thetaDeg != 0.969f) ++i;
  ASSERT_LT(i, run.result.pattern.size());
  EXPECT_NEAR(run.accurate.patternValues[i], -1.33570433312e-5, 1.34e-5 * 1e-6);
}

}  // namespace
}  // namespace modes
