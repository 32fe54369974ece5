// The computation without a screen gives the same stored floats as the
// dialogue on the same inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rect/model/rect_model.h"
#include "rect/rect_program.h"
#include "tests/support/scripted_run.h"
#include "tests/support/test_files.h"

namespace rect {
namespace {

ApertureState dialogueRecord;

void recordedRun(dialogue::Session& session) { runRectOn(session, dialogueRecord); }

// A typed answer and its line end.
std::string text(float value) { return test_support::floatText(value) + "\n"; }

std::string planeKeys(const RectPlaneInputs& in) {
  std::string keys = text(in.sizeToWavelength) + text(in.distributionKind);
  if (in.distributionKind > 2.5f) {
    for (const float f : in.typedDistribution) keys += text(f);
  } else {
    keys += text(in.pedestal) + text(in.distributionExponent);
  }
  return keys + text(in.edgePhaseErrorDeg);
}

// The step choice, a pause after each full page another follows, and "go on".
std::string chartKeys(const RectPlaneInputs& in, const RectPlaneResult& r) {
  std::string keys = in.patternStep == 0 ? "1\n" : "2\n" + text(in.patternStep);
  const std::size_t rows = r.pattern.size();
  return keys + std::string(rows > 0 ? (rows - 1) / 23 : 0, '\n') + "1\n";
}

void expectPlane(const PlaneSet& d, const RectPlaneResult& r, const RectResult& all, bool e) {
  EXPECT_EQ(r.distributionTable, d.distributionTable);
  EXPECT_EQ(r.edgePhaseError, d.edgePhaseError);
  EXPECT_EQ(r.patternStep, d.patternStep);
  EXPECT_EQ(static_cast<float>(r.pattern.size()), d.patternPointCount);
  ASSERT_EQ(r.pattern.size(), d.patternTable.size());
  const auto prepared = rectPatternFunction(all, e);
  for (std::size_t i = 0; i < r.pattern.size(); ++i) {
    EXPECT_EQ(r.pattern[i].value, d.patternTable[i]) << i;
    EXPECT_EQ(rectPatternAt(all, e, r.pattern[i].thetaDeg), r.pattern[i].value) << i;
    EXPECT_EQ(prepared(r.pattern[i].thetaDeg), r.pattern[i].value) << i;
    const float between = r.pattern[i].thetaDeg + 0.37f * r.patternStep;
    EXPECT_EQ(prepared(between), rectPatternAt(all, e, between)) << i;
  }
}

TEST(Compute, SameStoredFloatsAsTheDialogue) {
  RectInputs typed;
  typed.ePlane = {.sizeToWavelength = 3,
                  .distributionKind = 3,
                  .typedDistribution = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0},
                  .patternStep = 2.5f};
  typed.hPlane = {.sizeToWavelength = 40,
                  .distributionKind = 2,
                  .pedestal = 0.3f,
                  .distributionExponent = 2,
                  .edgePhaseErrorDeg = 90};
  const RectInputs cases[] = {
      {},
      {.ePlane = {.sizeToWavelength = 7,
                  .pedestal = 0.1f,
                  .distributionExponent = 3,
                  .edgePhaseErrorDeg = 120},
       .hPlane = {.sizeToWavelength = 0.5f, .distributionKind = 2, .pedestal = 0}},
      typed,
      {.ePlane = {.sizeToWavelength = 500, .patternStep = 0.01f},
       .hPlane = {.distributionKind = 3, .typedDistribution = {}}},
  };
  for (const RectInputs& in : cases) {
    const RectResult r = computeRect(in);
    const std::string keys = planeKeys(in.ePlane) + planeKeys(in.hPlane) + "1\n" +
                             chartKeys(in.ePlane, r.ePlane) + chartKeys(in.hPlane, r.hPlane) +
                             "3\n";
    SCOPED_TRACE(keys);
    const dialogue::ScriptedResult run = dialogue::runScripted(rectIdentity(), recordedRun, keys);
    ASSERT_EQ(run.status, 0) << run.transcript;
    const ApertureState& d = dialogueRecord;
    EXPECT_EQ(r.apertureEfficiency, d.apertureEfficiency);
    EXPECT_EQ(r.inPhaseEfficiency, d.inPhaseEfficiency);
    expectPlane(d.ePlane, r.ePlane, r, true);
    expectPlane(d.hPlane, r.hPlane, r, false);
  }
}

// The zero margin is below 0 at exactly the angles where the pattern is 0:
// float by float across the stretches of zeros of in-phase planes (the
// start-up plane's first two nulls, a tapered plane's), and nowhere on a
// plane with a phase error.
TEST(Compute, TheZeroMarginIsNegativeExactlyWhereThePatternIsZero) {
  struct Case {
    RectPlaneInputs plane;
    float from, to;  // degrees, around the nulls
    bool zeros;      // the range holds a stretch of zeros
  };
  const Case cases[] = {
      {{}, 5.735f, 5.745f, true},
      {{}, 11.532f, 11.542f, true},
      {{.sizeToWavelength = 13.44f,
        .distributionKind = 2,
        .pedestal = 0.13f,
        .distributionExponent = 2},
       8.50f,
       8.64f,
       true},
      {{.edgePhaseErrorDeg = 90}, 5.70f, 5.78f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const RectResult r = computeRect({.ePlane = c.plane, .hPlane = {}});
    const auto pattern = rectPatternFunction(r, true);
    const auto margin = rectZeroMarginFunction(r, true);
    int zeros = 0;
    for (float t = c.from; t < c.to; t = std::nextafter(t, c.to)) {
      const bool zero = pattern(t) == 0;
      zeros += zero;
      ASSERT_EQ(zero, margin(t) < 0) << t;
    }
    EXPECT_EQ(zeros > 0, c.zeros);
  }
}

// Answers of the start-up values that end the program at the chart menu
// of the plane `endAt`, and note what the stages tell.
class EndingAnswers final : public RectAnswers {
 public:
  explicit EndingAnswers(bool endAtE) : endAtE_(endAtE) {}
  std::vector<std::string> calls;

  void planeStarting(ApertureState& state, PlaneSet& plane) override {
    calls.push_back(name(state, plane));
  }
  float sizeToWavelength(ApertureState&, PlaneSet& plane) override {
    return plane.sizeToWavelength;
  }
  float distributionKind(ApertureState&, PlaneSet& plane) override {
    return plane.distributionKind;
  }
  float pedestal(ApertureState&, PlaneSet& plane) override { return plane.pedestal; }
  float distributionExponent(ApertureState&, PlaneSet& plane) override {
    return plane.distributionExponent;
  }
  DistributionTable typedDistribution(ApertureState&, PlaneSet& plane) override {
    return plane.distributionTable;
  }
  float edgePhaseErrorDeg(ApertureState&, PlaneSet&) override { return 30; }
  bool automaticStep(ApertureState&, PlaneSet&) override { return true; }
  float forcedStep(ApertureState&, PlaneSet&, ForcedStepBounds) override { return 0; }
  void distributionsReady(ApertureState&) override { calls.push_back("distributions"); }
  void efficiencyReady(ApertureState& state) override {
    calls.push_back(state.inPhaseEfficiency > 0 ? "efficiency" : "no efficiency");
  }
  PatternOutcome patternReady(ApertureState& state, PlaneSet& plane,
                              const PlanePattern& pattern) override {
    calls.push_back("pattern " + std::to_string(pattern.shownRows));
    return endAtE_ == (&plane == &state.ePlane) ? PatternOutcome::endProgram
                                                : PatternOutcome::continueWork;
  }
  void patternDone(ApertureState& state, PlaneSet& plane) override {
    calls.push_back(name(state, plane) + " done");
  }

 private:
  static std::string name(const ApertureState& state, const PlaneSet& plane) {
    return &plane == &state.ePlane ? "E" : "H";
  }
  bool endAtE_;
};

// A chart menu that ends the program keeps nothing of that plane's pattern
// and computes no further plane; the pattern stage still ends (the
// dialogue's variant is told of every pattern computed).
TEST(Stages, AnEndAtAChartMenuStopsThePatterns) {
  for (const bool endAtE : {true, false}) {
    SCOPED_TRACE(endAtE);
    EndingAnswers answers(endAtE);
    ApertureState state;
    startUp(state);
    allStages(state, answers);
    std::vector<std::string> expected = {"E", "H",          "distributions", "efficiency",
                                         "E", "pattern 21", "E done"};
    if (!endAtE) expected.insert(expected.end(), {"H", "pattern 21", "H done"});
    EXPECT_EQ(answers.calls, expected);
    EXPECT_EQ(state.ePlane.patternTable.size(), endAtE ? 0u : 21u);
    EXPECT_EQ(state.hPlane.patternTable.size(), 0u);
  }
}

}  // namespace
}  // namespace rect
