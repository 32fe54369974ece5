#include "pattern_computation.h"
#include "numeric.h"

#include <cmath>

#include "chart.h"
#include "numeric_prompt.h"
#include "rect_constants.h"
#include "rect_texts.h"
#include "screen_lines.h"

namespace rect {

using namespace dialogue::literals;

PatternOutcome patternRun(ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.endLine();
  printDotLine(screen);
  screen.endLine();
  screen.printText(text(screen, Text::startingPattern1));
  screen.printText(text(screen, Text::startingPattern2));
  screen.printText(state.planeLabel);
  screen.printText("."_cp, true);
  screen.endLine();
  screen.printText(text(screen, Text::stepChoice), true);
  screen.printText(text(screen, Text::automaticForced));
  plane.stepMode =
      dialogue::promptNumber(screen, plane.stepMode, 1, 2, help(screen, Help::stepMode));
  if (plane.stepMode < 1.5f) {
    plane.patternStep = static_cast<float>(10 / wide(plane.sizeToWavelength));
  } else {
    const StepRange range = forcedStepRange(plane.sizeToWavelength);
    screen.endLine();
    screen.printFormatted(text(screen, Text::forcedStep1), {range.low, range.high});
    screen.printText(text(screen, Text::forcedStep2));
    plane.patternStep = dialogue::promptNumber(screen, plane.patternStep, range.low, range.high,
                                               help(screen, Help::forcedStep));
  }
  plane.patternStep = roundedStep(plane.patternStep);
  const PlanePattern pattern = computePlanePattern(state, plane);

  screen.endLine();
  screen.printText(text(screen, Text::unnormalised), true);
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
