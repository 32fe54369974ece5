// Refused answers in a scripted run: one line each on standard error, and
// with --strict the end of the run at the first one.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/console/session.h"
#include "refl/reflector.h"
#include "tests/support/scripted_run.h"

namespace refl {
namespace {

// The third answer of the run is the blockage ratio (0 to 0.5); the first
// two are R0/lambda and R0/F.
const std::string kCommaForPoint = "\n\n1,5\n";

TEST(RefusedAnswers, EachIsReportedAndTheRunGoesOn) {
  const dialogue::ScriptedResult plain =
      dialogue::runScripted(reflIdentity(), runReflector, "\n\n\n\n\n\n\n\n\n\n4\n\n\n5\n");
  const dialogue::ScriptedResult refused = dialogue::runScripted(
      reflIdentity(), runReflector, kCommaForPoint + "0.75\n\n\n\n\n\n\n\n\n4\n\n\n5\n");
  EXPECT_EQ(refused.refusals,
            "refl: answer 3 \"1,5\" refused: a number from 0 to 0.5 is asked for\n"
            "refl: answer 4 \"0.75\" refused: a number from 0 to 0.5 is asked for\n");
  EXPECT_EQ(refused.status, dialogue::kExitFarewell);
  EXPECT_EQ(plain.refusals, "");
  EXPECT_EQ(refused.printer, plain.printer);
}

TEST(RefusedAnswers, StrictEndsTheRunWithTheFinalScreen) {
  const dialogue::ScriptedResult run =
      dialogue::runScripted(reflIdentity(), runReflector, kCommaForPoint + "\n\n\n", true);
  EXPECT_EQ(run.status, dialogue::kExitRefused);
  EXPECT_EQ(run.refusals, "refl: answer 3 \"1,5\" refused: a number from 0 to 0.5 is asked for\n");
  // The final screen ends with the refused answer on its prompt's row.
  const std::string tail =
      run.transcript.substr(run.transcript.rfind('\n', run.transcript.size() - 2) + 1);
  EXPECT_NE(tail.find("] ? 1,5"), std::string::npos) << tail;
}

TEST(RefusedAnswers, BoundsAndTextAsThePromptWritesThem) {
  struct Case {
    float lower, upper;
    std::string typed, expected;
  };
  for (const Case& c :
       {Case{-2.5f, 0.5f, "abc", "\"abc\" refused: a number from -2.5 to 0.5"},
        Case{1e-8f, 999999, "1E5", "\"1E5\" refused: a number from 1E-08 to 999999"},
        Case{-0.25f, 10, "\x80\xa0", "\"Аа\" refused: a number from -0.25 to 10"}})
    EXPECT_EQ(dialogue::refusalLine("RECT", 7, c.typed, c.lower, c.upper),
              "rect: answer 7 " + c.expected + " is asked for");
}

}  // namespace
}  // namespace refl
