// The computations of RECT against the figures its description states:
// the start-up tables, the distributions, the efficiencies, the step
// choice and the pattern values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogue/text/using_format.h"
#include "numeric/numeric.h"
#include "rect/distributions.h"
#include "rect/efficiencies.h"
#include "rect/model/aperture_state.h"
#include "rect/pattern_chart.h"
#include "rect/pattern_computation.h"
#include "rect/rect_program.h"

namespace rect {
namespace {

std::string threeDecimals(float value) { return dialogue::usingFormat("##.###", {value}); }

TEST(StartUp, SimpsonWeightsConstantsAndHeader) {
  ApertureState state;
  startUpDialogue(state);
  const auto& w = state.simpsonWeights;
  EXPECT_EQ(w[0], 0.033333335f);
  EXPECT_EQ(w[10], 0.033333335f);
  for (int i = 1; i <= 9; ++i)
    EXPECT_EQ(w[i], i % 2 == 1 ? 4.0f / 30 : 2.0f / 30) << "entry " << i + 1;
  Extended sum = 0;
  for (float x : w) sum += x;
  EXPECT_NEAR(static_cast<double>(sum), 1.0, 1e-6);

  EXPECT_EQ(state.pi, 3.14159274f);
  EXPECT_EQ(state.degToRad, static_cast<float>(wide(state.pi) / 180));
  EXPECT_EQ(state.starLine, std::string(75, '*'));
  // "0" of the scale in column 21, the point of "0.5" in 41, "1" in 61.
  ASSERT_EQ(state.patternChartHeader.size(), 63u);
  EXPECT_EQ(state.patternChartHeader[20], '0');
  EXPECT_EQ(state.patternChartHeader[40], '.');
  EXPECT_EQ(state.patternChartHeader[60], '1');

  EXPECT_EQ(state.ePlane.sizeToWavelength, 10);
  EXPECT_EQ(state.hPlane.patternStep, 0.5f);
  EXPECT_EQ(state.ePlane.distributionTable,
            (std::array<float, 11>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

struct AnalyticCase {
  const char* name;
  float kind, pedestal, exponent;
  float centre;      // entry 1, R = 0
  const char* half;  // entry 6, R = 0.5, to three decimals
  float edge;        // entry 11, R = 1
};

TEST(DistributionTable, AnalyticKinds) {
  const AnalyticCase cases[] = {
      {"kind 1, DELTA 1: uniform whatever M", 1, 1, 3.7f, 1, " 1.000", 1},
      {"kind 1, DELTA 0, M 1: linear taper", 1, 0, 1, 1, " 0.500", 0},
      {"kind 2, DELTA 0, M 2: cos^2", 2, 0, 2, 1, " 0.500", 0},
      {"kind 2 with a non-integer M ends at DELTA", 2, 0.3f, 2.5f, 1, " 0.594", 0.3f},
      {"1.7 is kind 2", 1.7f, 0, 2, 1, " 0.500", 0},
  };
  for (const AnalyticCase& c : cases) {
    PlaneSet plane;
    plane.distributionKind = c.kind;
    plane.pedestal = c.pedestal;
    plane.distributionExponent = c.exponent;
    buildDistributionTable(plane);
    EXPECT_EQ(plane.distributionTable[0], c.centre) << c.name;
    EXPECT_EQ(threeDecimals(plane.distributionTable[5]), c.half) << c.name;
    EXPECT_EQ(plane.distributionTable[10], c.edge) << c.name;
  }
}

TEST(DistributionTable, EnteredTablesAndBars) {
  ApertureState state;
  startUpDialogue(state);
  PlaneSet ramp;
  for (int i = 0; i < 11; ++i) ramp.distributionTable[i] = static_cast<float>(i);
  normaliseDistributionTable(ramp);
  for (int i = 0; i < 11; ++i) {
    EXPECT_NEAR(ramp.distributionTable[i], i / 10.0, 1e-7);
    EXPECT_EQ(amplitudeBar(state, ramp.distributionTable[i]), std::string(2 * i + 1, '*'));
  }
  EXPECT_EQ(ramp.distributionTable[10], 1);

  PlaneSet zeros;
  zeros.distributionTable.fill(0);
  normaliseDistributionTable(zeros);
  for (float f : zeros.distributionTable) EXPECT_EQ(f, 0);
  EXPECT_EQ(amplitudeBar(state, 0), "*");
  EXPECT_EQ(amplitudeBar(state, 0.5f), std::string(11, '*'));
}

struct EfficiencyCase {
  const char* name;
  float eDegrees, hDegrees;
  bool eCosSquared, hZeros;
  double aperture, inPhase, tolerance;
};

TEST(Efficiencies, StatedFigures) {
  const EfficiencyCase cases[] = {
      {"defaults", 0, 0, false, false, 1, 1, 1e-6},
      {"cos^2 in E, uniform H", 0, 0, true, false, 2.0 / 3, 2.0 / 3, 1e-3},
      {"90 degrees in E", 90, 0, false, false, 0.8, 1, 5e-3},
      {"90 degrees in both", 90, 90, false, false, 0.64, 1, 5e-3},
      {"a table of zeros", 0, 0, false, true, 0, 0, 0},
  };
  for (const EfficiencyCase& c : cases) {
    ApertureState state;
    startUp(state);
    state.ePlane.edgePhaseError = c.eDegrees * state.degToRad;
    state.hPlane.edgePhaseError = c.hDegrees * state.degToRad;
    if (c.eCosSquared) {
      state.ePlane.distributionKind = 2;
      state.ePlane.pedestal = 0;
      state.ePlane.distributionExponent = 2;
      buildDistributionTable(state.ePlane);
    }
    if (c.hZeros) state.hPlane.distributionTable.fill(0);
    computeEfficiencyValues(state);
    EXPECT_NEAR(state.apertureEfficiency, c.aperture, c.tolerance) << c.name;
    EXPECT_NEAR(state.inPhaseEfficiency, c.inPhase, c.tolerance) << c.name;
  }
}

TEST(PatternSteps, ForcedRanges) {
  struct Case {
    float size;
    const char* shown;
  } cases[] = {{10, "0.60 1.20"}, {2, "2.70 4.50"}, {400, "0.01 0.02"}, {0.1f, "2.70 4.50"}};
  for (const Case& c : cases) {
    const ForcedStepBounds bounds = forcedStepBounds(c.size);
    EXPECT_EQ(dialogue::usingFormat("#.## #.##", {bounds.lower, bounds.upper}), c.shown) << c.size;
  }
  EXPECT_EQ(roundedStep(0.604f), 0.6f);
  EXPECT_EQ(roundedStep(0.605f), 0.61f);
  EXPECT_EQ(roundedStep(100), 4.5f);
}

// The un-normalised pass of one plane, without a screen.
PlanePattern computed(float size, float step, float edgeDegrees = 0) {
  ApertureState state;
  startUp(state);
  state.ePlane.sizeToWavelength = size;
  state.ePlane.patternStep = roundedStep(step);
  state.ePlane.edgePhaseError = static_cast<float>(wide(edgeDegrees) * state.degToRad);
  return computePlanePattern(state, state.ePlane);
}

TEST(Pattern, PointCountsOfTheStepChoices) {
  struct Case {
    float size, step, maxAngle;
    std::size_t points;
  } cases[] = {
      {10, 10.0f / 10, 20, 21},   // automatic: step 1, 0 to 20 degrees
      {0.1f, 10 / 0.1f, 90, 21},  // automatic step 100 limited to 4.5
      {10, 0.6f, 20, 34},         // the smallest forced step: 0 to 19.8
      {400, 0.01f, 0.5f, 51},     // 6/400 taken down to 0.01
  };
  for (const Case& c : cases) {
    const PlanePattern pattern = computed(c.size, c.step);
    EXPECT_EQ(pattern.patternEnd, c.maxAngle) << c.size;
    EXPECT_EQ(pattern.values.size(), c.points) << c.size;
  }
}

TEST(Pattern, UniformApertureChangesSignBetweenFiveAndSixDegrees) {
  const PlanePattern pattern = computed(10, 1);
  const auto& e = pattern.values;
  EXPECT_NEAR(e[0], 1, 1e-6);
  EXPECT_EQ(pattern.maximum, e[0]);
  for (int i = 0; i <= 5; ++i) EXPECT_GT(e[i], 0) << i << " degrees";
  for (int i = 6; i <= 11; ++i) EXPECT_LT(e[i], 0) << i << " degrees";
  EXPECT_GT(e[12], 0);
  // The first null of sin(u)/u, with the element factor (1 + cos)/2.
  EXPECT_NEAR(e[6], -0.0430, 5e-4);
}

TEST(Pattern, PhaseErrorOf360DegreesMovesTheMaximumOffAxis) {
  const PlanePattern pattern = computed(10, 1, 360);
  const auto& e = pattern.values;
  const auto largest = std::max_element(
      e.begin(), e.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
  EXPECT_NEAR(e[0], 0.30, 0.01);
  EXPECT_EQ(largest - e.begin(), 12);
  EXPECT_NEAR(pattern.maximum, 0.41, 0.01);
  EXPECT_EQ(pattern.maximum, std::fabs(*largest));
  EXPECT_NEAR(e[0] / pattern.maximum, 0.72, 0.01);
}

TEST(PatternChart, BarColumnsAndLevels) {
  struct Case {
    float magnitude;
    int column;
  } cases[] = {{0, 21},       {0.012f, 21}, {0.0125f, 22}, {0.037f, 22},
               {0.0376f, 23}, {-0.5f, 41},  {1, 61}};
  for (const Case& c : cases) EXPECT_EQ(barColumn(c.magnitude), c.column) << c.magnitude;
  EXPECT_EQ(numeric::decibelLevel(0.001f), -60);
  EXPECT_EQ(numeric::decibelLevel(0), -60);
  EXPECT_EQ(numeric::decibelLevel(1), 0);
  EXPECT_EQ(dialogue::usingFormat("###.#", {numeric::decibelLevel(0.5f)}), " -6.0");
}

}  // namespace
}  // namespace rect
