#include "refl/model/refl_aperture.h"

#include <cmath>

#include "numeric/numeric.h"
#include "refl/model/refl_aperture.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/refl_pattern.h"

namespace refl {

float apertureRadius(int i) { return static_cast<float>((i - 1) * wide(kTenth)); }

// Linear interpolation in feedTable; one step past the last entry the value
// has fallen to 0.
float feedAt(const ReflectorState& s, float thetaDeg) {
  const Extended position = wide(thetaDeg) / wide(s.feedTableStep);
  const int j = static_cast<int>(std::floor(position)) + 1;
  return static_cast<float>(wide(s.feedTable[j]) +
                            (position + 1 - j) * (wide(s.feedTable[j + 1]) - wide(s.feedTable[j])));
}

// The Lagrange parabola through the three entries of apertureAmplitude
// nearest to r (the first three near the centre, the last three near the
// edge). Every intermediate is rounded to float as it is formed.
float fineAmplitude(const ApertureTable& a, float r) {
  const float x = static_cast<float>(wide(r) / wide(kTenth) + 1);
  int k = static_cast<int>(std::floor(wide(x) + 0.5L));
  if (k < 2) k = 2;
  if (k > 10) k = 10;
  const float t = static_cast<float>((wide(x) - k) * wide(kTenth));
  const float p = static_cast<float>(wide(t) + wide(kTenth));
  const float q = static_cast<float>(wide(t) - wide(kTenth));
  return static_cast<float>((wide(a[k - 1]) * wide(t) * wide(q) -
                             wide(a[k]) * wide(p) * wide(q) * 2 +
                             wide(a[k + 1]) * wide(p) * wide(t)) *
                            50);
}

float fineAmplitude(const ReflectorState& s, float r) {
  return fineAmplitude(s.apertureAmplitude, r);
}

// The step divides the half opening angle into a whole
// number of intervals not shorter than the table step; the quotient inside
// INT keeps the extended precision, so a quotient just below 10 gives 9.
float spilloverIntegrationStep(const ReflectorState& s) {
  const Extended intervals = std::floor(wide(s.halfAngleDeg) / wide(s.feedTableStep));
  // A table step wider than the half angle: one interval per half angle.
  if (intervals < 1) return s.halfAngleDeg;
  return static_cast<float>(wide(s.halfAngleDeg) / intervals);
}

// The share of the feed power, the integral of F^2 sin(theta), that falls
// on the mirror: Simpson weights without the end corrections, the point 0
// skipped (its term is 0) and the last grid point left out.
void computeSpillover(ReflectorState& s) {
  const float integrationStep = spilloverIntegrationStep(s);
  const int integrationCount = static_cast<int>(std::floor(
      (wide(s.feedTableCount) - 1) * wide(s.feedTableStep) / wide(integrationStep) + 0.5L));
  float feedPowerTotal = 0;
  float feedPowerOnMirror = 0;
  for (int i = 2; i <= integrationCount; ++i) {
    const float theta = static_cast<float>((i - 1) * wide(integrationStep));
    const float thetaRad = static_cast<float>(wide(theta) * wide(s.degToRad));
    const float f = feedAt(s, theta);
    const float term = static_cast<float>(wide(s.simpsonWeights[i]) * std::sin(wide(thetaRad)) *
                                          wide(f) * wide(f));
    feedPowerTotal = static_cast<float>(wide(feedPowerTotal) + wide(term));
    if (thetaRad <= s.halfAngle)
      feedPowerOnMirror = static_cast<float>(wide(feedPowerOnMirror) + wide(term));
  }
  if (feedPowerTotal > kTinyDivisor)
    s.spilloverFactor = static_cast<float>(wide(feedPowerOnMirror) / wide(feedPowerTotal));
  else
    s.spilloverFactor = 1;
}

// The feed value at the angle that illuminates each aperture point, times
// the space attenuation 1 + cos(theta).
float computeRawAmplitudes(ReflectorState& s) {
  float normalisingMax = 0;
  for (int i = 1; i <= kApertureTableSize; ++i) {
    const float theta = static_cast<float>(
        2 * std::atan((i - 1) * wide(s.radiusToFocus) * wide(kTwentieth)) / wide(s.degToRad));
    const float raw =
        static_cast<float>(wide(feedAt(s, theta)) * (std::cos(wide(theta) * wide(s.degToRad)) + 1));
    s.apertureAmplitude[i] = raw;
    if (raw > normalisingMax) normalisingMax = raw;
  }
  if (normalisingMax < kTinyDivisor) normalisingMax = 1000000;
  return normalisingMax;
}

float normaliseApertureEntry(ReflectorState& s, int i, float normalisingMax) {
  s.apertureAmplitude[i] = static_cast<float>(wide(s.apertureAmplitude[i]) / wide(normalisingMax));
  return s.apertureAmplitude[i];
}

void computeApertureDistribution(ReflectorState& s) {
  computeSpillover(s);
  const float normalisingMax = computeRawAmplitudes(s);
  for (int i = 1; i <= kApertureTableSize; ++i) normaliseApertureEntry(s, i, normalisingMax);
}

}  // namespace refl
