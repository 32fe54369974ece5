// The parameter dialogue of one plane: the size, the amplitude
// distribution and the edge phase error.
#pragma once

#include "dialogue/console/text_screen.h"
#include "rect/model/aperture_state.h"
#include "rect/model/rect_distributions.h"

namespace rect {

// The questions of a plane's stage, each after its lines; each returns the
// answer, the plane's values offered. `state.planeLabel` names the plane.
// The size follows the plane's heading; a typed table is asked entry by
// entry; the edge phase error is offered and answered in degrees.
float askSizeToWavelength(const ApertureState& state, const PlaneSet& plane,
                          dialogue::TextScreen& screen);
float askDistributionKind(const ApertureState& state, const PlaneSet& plane,
                          dialogue::TextScreen& screen);
float askPedestal(const PlaneSet& plane, dialogue::TextScreen& screen);
float askDistributionExponent(const PlaneSet& plane, dialogue::TextScreen& screen);
DistributionTable askTypedDistribution(const ApertureState& state, const PlaneSet& plane,
                                       dialogue::TextScreen& screen);
float askEdgePhaseErrorDeg(const ApertureState& state, const PlaneSet& plane,
                           dialogue::TextScreen& screen);

}  // namespace rect
