// The dialogue of REFL with an observer of its variants.
#pragma once

#include "chart/variant_observer.h"
#include "dialogue/console/session.h"
#include "refl/model/refl_model.h"

namespace refl {

using ReflVariantObserver = chart::VariantObserver<ReflInputs>;

// The program as runReflector runs it, telling `observer` about each
// variant; the screen and the printer are the same as without one.
void runReflectorObserved(dialogue::Session& session, ReflVariantObserver& observer);
// The same on a record of the caller's; `observer` may be null.
void runReflectorObserved(dialogue::Session& session, ReflectorState& s,
                          ReflVariantObserver* observer);

}  // namespace refl
