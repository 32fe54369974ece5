// The bounded numeric prompt: the only input operation of both programs.
#pragma once

#include "dialogue/console/text_screen.h"

namespace dialogue {

// Shows " [", the current value and " ] ? ", reads a line and returns the
// typed number, or `current` for an empty or all-blank answer. A line that
// is not a plain decimal number, or a number outside lower..upper, is
// refused with " ОШИБКА ! " and the tone, and the prompt is shown again over
// the old one.
// F1 at the question shows the help screen of `topic` with the bounds and
// the value in brackets.
float promptNumber(TextScreen& screen, float current, float lower, float upper,
                   const HelpTopic* topic = nullptr);

}  // namespace dialogue
