#include "rect_program.h"

#include "cp866.h"
#include "distributions.h"
#include "efficiencies.h"
#include "numeric_prompt.h"
#include "pattern_computation.h"
#include "plane_dialogue.h"
#include "printed_report.h"

namespace rect {

using namespace dialogue::literals;

const dialogue::ProgramIdentity& rectIdentity() {
  static const dialogue::ProgramIdentity identity{
      "RECT",
      "1.0.0",
      "radiation pattern of a flat rectangular aperture with a quadratic "
      "phase error, in the E and the H plane",
      {"rect_program.cpp", "plane_dialogue.cpp", "distributions.cpp", "efficiencies.cpp",
       "pattern_computation.cpp", "pattern_chart.cpp", "printed_report.cpp", "screen_lines.cpp"}};
  return identity;
}

namespace {

void titlePage(const ApertureState& state, dialogue::TextScreen& screen) {
  for (int i = 0; i < 6; ++i) screen.endLine();
  screen.printText(state.starLine, true);
  screen.endLine();
  screen.moveToColumn(13);
  screen.printText("BУЗ.   KAФEДPA  ЭЛC И П."_cp, true);
  screen.moveToColumn(16);
  screen.printText("ДOЦ. ABTOPOB A.A."_cp, true);
  screen.moveToColumn(18);
  screen.printText("ПPOГPAMMA RECT"_cp, true);
  screen.printText("         PACЧET ДИAГPAMMЫ HAПPABЛEHHOCTИ "_cp, true);
  screen.printText("        ПЛOCKOГO ПPЯMOУГOЛЬHOГO PACKPЫBA,"_cp, true);
  screen.printText("  BOЗБУЖДEHHOГO C KBAДPATИЧHOЙ ФAЗOBOЙ OШИБKOЙ."_cp, true);
  screen.moveToColumn(16);
  screen.printText("И H C T P У K Ц И Я"_cp, true);
  screen.printText(" 1. ИCXOДHЫE ДAHHЫE BBOДЯTCЯ ПO ЗAПPOCУ ПPOГPAMMЫ."_cp, true);
  screen.printText(" 2. KAЖДOE ЧИCЛO HAБИPAETCЯ HA ЭKPAHE "_cp);
  screen.printText("C ПOMOЩЬЮ KЛABИATУPЫ ДИCПЛEЯ."_cp, true);
  screen.printText(" 3. BBOД ДAHHЫX B ЭBM OCУЩECTBЛЯETCЯ HAЖATИEM KЛABИШИ <BK>."_cp, true);
  screen.printText(" 4. HAЖATИE <BK> БEЗ HAБOPA ЧИCЛA "_cp);
  screen.printText("COXPAHЯET ПPEЖHEE ЗHAЧEHИE ПAPAMETPA."_cp, true);
}

// Step D up to the result menu; true when the answer asks for the
// pattern (1), false for a new variant (2).
bool inputPass(ApertureState& state, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(state.starLine, true);
  screen.endLine();
  screen.printText("ПPИCTУПAEM K BBOДУ ИCXOДHЫX ДAHHЫX."_cp, true);
  screen.endLine();
  state.planeLabel = "<E>"_cp;
  planeDialogue(state, state.ePlane, screen);
  state.planeLabel = "<H>"_cp;
  planeDialogue(state, state.hPlane, screen);
  showDistributions(state, screen);
  computeEfficiencies(state, screen);
  screen.endLine();
  screen.printText("PACЧET Д.H.- 1, HOBЫЙ BAPИAHT- 2.   "_cp);
  state.resultMenuChoice = dialogue::promptNumber(screen, state.resultMenuChoice, 1, 2);
  return state.resultMenuChoice <= 1.5f;
}

// Both planes, E first; false when a chart menu ended the program.
bool computeBothPlanes(ApertureState& state, dialogue::TextScreen& screen) {
  state.planeLabel = "<E>"_cp;
  if (computePattern(state, state.ePlane, screen) == PatternOutcome::endProgram) return false;
  state.planeLabel = "<H>"_cp;
  if (computePattern(state, state.hPlane, screen) == PatternOutcome::endProgram) return false;
  return true;
}

float decisionMenu(dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText("ПPEДЛAГAЮ:"_cp, true);
  screen.printText(" 1. ИЗMEHИTЬ ИCXOДHЫE ДAHHЫE"_cp, true);
  screen.printText(" 2. HAПEЧATATЬ PEЗУЛЬTATЫ PACЧETA"_cp, true);
  screen.printText(" 3. ЗAKOHЧИTЬ PAБOTУ"_cp, true);
  screen.printText("BAШE PEШEHИE ( 1, 2 ИЛИ 3 ):   "_cp);
  return dialogue::promptNumber(screen, 1, 1, 3);
}

void farewell(const ApertureState& state, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(state.starLine, true);
  screen.endLine();
  screen.printText("      PAБOTA C ЭTOЙ ПPOГPAMMOЙ ЗAKOHЧEHA."_cp, true);
  screen.printText("ЖДИTE ПOЯBЛEHИЯ HA ЭKPAHE OГЛABЛEHИЯ БИБЛИOTEKИ."_cp, true);
  screen.endLine();
  screen.printText(state.starLine, true);
  screen.endLine();
}

}  // namespace

void runRect(dialogue::Session& session) {
  ApertureState state;
  runRectOn(session, state);
}

void runRectOn(dialogue::Session& session, ApertureState& state) {
  dialogue::TextScreen& screen = session.screen();
  setDefaults(state);
  buildStarLineAndPi(state);
  screen.setTextMode();
  screen.setColours(15, 1);
  screen.clearScreen();
  buildHeaderAndWeights(state);

  bool showTitle = true;
  for (;;) {
    if (showTitle) titlePage(state, screen);
    if (!inputPass(state, screen)) {
      showTitle = true;  // a new variant: the title page and a new pass
      continue;
    }
    if (!computeBothPlanes(state, screen)) break;
    float decision = decisionMenu(screen);
    while (decision >= 1.5f && decision < 2.5f) {
      printReport(state, session);
      decision = decisionMenu(screen);
    }
    if (decision >= 2.5f) break;
    showTitle = false;  // change the inputs: straight to a new input pass
  }
  farewell(state, screen);
}

}  // namespace rect
