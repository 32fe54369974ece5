// The program REFL: start-up, the title and instructions, the order of the
// stages, the efficiency menu, the main menu, the print permission and the
// farewell.
#include <cmath>
#include <string>

#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/cp866.h"
#include "refl/aperture_distribution.h"
#include "refl/efficiency.h"
#include "refl/feed_pattern.h"
#include "refl/mirror_parameters.h"
#include "refl/model/refl_constants.h"
#include "refl/pattern_chart.h"
#include "refl/pattern_computation.h"
#include "refl/printed_report.h"
#include "refl/refl_texts.h"
#include "refl/refl_variants.h"
#include "refl/reflector.h"

namespace refl {

using namespace dialogue::literals;

void startUpDialogue(ReflectorState& s) {
  startUp(s);
  s.starLine.assign(1, '*');
  s.starLine += std::string(75, '*');
  s.patternChartHeader = std::string("  УГOЛ  Д.H.    ДБ   +---+---0---+---+"_cp) +
                         std::string("---+---+--0.5--+---+---+---+---1->"_cp);
}

void continuationPause(ReflectorState& s, dialogue::TextScreen& screen, std::string_view text) {
  screen.printText(text);
  s.pauseText = screen.readLine();
  screen.moveCursor(screen.cursorRow() - 1, 1);
}

namespace {

void line(dialogue::TextScreen& screen, std::string_view text) { screen.printText(text, true); }

void blank(dialogue::TextScreen& screen) { screen.printText(""_cp, true); }

void showTitle(const ReflectorState& s, dialogue::TextScreen& screen) {
  for (int i = 1; i <= 6; ++i) blank(screen);
  line(screen, s.starLine);
  blank(screen);
  screen.moveToColumn(13);
  line(screen, text(screen, Text::university));
  screen.moveToColumn(17);
  line(screen, text(screen, Text::author));
  screen.moveToColumn(18);
  line(screen, text(screen, Text::program));
  blank(screen);
  line(screen, text(screen, Text::purpose1));
  line(screen, text(screen, Text::purpose2));
  blank(screen);
  blank(screen);
  screen.moveToColumn(16);
  line(screen, text(screen, Text::instructions));
  line(screen, text(screen, Text::instruction1));
  screen.printText(text(screen, Text::instruction2a));
  line(screen, text(screen, Text::instruction2b));
  line(screen, text(screen, Text::instruction3));
  screen.printText(text(screen, Text::instruction4a));
  line(screen, text(screen, Text::instruction4b));
}

enum class Next { dataEntry, fullPatternRun, mainMenu, farewell };

Next efficiencyMenu(ReflectorState& s, dialogue::TextScreen& screen) {
  line(screen, text(screen, Text::efficiencyMenu));
  line(screen, text(screen, Text::computePattern));
  line(screen, text(screen, Text::changeInput2));
  line(screen, text(screen, Text::endWork3));
  screen.printText(text(screen, Text::choice3));
  s.efficiencyMenuChoice = dialogue::promptNumber(screen, s.efficiencyMenuChoice, 1, 3,
                                                  help(screen, Help::efficiencyMenu));
  if (s.efficiencyMenuChoice > 2.5f) return Next::farewell;
  if (s.efficiencyMenuChoice > 1.5f) return Next::dataEntry;
  return Next::fullPatternRun;
}

// Answers 1 to 5 of the main menu, rounded to the nearest whole number.
float mainMenu(ReflectorState& s, dialogue::TextScreen& screen) {
  blank(screen);
  line(screen, text(screen, Text::offers));
  line(screen, text(screen, Text::changeInput1));
  line(screen, text(screen, Text::changeStep));
  line(screen, text(screen, Text::repeatPattern));
  line(screen, text(screen, Text::printResults));
  line(screen, text(screen, Text::endWork5));
  screen.printText(text(screen, Text::choice5));
  const float answer =
      dialogue::promptNumber(screen, s.mainMenuChoice, 1, 5, help(screen, Help::mainMenu));
  s.mainMenuChoice = static_cast<float>(std::floor(wide(answer) + 0.5L));
  return s.mainMenuChoice;
}

// True when the operator allows printing (an answer of exactly 1).
bool printPermission(dialogue::TextScreen& screen) {
  screen.clearScreen();
  line(screen, text(screen, Text::toPrint));
  line(screen, text(screen, Text::permission));
  blank(screen);
  screen.printText(text(screen, Text::yesNo));
  const float answer = dialogue::promptNumber(screen, 1, 1, 2, help(screen, Help::permission));
  blank(screen);
  return answer == 1;
}

void farewell(const ReflectorState& s, dialogue::TextScreen& screen) {
  blank(screen);
  line(screen, s.starLine);
  blank(screen);
  line(screen, text(screen, Text::workEnded));
  line(screen, text(screen, Text::waitForContents));
  blank(screen);
  line(screen, s.starLine);
  blank(screen);
}

// What the run tells its observers: each pass that reaches the
// efficiencies is a new variant.
struct Variants {
  ReflVariantObserver* observer = nullptr;
  int current = 0;

  void efficienciesShown(const ReflectorState& s) {
    ++current;
    if (observer) observer->efficienciesShown(current, inputsOf(s));
  }
  void patternComputed(const ReflectorState& s, bool automaticStep) {
    if (!observer) return;
    ReflInputs inputs = inputsOf(s);
    inputs.patternStep = automaticStep ? 0 : s.patternStep;
    observer->patternComputed(current, inputs, 0);
  }
  void reportPrinted(const ReflectorState& s) {
    if (observer) observer->reportPrinted(current, inputsOf(s));
  }
};

// The answers of the stages at the screen: each question where the stage
// asks it, and what a stage computed where it is ready. The step menu is
// asked only in a full pattern dialogue; otherwise the step is forced.
class ScreenAnswers final : public ReflAnswers {
 public:
  explicit ScreenAnswers(dialogue::TextScreen& screen) : screen_(screen) {}
  bool askStepMode = true;

  float radiusToWavelength(ReflectorState& s) override { return askRadiusToWavelength(s, screen_); }
  float radiusToFocus(ReflectorState& s) override { return askRadiusToFocus(s, screen_); }
  float blockageRatio(ReflectorState& s) override { return askBlockageRatio(s, screen_); }
  float feedKind(ReflectorState& s) override { return askFeedKind(s, screen_); }
  float feedExponent(ReflectorState& s, float limit) override {
    return askFeedExponent(s, screen_, limit);
  }
  float feedTableStep(ReflectorState& s) override { return askFeedTableStep(s, screen_); }
  float feedTableEnd(ReflectorState& s) override { return askFeedTableEnd(s, screen_); }
  float feedTableValue(ReflectorState& s, int i) override {
    return askFeedTableValue(s, screen_, i);
  }
  bool automaticStep(ReflectorState& s) override {
    return askStepMode && askAutomaticStep(s, screen_);
  }
  float forcedStep(ReflectorState& s, ForcedStepBounds bounds) override {
    return askForcedStep(s, screen_, bounds);
  }
  void feedReady(ReflectorState& s) override { showFeedPattern(s, screen_); }
  void apertureStarting(ReflectorState&) override { showApertureComputing(screen_); }
  void apertureReady(ReflectorState& s) override { showApertureDistribution(s, screen_); }
  void efficiencyStarting(ReflectorState&) override { showEfficiencyComputing(screen_); }
  void efficiencyReady(ReflectorState& s) override { showEfficiencies(s, screen_); }
  void patternReady(ReflectorState& s) override { showPatternChart(s, screen_); }

 private:
  dialogue::TextScreen& screen_;
};

// Data entry through the efficiency menu; returns what the menu chose.
Next inputPass(ReflectorState& s, dialogue::TextScreen& screen, Variants& variants) {
  ScreenAnswers answers(screen);
  for (;;) {
    showInputHeading(s, screen);
    inputStages(s, answers);
    variants.efficienciesShown(s);
    const Next next = efficiencyMenu(s, screen);
    if (next != Next::dataEntry) return next;
  }
}

// The pattern stage at the screen: with the step menu, or a forced step.
void patternPass(ReflectorState& s, dialogue::TextScreen& screen, bool askStepMode) {
  ScreenAnswers answers(screen);
  answers.askStepMode = askStepMode;
  patternStage(s, answers);
}

}  // namespace

void runReflector(dialogue::Session& session) {
  ReflectorState s;
  runReflectorOn(session, s);
}

void runReflectorOn(dialogue::Session& session, ReflectorState& s) {
  runReflectorObserved(session, s, nullptr);
}

void runReflectorObserved(dialogue::Session& session, ReflVariantObserver& observer) {
  ReflectorState s;
  runReflectorObserved(session, s, &observer);
}

void runReflectorObserved(dialogue::Session& session, ReflectorState& s,
                          ReflVariantObserver* observer) {
  dialogue::TextScreen& screen = session.screen();
  Variants variants{observer};
  startUpDialogue(s);
  s.patternChartHeader = std::string(text(screen, Text::patternHead1)) +
                         std::string("---+---+--0.5--+---+---+---+---1->"_cp);
  screen.setTextMode();
  screen.setColours(15, 1);
  screen.clearScreen();
  showTitle(s, screen);

  Next next = inputPass(s, screen, variants);
  while (next != Next::farewell) {
    if (next == Next::fullPatternRun) {
      line(screen, s.starLine);
      blank(screen);
      patternPass(s, screen, true);
      variants.patternComputed(s, s.stepModeChoice < 1.5f);
    }
    // The main menu, until an answer leaves it for data entry or the end.
    next = Next::mainMenu;
    while (next == Next::mainMenu) {
      const float choice = mainMenu(s, screen);
      if (choice == 1) {
        next = inputPass(s, screen, variants);
      } else if (choice == 2) {
        patternPass(s, screen, false);
        variants.patternComputed(s, false);
      } else if (choice == 3) {
        showPatternChart(s, screen);
      } else if (choice == 4) {
        if (printPermission(screen)) {
          printReflReport(s, session);
          variants.reportPrinted(s);
        }
      } else {
        next = Next::farewell;
      }
    }
  }
  farewell(s, screen);
}

const dialogue::ProgramIdentity& reflIdentity() {
  static const dialogue::ProgramIdentity identity{
      "REFL",
      "1.0.0",
      "directional properties of a parabolic reflector antenna",
      {"reflector.cpp", "mirror_parameters.cpp", "feed_pattern.cpp", "aperture_distribution.cpp",
       "efficiency.cpp", "pattern_computation.cpp", "pattern_chart.cpp", "printed_report.cpp"}};
  return identity;
}

}  // namespace refl
