// The computation without a screen gives the same stored floats as the
// dialogue on the same inputs.
#include <gtest/gtest.h>

#include <string>

#include "program_main.h"
#include "rect_model.h"
#include "rect_program.h"
#include "test_files.h"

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
    EXPECT_EQ(rectPatternAt(all, e, r.pattern[i].theta), r.pattern[i].value) << i;
    EXPECT_EQ(prepared(r.pattern[i].theta), r.pattern[i].value) << i;
    const float between = r.pattern[i].theta + 0.37f * r.patternStep;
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

}  // namespace
}  // namespace rect
