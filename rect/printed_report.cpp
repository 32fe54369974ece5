#include "rect/printed_report.h"
#include "numeric/numeric.h"

#include <cmath>

#include "dialogue/console/numeric_prompt.h"
#include "rect/distributions.h"
#include "rect/model/rect_constants.h"
#include "rect/pattern_chart.h"
#include "rect/rect_texts.h"

namespace rect {

using namespace dialogue::literals;

namespace {

// A failed print operation stops the run with an address of its stage and
// step; the steps of this report are the numbers written at each printer
// call, the same in every release, wherever the calls stand.
constexpr dialogue::Where step(unsigned number) { return {"printed_report.cpp", number}; }

// The rows of the printed chart keep the steps of the chart stage.
constexpr dialogue::Where chartStep(unsigned number) { return {"pattern_chart.cpp", number}; }
constexpr ChartRowPlaces kChartRow{chartStep(25), chartStep(27), chartStep(29), chartStep(30),
                                   chartStep(32)};

}  // namespace

void planePage(const ApertureState& state, const PlaneSet& plane, dialogue::PrinterChannel& printer,
               dialogue::Language language) {
  printer.endLine(step(17));
  printer.endLine(step(18));
  printer.endLine(step(19));
  printer.printText(text(language, Text::reportTitle), true, step(20));
  printer.printText(text(language, Text::plane), false, step(21));
  printer.printText(state.planeLabel, true, step(22));
  printer.printText("============="_cp, true, step(23));
  printer.printText(text(language, Text::reportSize), false, step(24));
  printer.printFormatted("###.###"_cp, {plane.sizeToWavelength}, true, step(25));
  printer.printText(text(language, Text::reportDistribution), true, step(26));
  printer.printText(state.planeLabel == "<H>"_cp ? "2X/A"_cp : "2Y/B"_cp, false, step(27));
  printer.printText(text(language, Text::reportAmplitudeHead), true, step(28));
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    const float f = plane.distributionTable[i - 1];
    printer.printFormatted("##.# ##.### &  "_cp, {r, f, amplitudeBar(state, f)}, true, step(32));
  }
  printer.printText(text(language, Text::reportPhase1), false, step(34));
  const float degrees = static_cast<float>(wide(plane.edgePhaseError) / state.degToRad);
  printer.printFormatted(text(language, Text::reportPhase2), {degrees}, true, step(37));
  printer.printFormatted(text(language, Text::reportEfficiency), {state.apertureEfficiency}, true,
                         step(38));
  printer.endLine(step(39));
  printer.printText(text(language, Text::reportPattern), true, step(40));
  printer.printText(state.patternChartHeader, true, step(41));

  float theta = -plane.patternStep;
  for (int i = 1; i <= static_cast<int>(plane.patternPointCount); ++i) {
    theta = static_cast<float>(wide(theta) + plane.patternStep);
    const float e = plane.patternTable[i - 1];
    chartRow(printer, theta, e, numeric::decibelLevel(e), kPrinterColonColumn, kChartRow);
  }
}

bool printRectReport(ApertureState& state, dialogue::Session& session) {
  dialogue::TextScreen& screen = session.screen();
  dialogue::PrinterChannel& printer = session.printer();
  screen.clearScreen();
  screen.printText(text(screen, Text::toPrint), true);
  screen.printText(text(screen, Text::permission), true);
  screen.endLine();
  screen.printText(text(screen, Text::yesNo));
  const float permission = dialogue::promptNumber(screen, 1, 1, 2, help(screen, Help::permission));
  screen.endLine();
  if (permission != 1) return false;

  printer.printText(state.starLine, true, step(63));
  printer.endLine(step(64));
  printer.printText(state.pauseText, true, step(65));
  printer.endLine(step(66));
  state.planeLabel = "<E>"_cp;
  planePage(state, state.ePlane, printer, screen.language());
  printer.endSheet();

  screen.printText(state.starLine, true);
  screen.endLine();
  screen.printText(text(screen, Text::newSheet), true);
  screen.printText(text(screen, Text::readyRefuse));
  if (dialogue::promptNumber(screen, 1, 1, 2, help(screen, Help::newSheet)) != 1) return true;

  state.planeLabel = "<H>"_cp;
  planePage(state, state.hPlane, printer, screen.language());
  printer.endLine(step(78));
  printer.printText(state.starLine, true, step(79));
  printer.endSheet();  // the H page with the closing lines

  screen.clearScreen();
  screen.printText(text(screen, Text::printed), true);
  screen.endLine();
  return true;
}

}  // namespace rect
