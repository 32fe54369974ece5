// The printed report.
#pragma once

#include "dialogue/console/session.h"
#include "refl/model/reflector_state.h"

namespace refl {

void printReflReport(ReflectorState& s, dialogue::Session& session);

}  // namespace refl
