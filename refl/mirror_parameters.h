// The parameter dialogue and the mirror geometry.
#pragma once

#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void enterMirrorParameters(ReflectorState& s, dialogue::TextScreen& screen);
void computeElectricalRadius(ReflectorState& s);
void computeHalfAngle(ReflectorState& s);
void computeBlockageComplement(ReflectorState& s);

}  // namespace refl
