// The aperture distribution, its fine table and the spill-over factor.
#pragma once

#include <array>
#include <string>

#include "refl_aperture.h"
#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void buildApertureDistribution(ReflectorState& s, dialogue::TextScreen& screen);
// The first INT(value * 20 + 0.5) + 1 characters of starLine.
std::string apertureBar(const ReflectorState& s, float chartValue);

}  // namespace refl
