#include "beam_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "accurate_rect.h"
#include "accurate_refl.h"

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

TEST(BeamFigures, MagnitudeTouchingZeroIsANull) {
  // |sin(u)/u| never changes sign; a minimum at the null level still counts.
  const auto touching = findBeamFigures([](double deg) { return std::fabs(sinc(deg)); }, 10, 0.1);
  ASSERT_TRUE(touching.firstNullDeg);
  EXPECT_NEAR(*touching.firstNullDeg, std::numbers::pi, 1e-6);
  EXPECT_NEAR(*touching.firstSidelobeDb, -13.2615, 1e-3);
  // A filled minimum above -60 dB is not a null, so neither is there a sidelobe.
  const auto filled =
      findBeamFigures([](double deg) { return std::fabs(sinc(deg)) + 0.01; }, 10, 0.1);
  EXPECT_TRUE(filled.halfPowerWidthDeg);
  EXPECT_FALSE(filled.firstNullDeg);
  EXPECT_FALSE(filled.firstSidelobeDeg);
  EXPECT_FALSE(filled.firstSidelobeDb);
}

TEST(BeamFigures, RangeEndsBeforeTheNullOrTheHalfPower) {
  const auto noNull = findBeamFigures([](double deg) { return sinc(deg); }, 2.5, 0.05);
  EXPECT_NEAR(*noNull.halfPowerWidthDeg, 2 * 1.39155737, 1e-7);
  EXPECT_FALSE(noNull.firstNullDeg);
  EXPECT_FALSE(noNull.firstSidelobeDb);
  const auto nothing = findBeamFigures([](double deg) { return sinc(deg); }, 1.0, 0.05);
  EXPECT_FALSE(nothing.halfPowerWidthDeg);
  // No second null: the sidelobe is the largest magnitude up to the end.
  const auto cut = findBeamFigures([](double deg) { return sinc(deg); }, 4.0, 0.05);
  EXPECT_NEAR(*cut.firstSidelobeDeg, 4.0, 1e-6);
  // Nothing at all from a zero pattern.
  const auto zero = findBeamFigures([](double) { return 0.0; }, 4.0, 0.05);
  EXPECT_FALSE(zero.halfPowerWidthDeg || zero.firstNullDeg);
}

TEST(BeamFigures, FloatValuedPatternStepsDoNotDisturbTheSearch) {
  const auto figures = findBeamFigures(
      [](double deg) { return static_cast<double>(static_cast<float>(sinc(deg))); }, 10, 0.1);
  EXPECT_NEAR(*figures.firstNullDeg, std::numbers::pi, 1e-6);
  EXPECT_NEAR(*figures.halfPowerWidthDeg, 2 * 1.39155737, 1e-6);
  EXPECT_NEAR(*figures.firstSidelobeDb, -13.2615, 1e-3);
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
