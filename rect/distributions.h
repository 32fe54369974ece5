// The amplitude distribution F(R) of each plane: built from kind 1 or 2,
// or entered and normalised (kind 3), and charted side by side.
#pragma once

#include <array>
#include <string_view>

#include "dialogue/console/text_screen.h"
#include "rect/model/aperture_state.h"
#include "rect/model/rect_distributions.h"

namespace rect {

// The bar of a distribution value f: the first INT(f * 20 + 0.5) + 1
// characters of starLine (one "*" for 0, 21 for 1).
std::string_view amplitudeBar(const ApertureState& state, float f);

// The chart of both planes, side by side.
void showDistributions(const ApertureState& state, dialogue::TextScreen& screen);

}  // namespace rect
