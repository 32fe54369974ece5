// The parameter dialogue and the mirror geometry.
#pragma once

#include "refl_geometry.h"
#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void enterMirrorParameters(ReflectorState& s, dialogue::TextScreen& screen);

}  // namespace refl
