#include "plane_dialogue.h"

#include "chart.h"
#include "cp866.h"
#include "distributions.h"
#include "numeric_prompt.h"
#include "rect_constants.h"
#include "rect_parameters.h"
#include "screen_lines.h"

namespace rect {

using namespace dialogue::literals;

namespace {

void askDistributionTable(ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText("BBEДИTE ЗHAЧEHИЯ  F(R)  B ПЛ."_cp);
  screen.printText(state.planeLabel);
  screen.printText(":"_cp, true);
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    screen.printFormatted("F( R =##.# ) = "_cp, {r});
    float& entry = plane.distributionTable[i - 1];
    entry = chart::askParameter(screen, entry, kTableValue);
  }
  normaliseDistributionTable(plane);
}

}  // namespace

void planeDialogue(ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen) {
  printDotLine(screen);
  screen.endLine();
  screen.printText("ПЛOCKOCTЬ "_cp);
  screen.printText(state.planeLabel, true);
  screen.printText("============="_cp, true);
  screen.printText("OTHOШEHИE PAЗMEPA PACKPЫBA"_cp, true);
  screen.printText("K ДЛИHE BOЛHЫ ( OT 0.1 ДO 500 ) = "_cp);
  plane.sizeToWavelength = chart::askParameter(screen, plane.sizeToWavelength, kSize);

  screen.endLine();
  screen.printText("OБOЗHAЧИM: R - HOPMИPOBAHHAЯ "_cp);
  screen.printText("KOOPДИHATA, OTCЧИTЫBAEMAЯ OT ЦEHTPA PACKPЫBA."_cp);
  screen.moveToColumn(15);
  screen.printText("B ЦEHTPE ПOBEPXHOCTИ R=0, HA KPAЮ- R=1."_cp, true);

  screen.endLine();
  screen.printText("ПPEДЛAГAЮ TPИ BИДA AMПЛИTУДHOГO "_cp);
  screen.printText("PACПPEДEЛEHИЯ  F(R)  B ПЛ."_cp);
  screen.printText(state.planeLabel);
  screen.printText(":"_cp, true);
  screen.printText(" 1. F(R) = 1 - (1-DELTA)*R^M"_cp, true);
  screen.printText(" 2. F(R) = DELTA + (1-DELTA)*COS(PI/2*R)^M"_cp, true);
  screen.printText(" 3. F(R)   ЗAДAETCЯ ЧИCЛEHHO ПPИ R=0 0.1 0.2 ... 1"_cp, true);
  screen.printText("BAШE PACПPEДEЛEHИE ( 1, 2 ИЛИ 3 ):   "_cp);
  plane.distributionKind = chart::askParameter(screen, plane.distributionKind, kKind);

  if (distributionKindOf(plane.distributionKind) != DistributionKind::table) {
    screen.endLine();
    screen.printText("ПЬEДECTAЛ  DELTA  ( OT 0 ДO 1 ) = "_cp);
    plane.pedestal = chart::askParameter(screen, plane.pedestal, kPedestal);
    screen.endLine();
    screen.printText("CTEПEHЬ  M  ( OT 1 ДO 5 ) = "_cp);
    plane.distributionExponent = chart::askParameter(screen, plane.distributionExponent, kExponent);
    buildDistributionTable(plane);
  } else {
    askDistributionTable(state, plane, screen);
  }

  screen.endLine();
  screen.printText("ЗHAЧEHИE KBAДPATИЧHOЙ ФAЗOBOЙ OШИБKИ"_cp, true);
  screen.printText("HA KPAЮ PACKPЫBA ( B ГPAДУCAX ) = "_cp);
  // Held in radians, offered in degrees: the quotient is rounded when it is
  // offered, the answer times degToRad when it is stored.
  const float offeredDegrees = static_cast<float>(wide(plane.edgePhaseError) / state.degToRad);
  const float degrees = chart::askParameter(screen, offeredDegrees, kEdgePhase);
  plane.edgePhaseError = static_cast<float>(wide(degrees) * state.degToRad);
}

}  // namespace rect
