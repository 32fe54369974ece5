// The aperture distribution, its fine table and the spill-over factor.
#pragma once

#include <array>
#include <string>

#include "dialogue/console/text_screen.h"
#include "refl/model/refl_aperture.h"
#include "refl/model/reflector_state.h"

namespace refl {

// The line shown while the aperture stage computes, and the table with its
// chart and the pause after it, which replace that line.
void showApertureComputing(dialogue::TextScreen& screen);
void showApertureDistribution(ReflectorState& s, dialogue::TextScreen& screen);
// The first INT(value * 20 + 0.5) + 1 characters of starLine.
std::string amplitudeBar(const ReflectorState& s, float chartValue);

}  // namespace refl
