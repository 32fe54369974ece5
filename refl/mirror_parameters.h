// The parameter dialogue: R0/lambda, R0/F with the half opening angle of
// the mirror, the blockage ratio and the kind of feed pattern.
#pragma once

#include "dialogue/console/text_screen.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/reflector_state.h"

namespace refl {

// The heading of the data entry.
void showInputHeading(const ReflectorState& s, dialogue::TextScreen& screen);
// The questions of the geometry stage; each returns the answer. The
// blockage is asked for after the half opening angle is shown.
float askRadiusToWavelength(const ReflectorState& s, dialogue::TextScreen& screen);
float askRadiusToFocus(const ReflectorState& s, dialogue::TextScreen& screen);
float askBlockageRatio(const ReflectorState& s, dialogue::TextScreen& screen);
float askFeedKind(const ReflectorState& s, dialogue::TextScreen& screen);

}  // namespace refl
