// The program RECT: start-up, title page, input pass, the menus, the
// storing of each plane's results, and the farewell.
#pragma once

#include "aperture_state.h"
#include "session.h"

namespace rect {

// What RECT tells the dialogue layer about itself.
const dialogue::ProgramIdentity& rectIdentity();

// The whole program on a session; returns after the farewell.
void runRect(dialogue::Session& session);

}  // namespace rect
