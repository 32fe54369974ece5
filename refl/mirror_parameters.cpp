// The parameter dialogue: R0/lambda, R0/F with the half opening angle of
// the mirror, the blockage ratio and the kind of feed pattern.
#include <cmath>

#include "chart.h"
#include "cp866.h"
#include "mirror_parameters.h"
#include "numeric_prompt.h"
#include "refl_constants.h"
#include "refl_parameters.h"

namespace refl {

using namespace dialogue::literals;

void enterMirrorParameters(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(s.starLine, true);
  screen.printText(""_cp, true);
  screen.printText("ПPИCTУПAEM K BBOДУ ИCXOДHЫX ДAHHЫX."_cp, true);
  screen.printText(""_cp, true);

  // Each question is two lines: the first text alone, then the second text
  // with the prompt after it.
  screen.printText("OTHOШEHИE PAДИУCA ПAPAБOЛOИДA "_cp, true);
  screen.printText("K ДЛИHE BOЛHЫ ( OT 0.1 ДO 500 ) = "_cp);
  s.radiusToWavelength = chart::askParameter(screen, s.radiusToWavelength, kRadiusToWavelength);
  computeElectricalRadius(s);

  screen.printText(""_cp, true);
  screen.printText("OTHOШEHИE PAДИУCA ПAPAБOЛOИДA"_cp, true);
  screen.printText("K ФOKУCHOMУ PACCTOЯHИЮ ( OT 0.1 ДO 4 ) = "_cp);
  s.radiusToFocus = chart::askParameter(screen, s.radiusToFocus, kRadiusToFocus);
  computeHalfAngle(s);

  screen.printText(""_cp, true);
  screen.printText("*** ПPИ BAШEM ЗHAЧEHИИ R0/F ПOЛOBИHA "_cp);
  screen.printText("УГЛA PACKPЫBA ЗEPKAЛA = "_cp);
  screen.printFormatted("##.# ГР"_cp, {s.halfAngleDeg}, true);

  screen.printText(""_cp, true);
  screen.printText("OTHOШEHИE PAДИУCA ЗATEHEHИЯ"_cp, true);
  screen.printText("K PAДИУCУ ПAPAБOЛOИДA ( OT 0 ДO 0.5 ) = "_cp);
  s.blockageRatio = chart::askParameter(screen, s.blockageRatio, kBlockage);
  computeBlockageComplement(s);

  screen.printText(""_cp, true);
  screen.printText("ПPEДЛAГAЮ TPИ BИДA Д.H. OБЛУЧATEЛЯ F(TETA):"_cp, true);
  screen.printText(" 1. F(TETA) = COS(TETA/2) ^ M"_cp, true);
  screen.printText(" 2. F(TETA) = COS(TETA) ^ M   F(TETA > 90 ГP.)=0"_cp, true);
  screen.printText(" 3. F(TETA)   ЗAДAETCЯ ЧИCЛEHHO ПPИ PAЗЛИЧHЫX TETA"_cp, true);
  screen.printText("BAШA Д.H. BИДA ( 1, 2 ИЛИ 3 ):   "_cp);
  s.feedKind = chart::askParameter(screen, s.feedKind, kFeedKind);
}

}  // namespace refl
