#include "pattern_computation.h"

#include <cmath>

#include "chart.h"
#include "cp866.h"
#include "numeric.h"
#include "numeric_prompt.h"
#include "rect_constants.h"
#include "screen_lines.h"

namespace rect {

using namespace dialogue::literals;

PatternOutcome patternRun(ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.endLine();
  printDotLine(screen);
  screen.endLine();
  screen.printText("HAЧИHAEM PACЧET ДИAГPAMMЫ "_cp);
  screen.printText("HAПPABЛEHHOCTИ B ПЛOCKOCTИ "_cp);
  screen.printText(state.planeLabel);
  screen.printText("."_cp, true);
  screen.endLine();
  screen.printText("BЫБOP ШAГA ПO УГЛУ: "_cp, true);
  screen.printText("ABTOMATИЧECKИЙ- 1, ПPИHУДИTEЛЬHЫЙ- 2.   "_cp);
  plane.stepMode = dialogue::promptNumber(screen, plane.stepMode, 1, 2);
  if (plane.stepMode < 1.5f) {
    plane.patternStep = static_cast<float>(10 / wide(plane.sizeToWavelength));
  } else {
    const StepRange range = forcedStepRange(plane.sizeToWavelength);
    screen.endLine();
    screen.printFormatted("ШAГ ПO УГЛУ ( OT #.## ДО #.##"_cp, {range.low, range.high});
    screen.printText(" ГР. ) = "_cp);
    plane.patternStep = dialogue::promptNumber(screen, plane.patternStep, range.low, range.high);
  }
  plane.patternStep = roundedStep(plane.patternStep);
  const PlanePattern pattern = computePlanePattern(state, plane);

  screen.endLine();
  screen.printText("PACCЧИTЫBAЮ Д.H. БEЗ HOPMИPOBKИ."_cp, true);
  screen.endLine();
  screen.printText(state.patternHeader, true);
  for (std::size_t i = 0; i < pattern.values.size(); ++i)
    patternRow(screen, pattern.angles[i], pattern.values[i],
               numeric::decibelLevel(pattern.values[i]));
  const PatternOutcome outcome = showNormalisedPattern(state, pattern, screen);
  if (outcome == PatternOutcome::continueWork) storePlaneResults(plane, pattern);
  return outcome;
}

}  // namespace rect
