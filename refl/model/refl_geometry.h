// The mirror's geometry: the electrical radius, the half opening angle,
// the blockage complement and the largest M of the analytic feeds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "refl/model/reflector_state.h"

namespace refl {

void computeElectricalRadius(ReflectorState& s);

void computeHalfAngle(ReflectorState& s);

void computeBlockageComplement(ReflectorState& s);

float feedExponentLimit(const ReflectorState& s);

}  // namespace refl
