// The table of contents of the teaching library: its title page and the
// list of its programs. The chosen program runs in the same session, on the
// same screen and keyboard; after its farewell the contents come back.
#pragma once

#include "session.h"

namespace antenna {

const dialogue::ProgramIdentity& antennaIdentity();

// The contents until the user chooses the end; returns after its farewell.
void runContents(dialogue::Session& session);

}  // namespace antenna
