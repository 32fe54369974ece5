// The parameter dialogue: R0/lambda, R0/F with the half opening angle of
// the mirror, the blockage ratio and the kind of feed pattern.
#include <cmath>

#include "chart/chart.h"
#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/cp866.h"
#include "refl/mirror_parameters.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_parameters.h"
#include "refl/refl_texts.h"

namespace refl {

using namespace dialogue::literals;

void showInputHeading(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(s.starLine, true);
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::inputData), true);
  screen.printText(""_cp, true);
}

// Each question is two lines: the first text alone, then the second text
// with the prompt after it.

float askRadiusToWavelength(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(text(screen, Text::radiusRatio), true);
  screen.printText(text(screen, Text::toWavelength));
  return chart::askParameter(screen, s.radiusToWavelength, kRadiusToWavelength,
                             help(screen, Help::wavelength));
}

float askRadiusToFocus(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::radiusRatio2), true);
  screen.printText(text(screen, Text::toFocalDistance));
  return chart::askParameter(screen, s.radiusToFocus, kRadiusToFocus, help(screen, Help::focus));
}

float askBlockageRatio(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::halfAngle1));
  screen.printText(text(screen, Text::halfAngle2));
  screen.printFormatted(text(screen, Text::halfAngleDegrees), {s.halfAngleDeg}, true);

  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::blockageRatio), true);
  screen.printText(text(screen, Text::toParaboloidRadius));
  return chart::askParameter(screen, s.blockageRatio, kBlockage, help(screen, Help::blockage));
}

float askFeedKind(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::feedKinds), true);
  screen.printText(text(screen, Text::feedKind1), true);
  screen.printText(text(screen, Text::feedKind2), true);
  screen.printText(text(screen, Text::feedKind3), true);
  screen.printText(text(screen, Text::feedKindChoice));
  return chart::askParameter(screen, s.feedKind, kFeedKind, help(screen, Help::feedKind));
}

}  // namespace refl
