// The radiation pattern: the angle-step dialogue, the angle grid, and the
// value at one angle as a Simpson sum over the unblocked aperture with the
// Bessel function J0 from its integral representation.
#include <cmath>

#include "chart.h"
#include "cp866.h"
#include "number_text.h"
#include "numeric_prompt.h"
#include "pattern_computation.h"
#include "refl_constants.h"
#include "refl_texts.h"

namespace refl {

using namespace dialogue::literals;

void choosePatternStep(ReflectorState& s, dialogue::TextScreen& screen, bool fullDialogue) {
  bool forced = true;
  if (fullDialogue) {
    screen.printText(text(screen, Text::startingPattern), true);
    screen.printText(""_cp, true);
    screen.printText(text(screen, Text::stepChoice), true);
    screen.printText(text(screen, Text::automaticForced));
    s.stepModeChoice =
        dialogue::promptNumber(screen, s.stepModeChoice, 1, 2, help(screen, Help::stepMode));
    if (s.stepModeChoice < 1.5f) {
      automaticPatternStep(s);
      forced = false;
    }
  }
  if (forced) {
    const ForcedStepBounds bounds = forcedStepBounds(s);
    screen.printFormatted(text(screen, Text::forcedStep), {bounds.lower, bounds.upper});
    s.patternStep = dialogue::promptNumber(screen, s.patternStep, bounds.lower, bounds.upper,
                                           help(screen, Help::forcedStep));
  }
  roundPatternStep(s);
}

}  // namespace refl
