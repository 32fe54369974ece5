// The radiation pattern's step: automatic or forced, and the forced step
// within its bounds.
#include <cmath>

#include "chart/chart.h"
#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/cp866.h"
#include "dialogue/text/number_text.h"
#include "refl/model/refl_constants.h"
#include "refl/pattern_computation.h"
#include "refl/refl_texts.h"

namespace refl {

using namespace dialogue::literals;

bool askAutomaticStep(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(text(screen, Text::startingPattern), true);
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::stepChoice), true);
  screen.printText(text(screen, Text::automaticForced));
  s.stepModeChoice =
      dialogue::promptNumber(screen, s.stepModeChoice, 1, 2, help(screen, Help::stepMode));
  return s.stepModeChoice < 1.5f;
}

float askForcedStep(const ReflectorState& s, dialogue::TextScreen& screen,
                    ForcedStepBounds bounds) {
  screen.printFormatted(text(screen, Text::forcedStep), {bounds.lower, bounds.upper});
  return dialogue::promptNumber(screen, s.patternStep, bounds.lower, bounds.upper,
                                help(screen, Help::forcedStep));
}

}  // namespace refl
