// The computation without a screen gives the same stored floats as the
// dialogue on the same inputs.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "refl/model/refl_model.h"
#include "refl/reflector.h"
#include "tests/support/scripted_run.h"
#include "tests/support/test_files.h"

namespace refl {
namespace {

ReflectorState dialogueRecord;

void recordedRun(dialogue::Session& session) { runReflectorOn(session, dialogueRecord); }

std::string text(float value) { return test_support::floatText(value); }

// The keys of one data entry and an automatic (step 0) or forced pattern
// run, then the farewell from the main menu.
std::string keysFor(const ReflInputs& in, std::size_t rows) {
  std::string keys = text(in.radiusToWavelength) + "\n" + text(in.radiusToFocus) + "\n" +
                     text(in.blockageRatio) + "\n" + text(in.feedKind) + "\n";
  if (in.feedKind > 2.5f) {
    keys += text(in.feedTableStep) + "\n" + text(in.feedTableEnd) + "\n";
    const int count = static_cast<int>(in.feedTableEnd / in.feedTableStep) + 1;
    for (int i = 0; i < count; ++i)
      keys += (static_cast<std::size_t>(i) < in.typedFeedValues.size()
                   ? text(in.typedFeedValues[static_cast<std::size_t>(i)])
                   : "") +
              "\n";
  } else {
    keys += text(in.feedExponent) + "\n";
  }
  keys += "\n\n1\n";  // the two pauses, the efficiency menu
  keys += in.patternStep == 0 ? "1\n" : "2\n" + text(in.patternStep) + "\n";
  // A pause after each full page that another follows, and the last one.
  keys += std::string(rows > 0 ? (rows - 1) / 23 + 1 : 1, '\n') + "5\n";
  return keys;
}

TEST(Compute, SameStoredFloatsAsTheDialogue) {
  const ReflInputs cases[] = {
      {},
      {.radiusToWavelength = 3, .radiusToFocus = 0.8f, .feedKind = 2, .feedExponent = 2},
      {.radiusToWavelength = 25, .blockageRatio = 0.2f, .feedExponent = 3, .patternStep = 0.13f},
      {.radiusToWavelength = 1.2f,
       .radiusToFocus = 3,
       .feedKind = 3,
       .feedTableStep = 10,
       .feedTableEnd = 100,
       .typedFeedValues = {4, 3.5f, 2, 1, 0.5f, 0.1f, 0}},
      {.radiusToWavelength = 60,
       .blockageRatio = 0.5f,
       .feedKind = 3,
       .feedTableStep = 7,
       .feedTableEnd = 40,
       .typedFeedValues = {2, 2},
       .patternStep = 0.04f},
  };
  for (const ReflInputs& in : cases) {
    const ReflResult r = computeRefl(in);
    const std::string keys = keysFor(in, r.pattern.size());
    SCOPED_TRACE(keys);
    const dialogue::ScriptedResult run = dialogue::runScripted(reflIdentity(), recordedRun, keys);
    ASSERT_EQ(run.status, 0) << run.transcript;
    const ReflectorState& d = dialogueRecord;
    EXPECT_EQ(r.halfAngleDeg, d.halfAngleDeg);
    EXPECT_EQ(r.feedTableCount, d.feedTableCount);
    EXPECT_EQ(r.feedTableStep, d.feedTableStep);
    for (int i = 1; i <= static_cast<int>(d.feedTableCount); ++i)
      EXPECT_EQ(r.feedTable[static_cast<std::size_t>(i)], d.feedTable[i]) << i;
    EXPECT_EQ(r.apertureAmplitude, d.apertureAmplitude);
    EXPECT_EQ(r.apertureFine, d.apertureFine);
    EXPECT_EQ(r.spilloverFactor, d.spilloverFactor);
    EXPECT_EQ(r.apertureEfficiency, d.apertureEfficiency);
    EXPECT_EQ(r.resultingEfficiency, d.resultingEfficiency);
    EXPECT_EQ(r.directivity, d.directivity);
    EXPECT_EQ(r.directivityDb, d.directivityDb);
    EXPECT_EQ(r.patternStep, d.patternStep);
    ASSERT_EQ(r.pattern.size(), d.patternValues.size());
    EXPECT_EQ(static_cast<float>(r.pattern.size()), d.patternCount);
    const auto prepared = reflPatternFunction(r);
    for (std::size_t i = 0; i < r.pattern.size(); ++i) {
      EXPECT_EQ(r.pattern[i].value, d.patternValues[i]) << i;
      // The pattern at any angle agrees with the chart at the chart's angles,
      // and so does the function with its tables kept, between them too.
      EXPECT_EQ(reflPatternAt(r, r.pattern[i].thetaDeg), r.pattern[i].value) << i;
      EXPECT_EQ(prepared(r.pattern[i].thetaDeg), r.pattern[i].value) << i;
      const float between = r.pattern[i].thetaDeg + 0.37f * r.patternStep;
      EXPECT_EQ(prepared(between), reflPatternAt(r, between)) << i;
    }
  }
}

// Answers that note each call of the stages, with what the record holds
// at that moment that the dialogue's screen at that point shows.
class NotingAnswers final : public ReflAnswers {
 public:
  explicit NotingAnswers(ReflInputs in) : in_(std::move(in)) {}
  std::vector<std::string> calls;

  float radiusToWavelength(ReflectorState&) override { return note("r0", in_.radiusToWavelength); }
  float radiusToFocus(ReflectorState&) override { return note("r0f", in_.radiusToFocus); }
  float blockageRatio(ReflectorState& s) override {
    calls.push_back("half angle " + text(s.halfAngleDeg));
    return note("blockage", in_.blockageRatio);
  }
  float feedKind(ReflectorState&) override { return note("kind", in_.feedKind); }
  float feedExponent(ReflectorState&, float limit) override {
    return note("m up to " + text(limit), in_.feedExponent);
  }
  float feedTableStep(ReflectorState&) override { return note("step", in_.feedTableStep); }
  float feedTableEnd(ReflectorState&) override { return note("end", in_.feedTableEnd); }
  float feedTableValue(ReflectorState& s, int i) override {
    return note(
        "F(" + text(static_cast<float>(i - 1) * s.feedTableStep) + ") of " + text(s.feedTableCount),
        in_.typedFeedValues[static_cast<std::size_t>(i - 1)]);
  }
  bool automaticStep(ReflectorState&) override { return note("auto", 0) != 0; }
  float forcedStep(ReflectorState&, ForcedStepBounds b) override {
    return note("forced " + text(b.lower) + ".." + text(b.upper), in_.patternStep);
  }
  void feedReady(ReflectorState& s) override { calls.push_back("feed " + text(s.feedTableCount)); }
  void apertureStarting(ReflectorState& s) override {
    calls.push_back("aperture from " + text(s.spilloverFactor));
  }
  void apertureReady(ReflectorState& s) override {
    calls.push_back("aperture " + text(s.apertureAmplitude[1]));
  }
  void efficiencyStarting(ReflectorState& s) override {
    calls.push_back("efficiency from " + text(s.directivity));
  }
  void efficiencyReady(ReflectorState& s) override {
    calls.push_back("efficiency " + text(s.apertureEfficiency > 0));
  }
  void patternReady(ReflectorState& s) override {
    calls.push_back("pattern " + text(s.patternStep) + " " + text(s.patternCount));
  }

 private:
  float note(const std::string& call, float answer) {
    calls.push_back(call);
    return answer;
  }
  const ReflInputs in_;  // a copy: the inputs may be a temporary
};

// Each question comes when what its screen shows is known: the blockage
// after the half angle, M with the limit of the geometry, a typed entry
// with its angle and the table's length, the forced step with the bounds of
// R0/lambda; each result is told once its stage has computed it.
TEST(Stages, AskAndTellInTheDialoguesOrder) {
  const ReflInputs typed{.radiusToWavelength = 4,
                         .radiusToFocus = 1,
                         .feedKind = 3,
                         .feedTableStep = 10,
                         .feedTableEnd = 25,
                         .typedFeedValues = {2, 1, 0.5f},
                         .patternStep = 1.2344f};
  NotingAnswers answers(typed);
  ReflectorState s;
  startUp(s);
  allStages(s, answers);
  const std::vector<std::string> expected = {"r0",
                                             "r0f",
                                             "half angle 53.130104",
                                             "blockage",
                                             "kind",
                                             "step",
                                             "end",
                                             "F(0) of 3",
                                             "F(10) of 3",
                                             "F(20) of 3",
                                             "feed 3",
                                             "aperture from 0",
                                             "aperture 1",
                                             "efficiency from 0",
                                             "efficiency 1",
                                             "auto",
                                             "forced 0.5..2.5",
                                             "pattern 1.234 21"};
  EXPECT_EQ(answers.calls, expected);
  EXPECT_EQ(s.feedTable[1], 1);
  EXPECT_EQ(s.feedTable[4], 0);  // past the typed table

  NotingAnswers analytic({.radiusToFocus = 0.5f, .feedExponent = 2});
  startUp(s);
  inputStages(s, analytic);
  EXPECT_EQ(analytic.calls[5], "m up to " + text(feedExponentLimit(s)));
  EXPECT_EQ(analytic.calls[6], "feed " + text(s.feedTableCount));
}

}  // namespace
}  // namespace refl
