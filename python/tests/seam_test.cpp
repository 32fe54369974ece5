// The seam under the Python module, in C++ so that the sanitizers see it:
// sweeps over listed values, the points refused, the angles the pattern
// functions take, and a sweep stopped between runs.
#include "python/seam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using seam::Program;
using seam::Setting;

std::vector<std::string> jsonOf(Program program, const std::vector<Setting>& settings) {
  const auto points = seam::pointsOf(program, settings);
  const auto runs = seam::runAll(*points, 3, [] { return false; });
  EXPECT_TRUE(runs);
  std::vector<std::string> texts;
  for (const auto& run : *runs) texts.push_back(seam::jsonText(*run));
  return texts;
}

std::string refusal(Program program, const std::vector<Setting>& settings) {
  try {
    seam::pointsOf(program, settings);
  } catch (const seam::BadInput& refused) {
    return refused.what();
  }
  return "";
}

TEST(Seam, ListedValuesSweepAsComputeModesRangeInTheSameOrder) {
  // A range beside a list is expanded to compute mode's values; the last
  // setting varies fastest whichever kind it is.
  const std::vector<std::string> ranged =
      jsonOf(Program::refl, {{"r0_lambda", {"4:6:2"}, false}, {"r0_f", {"0.5:0.7:0.1"}, false}});
  const std::vector<std::string> listed =
      jsonOf(Program::refl, {{"r0_lambda", {"4", "6"}, true}, {"r0_f", {"0.5:0.7:0.1"}, false}});
  ASSERT_EQ(ranged.size(), 6u);
  EXPECT_EQ(listed, ranged);
  const std::vector<std::string> single =
      jsonOf(Program::refl, {{"r0_lambda", {"6"}, false}, {"r0_f", {"0.6"}, false}});
  EXPECT_EQ(listed[4], single.front());
}

TEST(Seam, APointIsRefusedWithComputeModesMessageForIt) {
  // m above the limit at every point; at some points only, those are runs
  // with their errors.
  EXPECT_EQ(refusal(Program::refl, {{"r0_f", {"2", "3"}, true}, {"m", {"10"}, false}}),
            "refl: --set m=10: above the limit of the geometry at r0_f=2; m is a number from 1 "
            "to 7 at r0_f=2");
  EXPECT_EQ(refusal(Program::rect, {{"e.size", {"10", "600"}, true}}),
            "rect: --set e.size=600: out of bounds; e.size is a number from 0.1 to 500");
  // Too many runs are refused before a point is formed.
  const std::vector<std::string> many(1001, "1");
  EXPECT_NE(refusal(Program::refl, {{"r0_lambda", many, true}, {"r0_f", many, true}})
                .find("more than 1000000"),
            std::string::npos);
}

TEST(Seam, APointOutOfItsGeometrysBoundsIsARunWithItsErrorAndNoFigures) {
  const auto points =
      seam::pointsOf(Program::refl, {{"r0_f", {"0.5", "2"}, true}, {"m", {"10"}, false}});
  const auto runs = seam::runAll(*points, 2, [] { return false; });
  ASSERT_TRUE(runs);
  ASSERT_EQ(runs->size(), 2u);
  EXPECT_EQ(seam::jsonText(*runs->front()).find("\"error\""), std::string::npos);
  const std::string failed = seam::jsonText(*runs->back());
  EXPECT_NE(failed.find("\"error\":\"--set m=10: above the limit"), std::string::npos) << failed;
  EXPECT_EQ(failed.find("spill_over"), std::string::npos) << failed;
  EXPECT_THROW(seam::patternAt(*runs->back(), 0, {1}), std::invalid_argument);
}

TEST(Seam, ThePatternsTakeTheAnglesTheirFunctionsAreDefinedFor) {
  const auto refl = seam::runOne(Program::refl, {});
  const auto rect = seam::runOne(Program::rect, {{"h.phase", {"90"}, false}});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float theta : {-0.5f, 180.5f, nan})
    EXPECT_THROW(seam::patternAt(*refl, 0, {theta}), std::invalid_argument) << theta;
  for (const float theta : {-180.5f, 180.5f, nan})
    EXPECT_THROW(seam::patternAt(*rect, 'h', {theta}), std::invalid_argument) << theta;
  EXPECT_THROW(seam::patternAt(*refl, 'e', {1}), std::invalid_argument);
  EXPECT_THROW(seam::patternAt(*rect, 0, {1}), std::invalid_argument);
  EXPECT_THROW(seam::accuratePatternAt(*rect, 'x', {1}), std::invalid_argument);
  // The whole domain evaluates, and at a chart angle gives the chart's value.
  for (const float theta : {0.0f, 90.0f, 179.9f, 180.0f})
    EXPECT_TRUE(std::isfinite(seam::patternAt(*refl, 0, {theta}).front())) << theta;
  for (const float theta : {-180.0f, -3.0f, 180.0f})
    EXPECT_TRUE(std::isfinite(seam::patternAt(*rect, 'e', {theta}).front())) << theta;
  const auto& chart = std::get<modes::ReflRun>(refl->record).result.pattern;
  EXPECT_EQ(seam::patternAt(*refl, 0, {chart[3].thetaDeg}).front(), chart[3].value);
}

TEST(Seam, ASweepToldToStopEndsBetweenRunsWithNothing) {
  const auto points = seam::pointsOf(Program::rect, {{"e.size", {"1:400:1"}, false}});
  int asked = 0;
  EXPECT_FALSE(seam::runAll(*points, 2, [&asked] { return ++asked == 2; }));
  EXPECT_EQ(asked, 2);
}

}  // namespace
