// The computations of REFL checked against the figures the program is known
// to give for its default inputs and for a few edge inputs, without the
// screen.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "chart/chart.h"
#include "refl/aperture_distribution.h"
#include "refl/efficiency.h"
#include "refl/feed_pattern.h"
#include "refl/mirror_parameters.h"
#include "refl/model/refl_model.h"
#include "refl/pattern_chart.h"
#include "refl/pattern_computation.h"
#include "refl/printed_report.h"
#include "refl/reflector.h"

namespace refl {
namespace {

// Geometry and feed table, as the data entry and the feed stage leave them.
ReflectorState withFeed(const ReflInputs& in) {
  ReflectorState s;
  startUp(s);
  InputAnswers answers(in);
  geometryStage(s, answers);
  feedStage(s, answers);
  return s;
}

// Everything up to the efficiency results.
ReflectorState computed(const ReflInputs& in) {
  ReflectorState s;
  startUp(s);
  InputAnswers answers(in);
  inputStages(s, answers);
  return s;
}

struct PatternPoint {
  float thetaDeg;
  float value;
  float db;
};

std::vector<PatternPoint> automaticRun(ReflectorState& s) {
  automaticPatternStep(s);
  roundPatternStep(s);
  const std::vector<float> angles =
      numeric::angleGrid(s.patternStep, patternEndAngle(s.radiusToWavelength));
  const PatternValues run = computePatternValues(s, angles);
  std::vector<PatternPoint> points;
  for (std::size_t i = 0; i < angles.size(); ++i)
    points.push_back({angles[i], run.values[i], numeric::decibelLevel(run.values[i])});
  return points;
}

TEST(StartUp, ConstantsAndTables) {
  ReflectorState s;
  startUpDialogue(s);
  EXPECT_EQ(s.pi, 3.14159274f);
  EXPECT_EQ(s.halfPi, 1.57079637f);
  EXPECT_EQ(s.degToRad, static_cast<float>(static_cast<long double>(s.pi) / 180));
  EXPECT_EQ(s.starLine, std::string(76, '*'));
  EXPECT_EQ(s.patternChartHeader.size(), 72u);
  EXPECT_EQ(s.feedTable[181], 1);
  EXPECT_EQ(s.feedTable[182], 0);
  EXPECT_EQ(s.simpsonWeights[1], 1);
  EXPECT_EQ(s.simpsonWeights[2], 4);
  EXPECT_EQ(s.simpsonWeights[3], 2);
  EXPECT_EQ(s.simpsonWeights[360], 4);
  EXPECT_EQ(s.simpsonWeights[361], 2);
}

TEST(MirrorGeometry, HalfAngleAndElectricalRadius) {
  const ReflectorState byDefault = withFeed({});
  EXPECT_NEAR(byDefault.halfAngleDeg, 66.0, 0.05);
  EXPECT_NEAR(withFeed({.radiusToFocus = 2}).halfAngleDeg, 90.0, 1e-4);
  EXPECT_NEAR(withFeed({.radiusToFocus = 0.1f}).halfAngleDeg, 5.72, 0.01);
  EXPECT_NEAR(withFeed({.radiusToFocus = 4}).halfAngleDeg, 126.87, 0.01);
  const ReflectorState large = withFeed({.radiusToWavelength = 500});
  EXPECT_EQ(large.electricalRadius, static_cast<float>(static_cast<long double>(large.pi) * 1000));
  EXPECT_EQ(withFeed({.blockageRatio = 0.5f}).blockageComplement, 0.5f);
}

TEST(FeedPattern, ExponentLimitFollowsTheHalfAngle) {
  EXPECT_EQ(feedExponentLimit(withFeed({})), 13);
  EXPECT_EQ(feedExponentLimit(withFeed({.radiusToFocus = 0.1f})), 1844);
  EXPECT_EQ(feedExponentLimit(withFeed({.radiusToFocus = 4})), 3);
}

TEST(FeedPattern, DefaultTableAndChart) {
  const ReflectorState s = withFeed({});
  EXPECT_NEAR(s.feedTableStep, 6.60, 0.005);
  EXPECT_EQ(s.feedTableCount, 19);
  EXPECT_LT(s.feedTable[19], 0.02f);
  EXPECT_GE(s.feedTable[18], 0.02f);
  EXPECT_EQ(s.feedTable[20], 0);
  // Entry 11 is the mirror edge: cos(psi0/2)^6.
  EXPECT_NEAR(s.feedTable[11], std::pow(std::cos(66.04 * std::numbers::pi / 360), 6), 1e-3);
  const float chartStep = feedChartStep(s);
  EXPECT_NEAR(chartStep, 5.94, 0.005);
  for (int row = 1; row <= 21; ++row) {
    const FeedChartRow r = feedChartRow(s, chartStep, row);
    EXPECT_EQ(r.atEdge, row == 12) << "row " << row;
  }
  EXPECT_NEAR(feedChartRow(s, chartStep, 12).thetaDeg, 65.4, 0.05);
}

TEST(FeedPattern, KindTwoStopsBeforeNinetyDegrees) {
  const ReflectorState s = withFeed({.radiusToFocus = 4, .feedKind = 2, .feedExponent = 1});
  EXPECT_NEAR(s.feedTableStep, 12.687, 0.001);
  EXPECT_EQ(s.feedTableCount, 8);
  EXPECT_NEAR(7 * s.feedTableStep, 88.8, 0.05);
  EXPECT_NEAR(s.feedTable[8], 0.02, 0.002);
  EXPECT_EQ(s.feedTable[9], 0);
  // The chart spans psi0 and the marker stands on its last row.
  const float chartStep = feedChartStep(s);
  EXPECT_FLOAT_EQ(chartStep, s.halfAngleDeg / 20);
  EXPECT_TRUE(feedChartRow(s, chartStep, 21).atEdge);
  EXPECT_FALSE(feedChartRow(s, chartStep, 20).atEdge);
}

TEST(FeedPattern, ExponentKeptAboveTheLimitEndsTheTableEarly) {
  const ReflectorState s = withFeed({.radiusToFocus = 4, .feedExponent = 1844});
  EXPECT_EQ(s.feedTableCount, 2);
  const float chartStep = feedChartStep(s);
  EXPECT_FLOAT_EQ(feedChartRow(s, chartStep, 1).chartValue, 1);
  EXPECT_NEAR(feedChartRow(s, chartStep, 2).chartValue, 0.5, 0.001);
  // The second entry is far below 0.02: every further row shows 0.000.
  for (int row = 3; row <= 21; ++row)
    EXPECT_LT(feedChartRow(s, chartStep, row).chartValue, 0.0005f) << row;
}

TEST(FeedPattern, NumericTableIsNormalisedAndAZeroTableIsNotScaled) {
  ReflectorState s = withFeed({});
  s.feedTableCount = 3;
  s.feedTable[1] = 2;
  s.feedTable[2] = 4;
  s.feedTable[3] = 1;
  normaliseNumericFeedTable(s, 4);
  EXPECT_EQ(s.feedTable[1], 0.5f);
  EXPECT_EQ(s.feedTable[2], 1);
  EXPECT_EQ(s.feedTable[3], 0.25f);
  s.feedTable[1] = s.feedTable[2] = s.feedTable[3] = 0;
  normaliseNumericFeedTable(s, 0);
  EXPECT_EQ(s.feedTable[2], 0);
}

TEST(ApertureDistribution, FeedAtInterpolatesAndFallsToZeroPastTheTable) {
  const ReflectorState s = withFeed({});
  const float step = s.feedTableStep;
  EXPECT_FLOAT_EQ(feedAt(s, 0), 1);
  EXPECT_FLOAT_EQ(feedAt(s, 2 * step), s.feedTable[3]);
  EXPECT_NEAR(feedAt(s, 2.5f * step), (s.feedTable[3] + s.feedTable[4]) / 2, 1e-6);
  EXPECT_NEAR(feedAt(s, 18.5f * step), s.feedTable[19] / 2, 1e-6);
  EXPECT_EQ(feedAt(s, 19.5f * step), 0);
}

TEST(ApertureDistribution, DefaultDistributionFallsFromTheCentre) {
  const ReflectorState s = computed({});
  EXPECT_EQ(s.apertureAmplitude[1], 1);
  for (int i = 2; i <= kApertureTableSize; ++i)
    EXPECT_LT(s.apertureAmplitude[i], s.apertureAmplitude[i - 1]) << i;
}

TEST(ApertureDistribution, FineAmplitudeIsTheParabolaOfTheNearestEntries) {
  ReflectorState s = computed({});
  for (int i = 1; i <= kApertureTableSize; ++i)
    EXPECT_NEAR(fineAmplitude(s, static_cast<float>(i - 1) * 0.1f), s.apertureAmplitude[i], 2e-6)
        << i;
  // A table that is a parabola in r is reproduced between the nodes; near
  // the centre and the edge the first and last three entries are used.
  for (int i = 1; i <= kApertureTableSize; ++i) {
    const double r = (i - 1) * 0.1;
    s.apertureAmplitude[i] = static_cast<float>(1 - 0.6 * r * r);
  }
  for (const float r : {0.03f, 0.14f, 0.47f, 0.86f, 0.99f})
    EXPECT_NEAR(fineAmplitude(s, r), 1 - 0.6 * r * r, 1e-5) << r;
  // A single peak at entry 6 (r = 0.5): r = 0.56 is nearest to entry 7, so
  // the parabola through entries 6-8 gives t q 50 = 0.28 (the parabola
  // through entries 5-7 would give 0.64).
  for (int i = 1; i <= kApertureTableSize; ++i) s.apertureAmplitude[i] = i == 6 ? 1.0f : 0.0f;
  EXPECT_NEAR(fineAmplitude(s, 0.56f), 0.28, 1e-5);
  EXPECT_NEAR(fineAmplitude(s, 0.44f), 0.28, 1e-5);
  EXPECT_NEAR(fineAmplitude(s, 0.12f), 0, 1e-6);  // entries 1-3 are all 0
}

TEST(Spillover, DefaultsIntegrateWithNineIntervalsPerHalfAngle) {
  ReflectorState s = withFeed({});
  // halfAngleDeg / feedTableStep lies just below 10 in the extended format.
  EXPECT_LT(static_cast<long double>(s.halfAngleDeg) / s.feedTableStep, 10.0L);
  EXPECT_FLOAT_EQ(spilloverIntegrationStep(s), s.halfAngleDeg / 9);
  computeSpillover(s);
  EXPECT_NEAR(s.spilloverFactor, 0.94, 0.005);
}

TEST(Spillover, NoFeedPowerBeyondTheEdgeGivesExactlyOne) {
  ReflectorState s = withFeed({});
  s.feedKind = 3;
  s.feedTableStep = 5;
  s.feedTableCount = 13;  // 0..60 degrees, psi0 is 66 degrees
  for (int i = 1; i <= 13; ++i) s.feedTable[i] = 1;
  clearFeedTableTail(s);
  computeSpillover(s);
  EXPECT_EQ(s.spilloverFactor, 1);
}

TEST(Spillover, TableStepWiderThanTheHalfAngleUsesOneInterval) {
  ReflectorState s = withFeed({.radiusToFocus = 0.1f});
  s.feedTableStep = 10;
  s.feedTableCount = 10;
  for (int i = 1; i <= 10; ++i) s.feedTable[i] = 1;
  clearFeedTableTail(s);
  EXPECT_EQ(spilloverIntegrationStep(s), s.halfAngleDeg);
  computeSpillover(s);
  EXPECT_GT(s.spilloverFactor, 0);
  EXPECT_LT(s.spilloverFactor, 0.1);
}

TEST(Efficiency, DefaultFigures) {
  const ReflectorState s = computed({});
  EXPECT_NEAR(s.apertureEfficiency, 0.86, 0.005);
  EXPECT_EQ(s.blockedEfficiency, s.apertureEfficiency);
  EXPECT_NEAR(s.spilloverFactor, 0.94, 0.005);
  EXPECT_NEAR(s.resultingEfficiency, 0.81, 0.005);
  EXPECT_NEAR(s.directivity, 3200, 50);
  EXPECT_NEAR(s.directivityDb, 35.0, 0.05);
  EXPECT_EQ(s.apertureFine[1], 0);
  EXPECT_EQ(s.apertureFine[101], s.apertureAmplitude[11]);
}

TEST(Efficiency, UniformDistributionAndBlockage) {
  ReflectorState s = withFeed({});
  s.spilloverFactor = 1;
  for (int i = 1; i <= kApertureTableSize; ++i) s.apertureAmplitude[i] = 1;
  computeEfficiency(s);
  EXPECT_NEAR(s.apertureEfficiency, 1.0, 5e-5);
  // The blocked numerator keeps the weights of the full grid and drops the
  // points below r = 0.5. The point r = 0.5 itself counts, with its table
  // weight 2: the sum is 113 where the integral gives 112.5, so the
  // efficiency is (113 / 112.5)^2 (1 - 0.25)^2 = 0.5675.
  s.blockageRatio = 0.5f;
  computeEfficiency(s);
  EXPECT_NEAR(s.apertureEfficiency, 1.0, 5e-5);
  EXPECT_NEAR(s.blockedEfficiency, 0.5675, 0.0002);
  EXPECT_EQ(s.resultingEfficiency, s.blockedEfficiency);
}

TEST(Efficiency, ZeroDistributionGivesTheGuardedValues) {
  ReflectorState s = withFeed({});
  s.spilloverFactor = 0.5f;
  for (int i = 1; i <= kApertureTableSize; ++i) s.apertureAmplitude[i] = 0;
  computeEfficiency(s);
  EXPECT_EQ(s.apertureEfficiency, 0);
  EXPECT_EQ(s.blockedEfficiency, 1);
  EXPECT_EQ(s.resultingEfficiency, 0.5f);
}

TEST(Bessel, IntegralIsHalfPiTimesJ0) {
  ReflectorState s;
  startUp(s);
  EXPECT_FLOAT_EQ(besselIntegral(s, 0), s.halfPi);
  for (const float x : {0.5f, 2.4048f, 5.0f, 8.0f, 11.0f})
    EXPECT_NEAR(besselIntegral(s, x) / s.halfPi, std::cyl_bessel_j(0.0, x), 2e-4) << x;
}

TEST(PatternStep, AutomaticAndForcedSteps) {
  struct Case {
    float radiusToWavelength, automatic, lower, upper;
  };
  for (const Case c : {Case{10, 0.5f, 0.2f, 1}, Case{1.5f, 3.333f, 1, 5},
                       Case{500, 0.01f, 0.004f, 0.02f}, Case{0.5f, 5, 1, 5}}) {
    ReflectorState s;
    startUp(s);
    s.radiusToWavelength = c.radiusToWavelength;
    const ForcedStepBounds bounds = forcedStepBounds(s);
    EXPECT_FLOAT_EQ(bounds.lower, c.lower) << c.radiusToWavelength;
    EXPECT_FLOAT_EQ(bounds.upper, c.upper) << c.radiusToWavelength;
    automaticPatternStep(s);
    roundPatternStep(s);
    EXPECT_FLOAT_EQ(s.patternStep, c.automatic) << c.radiusToWavelength;
  }
  ReflectorState s;
  startUp(s);
  s.patternStep = 0.2346f;
  roundPatternStep(s);
  EXPECT_FLOAT_EQ(s.patternStep, 0.235f);
}

TEST(PatternRun, PointCountsOfTheAutomaticStep) {
  struct Case {
    float radiusToWavelength;
    std::size_t points;
  };
  for (const Case c : {Case{10, 21}, Case{500, 20}, Case{0.5f, 19}, Case{3, 20}}) {
    ReflectorState s = computed({.radiusToWavelength = c.radiusToWavelength});
    EXPECT_EQ(automaticRun(s).size(), c.points) << c.radiusToWavelength;
  }
}

TEST(PatternRun, DefaultPatternShape) {
  ReflectorState s = computed({});
  const std::vector<PatternPoint> points = automaticRun(s);
  ASSERT_EQ(points.size(), 21u);
  EXPECT_EQ(points[0].thetaDeg, 0);
  EXPECT_EQ(points[0].value, 1);
  EXPECT_EQ(points[0].db, 0);
  // About -3 dB near 1.7 degrees: between the points at 1.5 and 2.
  EXPECT_GT(points[3].db, -3);
  EXPECT_LT(points[4].db, -3);
  // The zero crossing lies between 4 and 4.5 degrees.
  EXPECT_GT(points[8].value, 0);
  EXPECT_LT(points[9].value, 0);
  // The first sidelobe: about -0.04 (-28 dB) near 5.5 degrees.
  EXPECT_NEAR(points[11].value, -0.04, 0.01);
  EXPECT_NEAR(points[11].db, -28, 1.5);
  EXPECT_LT(points[11].value, points[10].value);
  EXPECT_LT(points[11].value, points[12].value);
  EXPECT_FLOAT_EQ(points[20].thetaDeg, 10);
}

TEST(PatternRun, RecallShowsTheStoredValuesOnTheSameGrid) {
  ReflectorState s = computed({});
  const std::vector<PatternPoint> first = automaticRun(s);
  for (int i = 1; i <= kApertureTableSize; ++i) s.apertureAmplitude[i] = 0;  // not read
  const std::vector<PatternPoint> again = automaticRun(s);
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].thetaDeg, first[i].thetaDeg);
    EXPECT_EQ(again[i].value, first[i].value);
  }
}

TEST(PatternRun, TableGrowsPastFiftyOnePoints) {
  ReflectorState s = computed({.radiusToWavelength = 1.2f});
  s.patternStep = 1;
  const std::vector<float> angles =
      numeric::angleGrid(s.patternStep, patternEndAngle(s.radiusToWavelength));
  EXPECT_EQ(angles.size(), 84u);
  EXPECT_EQ(computePatternValues(s, angles).values.size(), 84u);
}

TEST(PatternRun, BlockageUsesTheAnnulus) {
  ReflectorState s = computed({.blockageRatio = 0.5f});
  // At theta = 0 the raw value is the integral of A R (pi/2) over 0.5..1.
  const float axis = patternRawValue(s, 0);
  long double expected = 0;
  for (int i = 51; i <= 101; ++i) {
    const long double r = (i - 1) * 0.01L;
    const long double w = (i == 51 || i == 101) ? 1 : ((i - 51) % 2 ? 4 : 2);
    expected += w * s.apertureFine[i] * r;
  }
  expected *= 0.01L / 3 * (std::numbers::pi / 2);
  EXPECT_NEAR(axis, static_cast<double>(expected), 2e-3);
}

}  // namespace
}  // namespace refl
