// The field amplitude over the aperture, read from the feed pattern through
// the paraboloid geometry, its table and chart, the fine interpolation used
// by the integrals, and the spill-over factor of the feed.
#include <cmath>
#include <string>

#include "aperture_distribution.h"
#include "cp866.h"
#include "refl_constants.h"
#include "reflector.h"

namespace refl {

using namespace dialogue::literals;

std::string apertureBar(const ReflectorState& s, float chartValue) {
  const int length = static_cast<int>(std::floor(wide(chartValue) * 20 + 0.5L)) + 1;
  return s.starLine.substr(0, static_cast<std::size_t>(length));
}

void buildApertureDistribution(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText("ЖДИTE. PACCЧИTЫBAЮ PACПPEДEЛEHИE "_cp);
  screen.printText("AMПЛИTУДЫ ПOЛЯ ПO PACKPЫBУ AHTEHHЫ."_cp, true);
  computeApertureDistribution(s);
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);

  screen.printText("PACПPEДEЛEHИE AMПЛИTУДЫ ПOЛЯ ПO PACKPЫBУ AHTEHHЫ:"_cp, true);
  screen.printText("R/R0  AMПЛ. 0--------0.5--------1->"_cp, true);
  for (int i = 1; i <= kApertureTableSize; ++i) {
    const float radiusFraction = apertureRadius(i);
    const float chartValue = s.apertureAmplitude[i];
    const std::string barText = apertureBar(s, chartValue);
    screen.printFormatted("##.# ##.### &"_cp,
                          {radiusFraction, chartValue, std::string_view(barText)}, true);
  }
  screen.printText(""_cp, true);
  continuationPause(s, screen, "ДЛЯ PACЧETA KИП HAЖMИTE <BK>."_cp);
  screen.printText(std::string(79, ' '), true);
  screen.moveCursor(screen.cursorRow() - 1, 1);
}

}  // namespace refl
