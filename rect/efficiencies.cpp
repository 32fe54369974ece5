#include "rect/efficiencies.h"

#include <cmath>

#include "rect/model/rect_constants.h"
#include "rect/rect_texts.h"
#include "rect/screen_lines.h"

namespace rect {

using namespace dialogue::literals;

void showEfficiencyComputing(dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::computingEfficiency), true);
}

void showEfficiencies(const ApertureState& state, dialogue::TextScreen& screen) {
  blankLineAbove(screen);
  screen.moveToColumn(16);
  screen.printText(text(screen, Text::apertureEfficiency));
  screen.printNumber(state.apertureEfficiency, true);
  if (std::fabs(wide(state.ePlane.edgePhaseError)) + std::fabs(wide(state.hPlane.edgePhaseError)) >=
      kInPhaseThreshold) {
    screen.printText(text(screen, Text::inPhaseEfficiency));
    screen.printNumber(state.inPhaseEfficiency, true);
  }
}

}  // namespace rect
