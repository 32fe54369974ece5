// The dialogue of RECT with an observer of its variants.
#pragma once

#include "rect_model.h"
#include "session.h"
#include "variant_observer.h"

namespace rect {

using RectVariantObserver = chart::VariantObserver<RectInputs>;

// The program as runRect runs it, telling `observer` about each variant;
// the screen and the printer are the same as without one.
void runRectObserved(dialogue::Session& session, RectVariantObserver& observer);
// The same on a record of the caller's; `observer` may be null.
void runRectObserved(dialogue::Session& session, ApertureState& state,
                     RectVariantObserver* observer);

}  // namespace rect
