// The printed report: one page per plane, after the operator's permission,
// with a new sheet asked for between the pages.
#pragma once

#include "dialogue/console/session.h"
#include "rect/model/aperture_state.h"

namespace rect {

// Both questions on the screen and both pages on the printer; changes only
// planeLabel.
// Returns whether anything was printed (false when printing was not allowed).
bool printRectReport(ApertureState& state, dialogue::Session& session);

// The page of one plane (state.planeLabel names it), from its stored values.
void planePage(const ApertureState& state, const PlaneSet& plane, dialogue::PrinterChannel& printer,
               dialogue::Language language);

}  // namespace rect
