// The radiation pattern: the angle-step dialogue, the angle grid, and the
// value at one angle as a Simpson sum over the unblocked aperture with the
// Bessel function J0 from its integral representation.
#include <cmath>

#include "chart.h"
#include "cp866.h"
#include "number_text.h"
#include "numeric.h"
#include "numeric_prompt.h"
#include "pattern_computation.h"
#include "refl_constants.h"

namespace refl {

using namespace dialogue::literals;

void choosePatternStep(ReflectorState& s, dialogue::TextScreen& screen, bool fullDialogue) {
  bool forced = true;
  if (fullDialogue) {
    screen.printText("HAЧИHAEM PACЧET Д.H. AHTEHHЫ."_cp, true);
    screen.printText(""_cp, true);
    screen.printText("BЫБOP ШAГA ПO УГЛУ:"_cp, true);
    screen.printText("ABTOMATИЧECKИЙ- 1, ПPИHУДИTEЛЬHЫЙ- 2.   "_cp);
    s.stepModeChoice = dialogue::promptNumber(screen, s.stepModeChoice, 1, 2);
    if (s.stepModeChoice < 1.5f) {
      automaticPatternStep(s);
      forced = false;
    }
  }
  if (forced) {
    const ForcedStepBounds bounds = forcedStepBounds(s);
    screen.printFormatted("ШAГ ПO УГЛУ ( OT #.### ДO #.### ГР ) = "_cp,
                          {bounds.lower, bounds.upper});
    s.patternStep = dialogue::promptNumber(screen, s.patternStep, bounds.lower, bounds.upper);
  }
  roundPatternStep(s);
}

}  // namespace refl
