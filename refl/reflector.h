// The program REFL: its identity, the whole dialogue on a session, and the
// continuation pause that several stages share.
#pragma once

#include <string_view>

#include "dialogue/console/session.h"
#include "refl/model/reflector_state.h"

namespace refl {

// The program: start-up, title, the dialogue, the farewell.
void runReflector(dialogue::Session& session);
// The same on a record of the caller's, which holds the values of the run
// when the program has ended at its farewell.
void runReflectorOn(dialogue::Session& session, ReflectorState& s);
const dialogue::ProgramIdentity& reflIdentity();

// The start-up of the dialogue: the model's start-up values and tables,
// and the texts of the screens (the star line, the pattern chart's header).
void startUpDialogue(ReflectorState& s);

// Prints `text`, reads a line into pauseText and puts the cursor at column
// 1 of the pause's own row.
void continuationPause(ReflectorState& s, dialogue::TextScreen& screen, std::string_view text);

}  // namespace refl
