// The aperture efficiency, the efficiency with the central blockage, the
// resulting efficiency with the spill-over, and the axial directivity.
#include <cmath>
#include <string>

#include "aperture_distribution.h"
#include "cp866.h"
#include "efficiency.h"
#include "number_text.h"
#include "numeric.h"
#include "refl_constants.h"

namespace refl {

using namespace dialogue::literals;

void efficiencyStage(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText("ЖДИTE. PACCЧИTЫBAЮ KИП."_cp, true);
  computeEfficiency(s);
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);
  screen.printFormatted("AПEPTУPHЫЙ KИП=##.####"_cp, {s.apertureEfficiency}, true);
  screen.printFormatted("KOЭФФИЦИEHT ПEPEXBATA=##.####"_cp, {s.spilloverFactor}, true);
  screen.printFormatted("PEЗУЛЬTИPУЮЩИЙ KИП ( C УЧETOM ЗATEHEHИЯ )=##.####"_cp,
                        {s.resultingEfficiency}, true);
  screen.printFormatted("KHД B OCEBOM HAПPABЛEHИИ =######.###"_cp, {s.directivity});
  screen.printFormatted("  ( ###.### ДБ )"_cp, {s.directivityDb}, true);
  screen.printText(""_cp, true);
}

}  // namespace refl
