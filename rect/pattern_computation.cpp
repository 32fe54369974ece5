#include "rect/pattern_computation.h"
#include "numeric/numeric.h"

#include <cmath>

#include "chart/chart.h"
#include "dialogue/console/numeric_prompt.h"
#include "rect/model/rect_constants.h"
#include "rect/rect_texts.h"
#include "rect/screen_lines.h"

namespace rect {

using namespace dialogue::literals;

bool askAutomaticStep(const ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen) {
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
  plane.stepModeChoice =
      dialogue::promptNumber(screen, plane.stepModeChoice, 1, 2, help(screen, Help::stepMode));
  return plane.stepModeChoice < 1.5f;
}

float askForcedStep(const PlaneSet& plane, dialogue::TextScreen& screen, ForcedStepBounds bounds) {
  screen.endLine();
  screen.printFormatted(text(screen, Text::forcedStep1), {bounds.lower, bounds.upper});
  screen.printText(text(screen, Text::forcedStep2));
  return dialogue::promptNumber(screen, plane.patternStep, bounds.lower, bounds.upper,
                                help(screen, Help::forcedStep));
}

PatternOutcome showPattern(ApertureState& state, const PlanePattern& pattern,
                           dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::unnormalised), true);
  screen.endLine();
  screen.printText(state.patternChartHeader, true);
  for (std::size_t i = 0; i < pattern.values.size(); ++i)
    patternRow(screen, pattern.angles[i], pattern.values[i],
               numeric::decibelLevel(pattern.values[i]));
  return showNormalisedPattern(state, pattern, screen);
}

}  // namespace rect
