#include "efficiencies.h"

#include <cmath>

#include "cp866.h"
#include "rect_constants.h"
#include "screen_lines.h"

namespace rect {

using namespace dialogue::literals;

void efficiencyStage(ApertureState& state, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText("ЖДИTE. PACCЧИTЫBAЮ KИП."_cp, true);
  computeEfficiencyValues(state);
  blankLineAbove(screen);
  screen.moveToColumn(16);
  screen.printText("AПEPTУPHЫЙ KИП = "_cp);
  screen.printNumber(state.apertureEfficiency, true);
  if (std::fabs(wide(state.ePlane.edgePhaseError)) + std::fabs(wide(state.hPlane.edgePhaseError)) >=
      kInPhaseThreshold) {
    screen.printText("ПPИ CИHФAЗHOM BOЗБУЖДEHИИ KИП = "_cp);
    screen.printNumber(state.inPhaseEfficiency, true);
  }
}

}  // namespace rect
