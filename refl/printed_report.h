// The printed report.
#pragma once

#include "reflector_state.h"
#include "session.h"

namespace refl {

void printReflReport(ReflectorState& s, dialogue::Session& session);

}  // namespace refl
