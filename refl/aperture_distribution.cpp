// The field amplitude over the aperture, read from the feed pattern through
// the paraboloid geometry, its table and chart, the fine interpolation used
// by the integrals, and the spill-over factor of the feed.
#include <cmath>
#include <string>

#include "refl/aperture_distribution.h"
#include "refl/model/refl_constants.h"
#include "refl/refl_texts.h"
#include "refl/reflector.h"

namespace refl {

using namespace dialogue::literals;

std::string amplitudeBar(const ReflectorState& s, float chartValue) {
  const int length = static_cast<int>(std::floor(wide(chartValue) * 20 + 0.5L)) + 1;
  return s.starLine.substr(0, static_cast<std::size_t>(length));
}

void showApertureComputing(dialogue::TextScreen& screen) {
  screen.printText(text(screen, Text::computingAperture1));
  screen.printText(text(screen, Text::computingAperture2), true);
}

void showApertureDistribution(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);

  screen.printText(text(screen, Text::apertureTitle), true);
  screen.printText(text(screen, Text::apertureHead), true);
  for (int i = 1; i <= kApertureTableSize; ++i) {
    const float radiusFraction = apertureRadius(i);
    const float chartValue = s.apertureAmplitude[i];
    const std::string barText = amplitudeBar(s, chartValue);
    screen.printFormatted("##.# ##.### &"_cp,
                          {radiusFraction, chartValue, std::string_view(barText)}, true);
  }
  screen.printText(""_cp, true);
  continuationPause(s, screen, text(screen, Text::toEfficiency));
  screen.printText(std::string(79, ' '), true);
  screen.moveCursor(screen.cursorRow() - 1, 1);
}

}  // namespace refl
