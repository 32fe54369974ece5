// The aperture efficiency, the efficiency with the central blockage, the
// resulting efficiency with the spill-over, and the axial directivity.
#include <cmath>
#include <string>

#include "dialogue/text/number_text.h"
#include "refl/aperture_distribution.h"
#include "refl/efficiency.h"
#include "refl/model/refl_constants.h"
#include "refl/refl_texts.h"

namespace refl {

using namespace dialogue::literals;

void showEfficiencyComputing(dialogue::TextScreen& screen) {
  screen.printText(text(screen, Text::computingEfficiency), true);
}

void showEfficiencies(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);
  screen.printFormatted(text(screen, Text::apertureEfficiency), {s.apertureEfficiency}, true);
  screen.printFormatted(text(screen, Text::spillover), {s.spilloverFactor}, true);
  screen.printFormatted(text(screen, Text::resultingEfficiency), {s.resultingEfficiency}, true);
  screen.printFormatted(text(screen, Text::directivity), {s.directivity});
  screen.printFormatted(text(screen, Text::directivityDb), {s.directivityDb}, true);
  screen.printText(""_cp, true);
}

}  // namespace refl
