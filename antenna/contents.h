// The table of contents of the teaching library: its title page and the
// list of its programs. The chosen program runs in the same session, on the
// same screen and keyboard; after its farewell the contents come back.
#pragma once

#include "dialogue/console/session.h"

namespace antenna {

const dialogue::ProgramIdentity& antennaIdentity();

// The dialogues the contents run: REFL's and RECT's own unless given
// (the application gives them with its outputs of the variants).
struct LibraryPrograms {
  dialogue::ProgramBody refl;
  dialogue::ProgramBody rect;
};

// The contents until the user chooses the end; returns after its farewell.
void runContentsWith(dialogue::Session& session, const LibraryPrograms& programs);
void runContents(dialogue::Session& session);

}  // namespace antenna
