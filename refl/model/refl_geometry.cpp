#include "refl/model/refl_geometry.h"

#include <cmath>

#include "numeric/numeric.h"
#include "refl/model/refl_aperture.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/refl_pattern.h"

namespace refl {

void computeElectricalRadius(ReflectorState& s) {
  s.electricalRadius = static_cast<float>(wide(s.pi) * wide(s.radiusToWavelength) * 2);
}

// tan(psi0 / 2) = R0 / (2 F): the edge of the aperture seen from the focus.
void computeHalfAngle(ReflectorState& s) {
  s.halfAngle = static_cast<float>(std::atan(wide(s.radiusToFocus) / 2) * 2);
  s.halfAngleDeg = static_cast<float>(wide(s.halfAngle) / wide(s.degToRad));
}

void computeBlockageComplement(ReflectorState& s) {
  s.blockageComplement = static_cast<float>(1 - wide(s.blockageRatio));
}

// The exponent at which COS(psi0/2)^M falls to 0.1, rounded to the nearest
// whole number (the logarithm is negative).
float feedExponentLimit(const ReflectorState& s) {
  const float edgeHalfAngleCos = static_cast<float>(std::cos(wide(s.halfAngle) / 2));
  const float logarithm = numeric::decimalLog(edgeHalfAngleCos);
  return static_cast<float>(std::floor(0.5L - 1 / wide(logarithm)));
}

}  // namespace refl
