#include "rect/distributions.h"

#include <algorithm>
#include <cmath>

#include "rect/model/rect_constants.h"
#include "rect/rect_texts.h"
#include "rect/screen_lines.h"

namespace rect {

using namespace dialogue::literals;

std::string_view amplitudeBar(const ApertureState& state, float f) {
  const Extended length = std::floor(wide(f) * 20 + 0.5L) + 1;
  const std::string_view stars = state.starLine;
  // A table value lies between 0 and 1, so the bar has 1 to 21 stars.
  return stars.substr(0, static_cast<std::size_t>(length));
}

void showDistributions(const ApertureState& state, dialogue::TextScreen& screen) {
  screen.endLine();
  printDotLine(screen);
  screen.endLine();
  screen.moveToColumn(10);
  screen.printText(text(screen, Text::distribution1));
  screen.printText(text(screen, Text::distribution2), true);
  screen.endLine();
  screen.moveToColumn(17);
  screen.printText(text(screen, Text::planeE));
  screen.moveToColumn(55);
  screen.printText(text(screen, Text::planeH), true);
  screen.printText("  R   F(R)  0--------0.5--------1->  "_cp);
  screen.printText("  R   F(R)  0--------0.5--------1->"_cp, true);
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    const float fe = state.ePlane.distributionTable[i - 1];
    const float fh = state.hPlane.distributionTable[i - 1];
    screen.printFormatted("##.# ##.### &  "_cp, {r, fe, amplitudeBar(state, fe)});
    screen.moveToColumn(38);
    screen.printFormatted("##.# ##.### &  "_cp, {r, fh, amplitudeBar(state, fh)}, true);
  }
}

}  // namespace rect
