#include "rect/plane_dialogue.h"

#include "chart/chart.h"
#include "dialogue/console/numeric_prompt.h"
#include "rect/distributions.h"
#include "rect/model/rect_constants.h"
#include "rect/model/rect_parameters.h"
#include "rect/rect_texts.h"
#include "rect/screen_lines.h"

namespace rect {

using namespace dialogue::literals;

float askSizeToWavelength(const ApertureState& state, const PlaneSet& plane,
                          dialogue::TextScreen& screen) {
  printDotLine(screen);
  screen.endLine();
  screen.printText(text(screen, Text::plane));
  screen.printText(state.planeLabel, true);
  screen.printText("============="_cp, true);
  screen.printText(text(screen, Text::sizeRatio), true);
  screen.printText(text(screen, Text::toWavelength));
  return chart::askParameter(screen, plane.sizeToWavelength, kSize, help(screen, Help::size));
}

float askDistributionKind(const ApertureState& state, const PlaneSet& plane,
                          dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::letR1));
  screen.printText(text(screen, Text::letR2));
  screen.moveToColumn(15);
  screen.printText(text(screen, Text::letR3), true);

  screen.endLine();
  screen.printText(text(screen, Text::kinds1));
  screen.printText(text(screen, Text::kinds2));
  screen.printText(state.planeLabel);
  screen.printText(":"_cp, true);
  screen.printText(" 1. F(R) = 1 - (1-DELTA)*R^M"_cp, true);
  screen.printText(" 2. F(R) = DELTA + (1-DELTA)*COS(PI/2*R)^M"_cp, true);
  screen.printText(text(screen, Text::kind3), true);
  screen.printText(text(screen, Text::kindChoice));
  return chart::askParameter(screen, plane.distributionKind, kKind, help(screen, Help::kind));
}

float askPedestal(const PlaneSet& plane, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::pedestal));
  return chart::askParameter(screen, plane.pedestal, kPedestal, help(screen, Help::pedestal));
}

float askDistributionExponent(const PlaneSet& plane, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::exponent));
  return chart::askParameter(screen, plane.distributionExponent, kExponent,
                             help(screen, Help::exponent));
}

DistributionTable askTypedDistribution(const ApertureState& state, const PlaneSet& plane,
                                       dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::tableOf));
  screen.printText(state.planeLabel);
  screen.printText(":"_cp, true);
  DistributionTable table = plane.distributionTable;
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    screen.printFormatted("F( R =##.# ) = "_cp, {r});
    float& entry = table[i - 1];
    entry = chart::askParameter(screen, entry, kTableValue, help(screen, Help::tableValue));
  }
  return table;
}

float askEdgePhaseErrorDeg(const ApertureState& state, const PlaneSet& plane,
                           dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::phaseError1), true);
  screen.printText(text(screen, Text::phaseError2));
  // Held in radians, offered in degrees: the quotient is rounded when it is
  // offered.
  const float offeredDegrees = static_cast<float>(wide(plane.edgePhaseError) / state.degToRad);
  return chart::askParameter(screen, offeredDegrees, kEdgePhase, help(screen, Help::phase));
}

}  // namespace rect
