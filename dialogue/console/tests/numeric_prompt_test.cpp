#include "dialogue/console/numeric_prompt.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "tests/support/test_console.h"

namespace dialogue::testing {
namespace {

struct Answer {
  std::string typed;
  float expected;
};

class PromptAccepts : public ::testing::TestWithParam<Answer> {};

TEST_P(PromptAccepts, TheTypedNumber) {
  Harness h(GetParam().typed + "\n");
  const float value = promptNumber(h.screen(), 7, -1000, 1000);
  EXPECT_EQ(value, GetParam().expected);
  EXPECT_EQ(h.speaker.tones, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, PromptAccepts,
                         ::testing::Values(Answer{"", 7}, Answer{"   ", 7}, Answer{" 5", 5},
                                           Answer{"5 ", 5}, Answer{"+5", 5}, Answer{" + 5", 5},
                                           Answer{"1 000", 1000}, Answer{"-0.25", -0.25f},
                                           Answer{".5", 0.5f}, Answer{"5.", 5}, Answer{"+", 0},
                                           Answer{"-", 0}, Answer{".", 0}, Answer{"-.", 0},
                                           Answer{"0.1", 0.1f}, Answer{"1000", 1000},
                                           Answer{"-1000", -1000}, Answer{"1\t", 1},
                                           Answer{"0." + std::string(50, '0') + "1", 0}));

class PromptRefuses : public ::testing::TestWithParam<std::string> {};

// A refused answer is followed here by an empty one, which returns the
// current value.
TEST_P(PromptRefuses, AndAsksAgain) {
  Harness h(GetParam() + "\n\n");
  EXPECT_EQ(promptNumber(h.screen(), 7, -1000, 1000), 7);
  EXPECT_EQ(h.speaker.tones, 1);
  EXPECT_EQ(h.speaker.lastFrequency, 550);
  EXPECT_EQ(h.speaker.lastTicks, 10);
}

INSTANTIATE_TEST_SUITE_P(Answers, PromptRefuses,
                         ::testing::Values("5-", "--5", "+-5", "1.2.3", "1,5", "1E5", "abc",
                                           "1000.001", "-1000.1", "99999999999999999999",
                                           std::string(60, '9') + "."));

TEST(NumericPrompt, BoundsAreInclusiveAndTheSmallestStepBeyondIsRefused) {
  Harness h("0.1\n0.5\n0.09999999\n\n");
  EXPECT_EQ(promptNumber(h.screen(), 1, 0.1f, 0.5f), 0.1f);
  EXPECT_EQ(promptNumber(h.screen(), 1, 0.1f, 0.5f), 0.5f);
  EXPECT_EQ(promptNumber(h.screen(), 1, 0.1f, 0.5f), 1.0f) << "refused, then kept";
  EXPECT_EQ(h.speaker.tones, 1);
}

TEST(NumericPrompt, ACurrentValueOutsideTheBoundsIsShownAndKept) {
  Harness h("\n");
  EXPECT_EQ(promptNumber(h.screen(), 1844, 1, 13), 1844);
}

TEST(NumericPrompt, ShowsTheCurrentValue) {
  struct Shown {
    float current;
    const char* text;
  };
  for (const Shown& shown :
       {Shown{10, " [ 10 ] ? "}, Shown{1.3f, " [ 1.3 ] ? "}, Shown{0, " [ 0 ] ? "},
        Shown{0.5f, " [ .5 ] ? "}, Shown{-2.5f, " [-2.5 ] ? "}, Shown{999999, " [ 999999 ] ? "},
        Shown{1E-08f, " [ 1E-08 ] ? "}, Shown{1.234568E+07f, " [ 1.234568 ] ? "}}) {
    Harness h("0\n");  // the typed answer follows the prompt's last blank
    h.screen().printText("Q=");
    promptNumber(h.screen(), shown.current, 0, 1);
    EXPECT_EQ(h.row(1), std::string("Q=") + shown.text + "0") << shown.text;
  }
}

TEST(NumericPrompt, TheErrorPathShowsThePromptAgainInThePlaceOfTheOld) {
  Harness h("12345678901234567890123456789x\n3\n");
  h.screen().printText("Q:");
  EXPECT_EQ(promptNumber(h.screen(), 1, 1, 3), 3);
  // The 20 blanks covered the message and the start of the old answer; what
  // stood from the prompt column + 20 on stays until typed over.
  EXPECT_EQ(h.row(1), "Q: [ 1 ] ? 3" + std::string(10, ' ') + "234567890123456789x");
  EXPECT_EQ(h.screen().cursorRow(), 2);
  EXPECT_EQ(h.row(2), "");
}

TEST(NumericPrompt, TheErrorPathOfAnAnswerRunningOntoTheNextRow) {
  Harness h(std::string(60, '1') + "x\n\n");
  h.screen().moveToColumn(41);
  EXPECT_EQ(promptNumber(h.screen(), 2, 1, 3), 2);
  // The prompt is shown again on the answer's last row, at the prompt column.
  EXPECT_EQ(h.row(1), std::string(40, ' ') + " [ 2 ] ? " + std::string(31, '1'));
  EXPECT_EQ(h.row(2), std::string(29, '1') + "x" + std::string(10, ' ') + " [ 2 ] ?");
  EXPECT_EQ(h.screen().cursorRow(), 3);
}

TEST(NumericPrompt, ARefusalOnTheBottomRowWorksOnTheRowAbove) {
  Harness h("x\n5\n");
  h.screen().moveCursor(24, 1);
  h.screen().printText("N=");
  EXPECT_EQ(promptNumber(h.screen(), 1, 0, 9), 5);
  EXPECT_EQ(h.row(23), "N= [ 1 ] ? 5");
}

}  // namespace
}  // namespace dialogue::testing
