#include "rect/rect_program.h"

#include "dialogue/console/numeric_prompt.h"
#include "rect/distributions.h"
#include "rect/efficiencies.h"
#include "rect/pattern_computation.h"
#include "rect/plane_dialogue.h"
#include "rect/printed_report.h"
#include "rect/rect_texts.h"
#include "rect/rect_variants.h"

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

void buildStarLineAndPi(ApertureState& state) {
  state.starLine.assign(75, '*');
  buildPi(state);
}

void buildHeaderAndWeights(ApertureState& state) {
  state.patternChartHeader = std::string("  УГOЛ  Д.H.    ДБ  0---+---+---+---+"_cp) +
                             std::string("--0.5--+---+---+---+---1->"_cp);
  buildWeights(state);
}

void startUpDialogue(ApertureState& state) {
  setDefaults(state);
  buildStarLineAndPi(state);
  buildHeaderAndWeights(state);
}

namespace {

void titlePage(const ApertureState& state, dialogue::TextScreen& screen) {
  for (int i = 0; i < 6; ++i) screen.endLine();
  screen.printText(state.starLine, true);
  screen.endLine();
  screen.moveToColumn(13);
  screen.printText(text(screen, Text::university), true);
  screen.moveToColumn(16);
  screen.printText(text(screen, Text::author), true);
  screen.moveToColumn(18);
  screen.printText(text(screen, Text::program), true);
  screen.printText(text(screen, Text::purpose1), true);
  screen.printText(text(screen, Text::purpose2), true);
  screen.printText(text(screen, Text::purpose3), true);
  screen.moveToColumn(16);
  screen.printText(text(screen, Text::instructions), true);
  screen.printText(text(screen, Text::instruction1), true);
  screen.printText(text(screen, Text::instruction2a));
  screen.printText(text(screen, Text::instruction2b), true);
  screen.printText(text(screen, Text::instruction3), true);
  screen.printText(text(screen, Text::instruction4a));
  screen.printText(text(screen, Text::instruction4b), true);
}

// What the run tells its observers: each input pass that reaches the
// efficiencies is a new variant.
struct Variants {
  RectVariantObserver* observer = nullptr;
  int current = 0;

  void efficienciesShown(const ApertureState& state) {
    ++current;
    if (observer) observer->efficienciesShown(current, inputsOf(state));
  }
  void patternComputed(const ApertureState& state, bool eField) {
    if (!observer) return;
    RectInputs inputs = inputsOf(state);
    const PlaneSet& plane = eField ? state.ePlane : state.hPlane;
    RectPlaneInputs& planeInputs = eField ? inputs.ePlane : inputs.hPlane;
    planeInputs.patternStep = plane.stepModeChoice < 1.5f ? 0 : plane.patternStep;
    observer->patternComputed(current, inputs, eField ? 0 : 1);
  }
  void reportPrinted(const ApertureState& state) {
    if (observer) observer->reportPrinted(current, inputsOf(state));
  }
};

// The answers of the stages at the screen: each question where the stage
// asks it, and what a stage computed where it is ready; a plane's stage
// names the plane on the screen, and each pattern computed is a variant's.
class ScreenAnswers final : public RectAnswers {
 public:
  ScreenAnswers(dialogue::TextScreen& screen, Variants& variants)
      : screen_(screen), variants_(variants) {}

  void planeStarting(ApertureState& state, PlaneSet& plane) override {
    state.planeLabel = &plane == &state.ePlane ? "<E>"_cp : "<H>"_cp;
  }
  float sizeToWavelength(ApertureState& state, PlaneSet& plane) override {
    return askSizeToWavelength(state, plane, screen_);
  }
  float distributionKind(ApertureState& state, PlaneSet& plane) override {
    return askDistributionKind(state, plane, screen_);
  }
  float pedestal(ApertureState&, PlaneSet& plane) override { return askPedestal(plane, screen_); }
  float distributionExponent(ApertureState&, PlaneSet& plane) override {
    return askDistributionExponent(plane, screen_);
  }
  DistributionTable typedDistribution(ApertureState& state, PlaneSet& plane) override {
    return askTypedDistribution(state, plane, screen_);
  }
  float edgePhaseErrorDeg(ApertureState& state, PlaneSet& plane) override {
    return askEdgePhaseErrorDeg(state, plane, screen_);
  }
  bool automaticStep(ApertureState& state, PlaneSet& plane) override {
    return askAutomaticStep(state, plane, screen_);
  }
  float forcedStep(ApertureState&, PlaneSet& plane, ForcedStepBounds bounds) override {
    return askForcedStep(plane, screen_, bounds);
  }
  void distributionsReady(ApertureState& state) override { showDistributions(state, screen_); }
  void efficiencyStarting(ApertureState&) override { showEfficiencyComputing(screen_); }
  void efficiencyReady(ApertureState& state) override { showEfficiencies(state, screen_); }
  PatternOutcome patternReady(ApertureState& state, PlaneSet&,
                              const PlanePattern& pattern) override {
    return showPattern(state, pattern, screen_);
  }
  void patternDone(ApertureState& state, PlaneSet& plane) override {
    variants_.patternComputed(state, &plane == &state.ePlane);
  }

 private:
  dialogue::TextScreen& screen_;
  Variants& variants_;
};

// Step D up to the result menu; true when the answer asks for the
// pattern (1), false for a new variant (2).
bool inputPass(ApertureState& state, dialogue::TextScreen& screen, Variants& variants) {
  screen.endLine();
  screen.printText(state.starLine, true);
  screen.endLine();
  screen.printText(text(screen, Text::inputData), true);
  screen.endLine();
  ScreenAnswers answers(screen, variants);
  inputStages(state, answers);
  variants.efficienciesShown(state);
  screen.endLine();
  screen.printText(text(screen, Text::resultMenu));
  state.resultMenuChoice =
      dialogue::promptNumber(screen, state.resultMenuChoice, 1, 2, help(screen, Help::resultMenu));
  return state.resultMenuChoice <= 1.5f;
}

float decisionMenu(dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::offers), true);
  screen.printText(text(screen, Text::changeInput), true);
  screen.printText(text(screen, Text::printResults), true);
  screen.printText(text(screen, Text::endWork), true);
  screen.printText(text(screen, Text::choice3));
  return dialogue::promptNumber(screen, 1, 1, 3, help(screen, Help::decisionMenu));
}

void farewell(const ApertureState& state, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(state.starLine, true);
  screen.endLine();
  screen.printText(text(screen, Text::workEnded), true);
  screen.printText(text(screen, Text::waitForContents), true);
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
  runRectObserved(session, state, nullptr);
}

void runRectObserved(dialogue::Session& session, RectVariantObserver& observer) {
  ApertureState state;
  runRectObserved(session, state, &observer);
}

void runRectObserved(dialogue::Session& session, ApertureState& state,
                     RectVariantObserver* observer) {
  dialogue::TextScreen& screen = session.screen();
  Variants variants{observer};
  setDefaults(state);
  buildStarLineAndPi(state);
  screen.setTextMode();
  screen.setColours(15, 1);
  screen.clearScreen();
  buildHeaderAndWeights(state);
  state.patternChartHeader =
      std::string(text(screen, Text::patternHead)) + std::string("--0.5--+---+---+---+---1->"_cp);

  bool showTitle = true;
  for (;;) {
    if (showTitle) titlePage(state, screen);
    if (!inputPass(state, screen, variants)) {
      showTitle = true;  // a new variant: the title page and a new pass
      continue;
    }
    ScreenAnswers answers(screen, variants);
    if (!patternStages(state, answers)) break;
    float decision = decisionMenu(screen);
    while (decision >= 1.5f && decision < 2.5f) {
      if (printRectReport(state, session)) variants.reportPrinted(state);
      decision = decisionMenu(screen);
    }
    if (decision >= 2.5f) break;
    showTitle = false;  // change the inputs: straight to a new input pass
  }
  farewell(state, screen);
}

}  // namespace rect
