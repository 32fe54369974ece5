// The program RECT: start-up, title page, input pass, the menus, the
// storing of each plane's results, and the farewell.
#pragma once

#include "dialogue/console/session.h"
#include "rect/model/aperture_state.h"

namespace rect {

// What RECT tells the dialogue layer about itself.
const dialogue::ProgramIdentity& rectIdentity();

// Start-up steps 1, 2 and 4 (step 3, the screen, is done by the program
// between them): the defaults, starLine and pi, patternChartHeader, degToRad and
// the Simpson weights; and all three at once.
void buildStarLineAndPi(ApertureState& state);
void buildHeaderAndWeights(ApertureState& state);
void startUpDialogue(ApertureState& state);

// The whole program on a session; returns after the farewell.
void runRect(dialogue::Session& session);
// The same on a record of the caller's, which holds the values of the run
// when the program has ended at its farewell.
void runRectOn(dialogue::Session& session, ApertureState& state);

}  // namespace rect
