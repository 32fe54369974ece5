// The parameter dialogue of one plane: the size, the amplitude
// distribution and the edge phase error.
#pragma once

#include "aperture_state.h"
#include "text_screen.h"

namespace rect {

// Asks for the plane's parameters; `state.planeLabel` names the plane. The
// plane holds the answers (and its distribution table) when it returns.
void planeDialogue(ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen);

}  // namespace rect
