#include "analysis/beam_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "analysis/accurate_rect.h"
#include "analysis/accurate_refl.h"

namespace analysis {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The angle, in degrees, where k sin(theta) = u.
double angleOf(double u, double k) { return std::asin(u / k) / kDegree; }

double airy(double u) { return u == 0 ? 1 : 2 * std::cyl_bessel_j(1.0, u) / u; }
double sinc(double u) { return u == 0 ? 1 : std::sin(u) / u; }

std::vector<double> chart(double endDeg, int steps) {
  std::vector<double> angles;
  for (int i = 0; i <= steps; ++i) angles.push_back(endDeg * i / steps);
  return angles;
}

struct ClosedForm {
  const char* name;
  double (*f)(double);
  double halfPowerU, nullU, lobeU, lobeDb;
};

// Uniform circular aperture and uniform line source, as patterns of the angle.
const ClosedForm kClosedForms[] = {
    {"circular", airy, 1.6163, 3.8317, 5.1356, -17.57},
    {"line", sinc, 1.3916, std::numbers::pi, 4.4934, -13.26},
};

TEST(BeamFigures, ClosedFormsOfUniformApertures) {
  for (const auto& form : kClosedForms) {
    SCOPED_TRACE(form.name);
    const double k = 2 * std::numbers::pi * 10;
    const auto figures = findBeamFigures(
        [&](double deg) { return form.f(k * std::sin(deg * kDegree)); }, 10, 0.5 / 8);
    ASSERT_TRUE(figures.halfPowerWidthDeg && figures.firstNullDeg && figures.firstSidelobeDeg);
    // The closed forms' u are given to 5 digits.
    EXPECT_NEAR(*figures.halfPowerWidthDeg, 2 * angleOf(form.halfPowerU, k), 2e-4);
    EXPECT_NEAR(*figures.firstNullDeg, angleOf(form.nullU, k), 2e-4);
    EXPECT_NEAR(*figures.firstSidelobeDeg, angleOf(form.lobeU, k), 2e-4);
    EXPECT_NEAR(*figures.firstSidelobeDb, form.lobeDb, 0.005);
  }
}

TEST(BeamFigures, NullsAreExactRootsAndSidelobeEndsAtTheSecondNull) {
  // sin(u)/u with u = 10 theta: nulls at pi/10, 2 pi/10 (degrees).
  const auto figures = findBeamFigures([](double deg) { return sinc(10 * deg); }, 1.0, 0.01);
  EXPECT_NEAR(*figures.firstNullDeg, std::numbers::pi / 10, 1e-9);
  EXPECT_NEAR(*figures.firstSidelobeDeg, 0.44934094579, 1e-7);
}

// |sin(u)/u| + 0.01 never reaches zero: the first minimum is the filled-in
// null near pi and its level, the sidelobe lies between it and the next.
TEST(BeamFigures, FilledInMinimumIsAMinimumButNoNull) {
  const auto filled =
      findBeamFigures([](double deg) { return std::fabs(sinc(deg)) + 0.01; }, 10, 0.1);
  EXPECT_FALSE(filled.firstNullDeg);
  ASSERT_TRUE(filled.firstMinimumDeg && filled.firstMinimumDb && filled.firstSidelobeDb);
  EXPECT_NEAR(*filled.firstMinimumDeg, std::numbers::pi, 1e-6);
  EXPECT_NEAR(*filled.firstMinimumDb, -40, 1e-5);
  EXPECT_NEAR(*filled.firstSidelobeDb, 20 * std::log10(0.2172336282 + 0.01), 1e-6);
}

// A pattern of known nulls z (degrees, ascending) times a smooth envelope:
// f = prod(1 - x / z) exp(-x), its main lobe the largest. Its figures, found by brute force on a
// fine grid with golden-section refinement, are the reference.
struct Known {
  std::vector<double> zeros;
  double f(double x) const {
    double v = std::exp(-x);
    for (double z : zeros) v *= 1 - x / z;
    return v;
  }
  // The largest |f| on [a, b], by a dense scan and golden sections.
  std::pair<double, double> peak(double a, double b) const {
    double best = a;
    for (int i = 0; i <= 20000; ++i) {
      const double x = a + (b - a) * i / 20000;
      if (std::fabs(f(x)) > std::fabs(f(best))) best = x;
    }
    double lo = std::max(a, best - (b - a) / 20000), hi = std::min(b, best + (b - a) / 20000);
    for (int i = 0; i < 200; ++i) {
      const double m1 = lo + (hi - lo) * 0.381966, m2 = hi - (hi - lo) * 0.381966;
      (std::fabs(f(m1)) < std::fabs(f(m2)) ? lo : hi) =
          std::fabs(f(m1)) < std::fabs(f(m2)) ? m1 : m2;
    }
    return {0.5 * (lo + hi), std::fabs(f(0.5 * (lo + hi)))};
  }
};

std::vector<double> rowsOf(double end, int count) {
  std::vector<double> rows;
  for (int i = 0; i <= count; ++i) rows.push_back(end * i / count);
  return rows;
}

BeamFigures onRows(const std::function<double(double)>& f, double end, int rows,
                   const BeamSearch& search) {
  const auto angles = rowsOf(end, rows);
  std::vector<double> values;
  for (double a : angles) values.push_back(f(a));
  return findBeamFiguresOnRows(f, angles, values, search);
}

// Nulls at any spacing down to a millionth of the lobe, found whatever the
// chart's rows: the first two nulls, the lobe between them, from random
// layouts of close pairs.
TEST(BeamFigures, EveryNullIsFoundWhereverTheRowsFall) {
  std::uint32_t seed = 12345;
  auto uniform = [&seed] {  // a small linear congruential generator, fixed seed
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int trial = 0; trial < 200; ++trial) {
    Known known;
    double z = 1 + uniform();
    for (int i = 0; i < 4; ++i) {
      known.zeros.push_back(z);
      // Every other gap is a close pair, down to 1e-6 of the lobe.
      z += i % 2 == 0 ? std::pow(10.0, -6 * uniform()) : 1 + uniform();
    }
    SCOPED_TRACE(::testing::Message()
                 << "trial " << trial << ": " << known.zeros[0] << " " << known.zeros[1]);
    const auto f = [&known](double x) { return known.f(x); };
    BeamSearch search;
    search.lobeWidthDeg = 1;
    // Every other trial with a bound on |f''| (a dense scan's, a fifth
    // more): the stretches it lets pass unsplit hide none of the nulls.
    if (trial % 2 == 1) {
      for (int i = 1; i < 8000; ++i) {
        const double x = i * 1e-3,
                     curvature = std::fabs(f(x + 1e-3) - 2 * f(x) + f(x - 1e-3)) / 1e-6;
        search.curvatureBound = std::max(search.curvatureBound, 1.2 * curvature);
      }
    }
    const int rows = 3 + trial % 40;
    const auto beam = onRows(f, 8, rows, search);
    const auto [lobeAngle, lobeValue] = known.peak(known.zeros[0], known.zeros[1]);
    const bool touching = lobeValue <= kZeroLevel;  // the pair is one null at the lobe's top
    ASSERT_TRUE(beam.firstNullDeg && beam.firstMinimumDeg);
    EXPECT_EQ(*beam.firstMinimumDeg, *beam.firstNullDeg);
    EXPECT_FALSE(beam.firstMinimumDb);
    if (touching) {
      EXPECT_NEAR(*beam.firstNullDeg, lobeAngle, 1e-5 + known.zeros[1] - known.zeros[0]);
      continue;
    }
    EXPECT_NEAR(*beam.firstNullDeg, known.zeros[0], 1e-9);
    ASSERT_TRUE(beam.firstSidelobeDeg && beam.firstSidelobeDb);
    EXPECT_NEAR(*beam.firstSidelobeDeg, lobeAngle, 1e-5 * (known.zeros[1] - known.zeros[0]) + 1e-7);
    EXPECT_NEAR(*beam.firstSidelobeDb, 20 * std::log10(lobeValue), 1e-6);
  }
}

TEST(BeamFigures, TouchingNullsZeroStretchesAndJumps) {
  BeamSearch search;
  search.lobeWidthDeg = 2;
  struct Case {
    const char* name;
    std::function<double(double)> f;
    double null;
    // Negative exactly where f is 0: the stretch's edges are found on it.
    std::function<double(double)> zeroMargin = {};
  };
  const Case cases[] = {
      // (x - 2.3)^2 touches zero: a minimum that reaches zero is a null.
      {"touching", [](double x) { return std::pow(x - 2.3, 2) * std::exp(-x) / 5.29; }, 2.3},
      // Exactly 0 from 2 to 2.5, as a single-precision sum below its
      // negligible level is: one null at the middle of the stretch.
      {"zero stretch",
       [](double x) { return x < 2 ? 1 - x / 2 : (x > 2.5 ? (x - 2.5) * (4 - x) / 4 : 0.0); },
       2.25},
      {"zero stretch with its margin",
       [](double x) { return x < 2 ? 1 - x / 2 : (x > 2.5 ? (x - 2.5) * (4 - x) / 4 : 0.0); }, 2.25,
       [](double x) { return std::max(2 - x, x - 2.5); }},
      // A jump across zero at the level 0.5 (the window 1.2 to 1.3) is no
      // null; the real null follows at 3.
      {"jump",
       [](double x) { return (x > 1.2 && x < 1.3 ? -1 : 1) * (1 - x / 3) * std::exp(-x / 9); },
       3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    search.zeroMargin = c.zeroMargin;
    for (int rows : {4, 7, 50}) {
      const auto beam = onRows(c.f, 5, rows, search);
      ASSERT_TRUE(beam.firstNullDeg);
      EXPECT_NEAR(*beam.firstNullDeg, c.null, 1e-6) << rows;
    }
  }
}

TEST(BeamFigures, RangeEndsBeforeTheNullOrTheHalfPower) {
  const auto noNull = findBeamFigures([](double deg) { return sinc(deg); }, 2.5, 0.05);
  EXPECT_NEAR(*noNull.halfPowerWidthDeg, 2 * 1.39155737, 1e-7);
  EXPECT_FALSE(noNull.firstNullDeg || noNull.firstMinimumDeg || noNull.firstSidelobeDb);
  EXPECT_FALSE(noNull.sidelobeCutOff);
  const auto nothing = findBeamFigures([](double deg) { return sinc(deg); }, 1.0, 0.05);
  EXPECT_FALSE(nothing.halfPowerWidthDeg);
  // The lobe after the null still rises at the end: cut off, no sidelobe.
  const auto cut = findBeamFigures([](double deg) { return sinc(deg); }, 4.0, 0.05);
  EXPECT_NEAR(*cut.firstNullDeg, std::numbers::pi, 1e-9);
  EXPECT_FALSE(cut.firstSidelobeDeg || cut.firstSidelobeDb);
  EXPECT_TRUE(cut.sidelobeCutOff);
  // Past its top, falling at the end: a sidelobe, though no second null.
  const auto past = findBeamFigures([](double deg) { return sinc(deg); }, 5.0, 0.05);
  EXPECT_NEAR(*past.firstSidelobeDeg, 4.49340945790906, 1e-7);
  EXPECT_FALSE(past.sidelobeCutOff);
  // Nothing at all from a zero pattern.
  const auto zero = findBeamFigures([](double) { return 0.0; }, 4.0, 0.05);
  EXPECT_FALSE(zero.halfPowerWidthDeg || zero.firstNullDeg || zero.firstMinimumDeg);
}

// A single-precision pattern with steps, as the program's sums are: the
// largest value sits at a step, where Brent's parabolas miss it.
TEST(BeamFigures, MaximumAtAStepOfAFunctionWithSteps) {
  // sin(u)/u, its lobe past pi raised by 1 % from 4.5 (past its top) to 4.7.
  const auto f = [](double deg) {
    const double v = sinc(deg) * (std::fabs(deg - 4.6) < 0.1 ? 1.01 : 1.0);
    return static_cast<double>(static_cast<float>(v));
  };
  BeamSearch search;
  search.steps = true;
  search.lobeWidthDeg = std::numbers::pi;
  search.angleTolerance = 1e-7;
  // Also with the sections stopping at the float's rounding noise: the
  // step's top is not taken for noise, though the angle is then known only
  // to where the values agree to that noise (1.5e-4 here).
  for (const double noise : {0.0, 0x1p-20}) {
    SCOPED_TRACE(noise);
    search.noiseLevel = noise;
    const auto beam = onRows(f, 10, 12, search);
    ASSERT_TRUE(beam.firstSidelobeDb);
    EXPECT_NEAR(*beam.firstSidelobeDeg, 4.5, noise > 0 ? 1e-4 : 1e-5);
    EXPECT_NEAR(*beam.firstSidelobeDb, 20 * std::log10(1.01 * std::fabs(sinc(4.5))), 1e-5);
    EXPECT_NEAR(*beam.firstNullDeg, std::numbers::pi, 1e-6);
  }
}

TEST(BeamFigures, MainLobeOffTheAxis) {
  // Uniform plane, L/lambda 10, 360 degrees at the edge: the axis is below the
  // maximum near 12 degrees; the half power is past the maximum.
  RectPlaneInputs in;
  in.edgePhaseRad = 2 * std::numbers::pi;
  in.chartAnglesDeg = chart(20, 20);
  const auto plane = accurateRectPlane(in);
  EXPECT_NEAR(plane.patternValues[0], 0.72, 0.02);
  ASSERT_TRUE(plane.beam.halfPowerWidthDeg);
  EXPECT_GT(*plane.beam.halfPowerWidthDeg / 2, 12.0);
  EXPECT_FALSE(plane.beam.firstNullDeg);  // the phase error fills the minima
}

TEST(BeamFigures, AccurateNearlyUniformAperturesFollowTheClosedForms) {
  // REFL: R0/F 0.1 and M 1 give a field within 0.6 % of uniform; (1 + cos)/2
  // moves the levels by under 0.01 dB at these small angles.
  ReflInputs refl;
  refl.radiusToFocus = 0.1f;
  refl.exponent = 1;
  refl.chartAnglesDeg = chart(10, 20);
  const auto reflector = accurateRefl(refl);
  const double k = 2 * std::numbers::pi * 10;
  EXPECT_NEAR(*reflector.beam.halfPowerWidthDeg, 2 * angleOf(1.6163, k), 0.01);
  EXPECT_NEAR(*reflector.beam.firstNullDeg, angleOf(3.8317, k), 0.01);
  EXPECT_NEAR(*reflector.beam.firstSidelobeDb, -17.57, 0.1);
  // RECT: uniform, no phase error: sin(u)/u times (1 + cos)/2. The factor
  // leaves the nulls in place, lowers the -3 dB point's level by 0.05 % (it
  // moves in by 0.0017 deg at 2.5 deg) and the sidelobe by 0.045 dB at 8.2 deg.
  RectPlaneInputs rect;
  rect.chartAnglesDeg = chart(20, 20);
  const auto plane = accurateRectPlane(rect);
  const double kr = std::numbers::pi * 10;
  const double lobe = angleOf(4.49340946, kr) * kDegree;
  EXPECT_NEAR(*plane.beam.firstNullDeg, angleOf(std::numbers::pi, kr), 1e-8);
  EXPECT_NEAR(*plane.beam.halfPowerWidthDeg, 2 * (angleOf(1.39155737, kr) - 0.0017), 2e-4);
  EXPECT_NEAR(*plane.beam.firstSidelobeDeg, lobe / kDegree, 0.01);
  EXPECT_NEAR(*plane.beam.firstSidelobeDb, -13.2615 + 20 * std::log10((1 + std::cos(lobe)) / 2),
              1e-3);
}

}  // namespace
}  // namespace analysis

namespace analysis {
namespace {

// One plane of 13.44 wavelengths, cos^2 on a pedestal: near 8.5 degrees the
// pattern has two close nulls whose spacing the pedestal sets; the chart's
// rows (0.74 degrees apart at the automatic step, 0.5 or 0.3 when forced)
// must not decide which are found. References: an independent evaluation
// with 25 digits (mpmath).
TEST(BeamFigures, CloseNullsOfAPedestalDistributionWhateverTheRows) {
  struct Case {
    float pedestal;
    double firstNull, lobeDeg, lobeDb;  // lobeDeg 0: not checked
  };
  const Case cases[] = {
      {0.16f, 8.144056609, 8.343568925, -67.05597087},
      {0.142f, 8.557943299, 0, 0},  // the second null at 8.580683652
      // Two sign changes 0.0038 degrees apart around a lobe of -150 dB: one
      // touching null at the lobe's top.
      {0.143f, 8.556057937, 0, 0},
  };
  for (const Case& c : cases) {
    for (float step : {0.74f, 0.5f, 0.3f}) {
      SCOPED_TRACE(::testing::Message() << c.pedestal << " at the step " << step);
      RectPlaneInputs in;
      in.sizeToWavelength = 13.44f;
      in.kind = 2;
      in.pedestal = c.pedestal;
      in.exponent = 2;
      for (double angle = 0; angle <= 14.88; angle += step) in.chartAnglesDeg.push_back(angle);
      const auto beam = accurateRectPlane(in).beam;
      ASSERT_TRUE(beam.firstNullDeg);
      EXPECT_NEAR(*beam.firstNullDeg, c.firstNull, 1e-6);
      if (c.lobeDeg == 0) continue;
      ASSERT_TRUE(beam.firstSidelobeDeg && beam.firstSidelobeDb);
      EXPECT_NEAR(*beam.firstSidelobeDeg, c.lobeDeg, 1e-5);
      EXPECT_NEAR(*beam.firstSidelobeDb, c.lobeDb, 1e-4);
    }
  }
}

}  // namespace
}  // namespace analysis
