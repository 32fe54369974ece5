#include "printed_report.h"

#include <cmath>

#include "constants.h"
#include "cp866.h"
#include "distributions.h"
#include "numeric_prompt.h"
#include "pattern_chart.h"

namespace rect {

using namespace dialogue::literals;

void planePage(const ApertureState& state, const PlaneSet& plane,
               dialogue::PrinterChannel& printer) {
  printer.endLine();
  printer.endLine();
  printer.endLine();
  printer.printText("П P Я M O У Г O Л Ь H Ы Й     P A C K P Ы B"_cp, true);
  printer.printText("ПЛOCKOCTЬ "_cp);
  printer.printText(state.planeLabel, true);
  printer.printText("============="_cp, true);
  printer.printText("OTHOШEHИE PAЗMEPA PACKPЫBA K ДЛИHE BOЛHЫ ="_cp);
  printer.printFormatted("###.###"_cp, {plane.sizeToWavelength}, true);
  printer.printText("PACПPEДEЛEHИE AMПЛИTУДЫ ПOЛЯ"_cp, true);
  printer.printText(state.planeLabel == "<H>"_cp ? "2X/A"_cp : "2Y/B"_cp);
  printer.printText("  AMПЛ. 0--------0.5--------1->"_cp, true);
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    const float f = plane.distributionTable[i - 1];
    printer.printFormatted("##.# ##.### &  "_cp, {r, f, amplitudeBar(state, f)}, true);
  }
  printer.printText("ЗHAЧEHИE KBAДPATИЧHOЙ ФAЗOBOЙ OШИБKИ "_cp);
  const float degrees =
      static_cast<float>(static_cast<long double>(plane.edgePhaseError) / state.degToRad);
  printer.printFormatted("HA KPAЮ PACKPЫBA =####.# ГР"_cp, {degrees}, true);
  printer.printFormatted("AПEPTУPHЫЙ KИП =##.###"_cp, {state.apertureEfficiency}, true);
  printer.endLine();
  printer.printText("ДИAГPAMMA HAПPABЛEHHOCTИ"_cp, true);
  printer.printText(state.patternHeader, true);

  float theta = -plane.patternStep;
  for (int i = 1; i <= static_cast<int>(plane.patternPointCount); ++i) {
    theta = static_cast<float>(static_cast<long double>(theta) + plane.patternStep);
    const float e = plane.patternTable[i - 1];
    chartRow(printer, theta, e, patternLevel(std::fabs(e)), kPrinterColonColumn);
  }
}

void printReport(ApertureState& state, dialogue::Session& session) {
  dialogue::TextScreen& screen = session.screen();
  dialogue::PrinterChannel& printer = session.printer();
  screen.clearScreen();
  screen.printText("ДЛЯ ПEЧATИ PEЗУЛЬTATOB PACЧETA"_cp, true);
  screen.printText("HEOБXOДИMO PAЗPEШEHИE OПEPATOPA ЭBM."_cp, true);
  screen.endLine();
  screen.printText("ECTЬ- 1, HET- 2.   "_cp);
  const float permission = dialogue::promptNumber(screen, 1, 1, 2);
  screen.endLine();
  if (permission != 1) return;

  printer.printText(state.starLine, true);
  printer.endLine();
  printer.printText(state.pauseText, true);
  printer.endLine();
  state.planeLabel = "<E>"_cp;
  planePage(state, state.ePlane, printer);

  screen.printText(state.starLine, true);
  screen.endLine();
  screen.printText("ВСТАВЬТЕ НОВЫЙ ЛИСТ БУМАГИ."_cp, true);
  screen.printText("ГОТОВО- 1, ОТКАЗ ОТ ПЕЧАТИ- 2.   "_cp);
  if (dialogue::promptNumber(screen, 1, 1, 2) != 1) return;

  state.planeLabel = "<H>"_cp;
  planePage(state, state.hPlane, printer);
  printer.endLine();
  printer.printText(state.starLine, true);

  screen.clearScreen();
  screen.printText("ПEЧATЬ PEЗУЛЬTATOB PACЧETA ЗAKOHЧEHA."_cp, true);
  screen.endLine();
}

}  // namespace rect
