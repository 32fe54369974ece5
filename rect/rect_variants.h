// The dialogue of RECT with an observer of its variants.
#pragma once

#include "chart/variant_observer.h"
#include "dialogue/console/session.h"
#include "rect/model/rect_model.h"

namespace rect {

using RectVariantObserver = chart::VariantObserver<RectInputs>;

// The program as runRect runs it, telling `observer` about each variant;
// the screen and the printer are the same as without one.
void runRectObserved(dialogue::Session& session, RectVariantObserver& observer);
// The same on a record of the caller's; `observer` may be null.
void runRectObserved(dialogue::Session& session, ApertureState& state,
                     RectVariantObserver* observer);

}  // namespace rect
