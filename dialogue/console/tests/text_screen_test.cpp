#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_console.h"

namespace dialogue::testing {
namespace {

TEST(TextScreen, EightyCharactersFromColumnOneLeavePastEnd) {
  Harness h;
  h.screen().printText(std::string(80, 'x'));
  EXPECT_TRUE(h.screen().pastEnd());
  EXPECT_EQ(h.screen().cursorColumn(), 1);
  EXPECT_EQ(h.screen().cursorRow(), 2);
  EXPECT_EQ(h.screen().physicalRow(), 1);
  h.screen().endLine();
  EXPECT_EQ(h.screen().cursorRow(), 2);
  EXPECT_EQ(h.screen().cursorColumn(), 1);
  EXPECT_EQ(h.row(2), "");
}

TEST(TextScreen, CursorRowWhilePastEndOnTheBottomRows) {
  for (const int row : {23, 24, 25}) {
    Harness h;
    h.screen().moveCursor(row, 80);
    h.screen().printText("x");
    EXPECT_EQ(h.screen().cursorRow(), 24) << row;
    EXPECT_EQ(h.screen().scrollCount(), 0u) << "asking does not scroll";
  }
}

TEST(TextScreen, FitRuleMovesATextThatDoesNotFit) {
  Harness h;
  h.screen().moveToColumn(75);
  h.screen().printText("0123456789");
  EXPECT_EQ(h.row(1), "");
  EXPECT_EQ(h.row(2), "0123456789");

  Harness exact;
  exact.screen().moveToColumn(71);
  exact.screen().printText("0123456789");
  EXPECT_EQ(exact.row(1), std::string(70, ' ') + "0123456789");
  EXPECT_TRUE(exact.screen().pastEnd());
}

TEST(TextScreen, LongTextRunsOnAndNumbersAreNeverSplit) {
  Harness h;
  h.screen().printText(std::string(100, 'a'));
  EXPECT_EQ(h.row(1), std::string(80, 'a'));
  EXPECT_EQ(h.row(2), std::string(20, 'a'));

  Harness number;
  number.screen().moveToColumn(77);
  number.screen().printNumber(-2.5f);  // "-2.5 " needs five columns
  EXPECT_EQ(number.row(2), "-2.5");
  number.screen().printNumber(10, true);
  EXPECT_EQ(number.row(2), "-2.5  10");
  EXPECT_EQ(number.screen().cursorRow(), 3);
}

TEST(TextScreen, LineEndsOnTheBottomRowsScrollTheWindowOnly) {
  Harness h;
  h.screen().printText("top", true);
  h.screen().moveCursor(25, 1);
  h.screen().printText("status row");
  h.screen().moveCursor(24, 1);
  h.screen().printText("last", true);
  EXPECT_EQ(h.screen().cursorRow(), 24);
  EXPECT_EQ(h.row(23), "last");
  EXPECT_EQ(h.row(25), "status row");
  EXPECT_EQ(h.transcriptSoFar(), "top\n");

  h.screen().moveCursor(25, 11);
  h.screen().endLine();
  EXPECT_EQ(h.screen().cursorRow(), 24);
  EXPECT_EQ(h.screen().cursorColumn(), 1);
  EXPECT_EQ(h.row(22), "last");
  EXPECT_EQ(h.row(25), "status row");
}

TEST(TextScreen, MoveToColumn) {
  Harness h;
  h.screen().moveToColumn(16);
  h.screen().printText(":");
  h.screen().moveToColumn(17);  // already there: nothing printed
  h.screen().printText("*");
  EXPECT_EQ(h.row(1), std::string(15, ' ') + ":*");

  Harness back;
  back.screen().moveToColumn(20);
  back.screen().moveToColumn(16);  // behind the cursor: a new line, 15 blanks
  back.screen().printText("*");
  EXPECT_EQ(back.row(2), std::string(15, ' ') + "*");

  Harness pastEnd;
  pastEnd.screen().printText(std::string(80, '-'));
  pastEnd.screen().moveToColumn(3);
  pastEnd.screen().printText("x");
  EXPECT_EQ(pastEnd.row(2), "  x");
}

TEST(TextScreen, MoveCursorOutsideTheScreenIsAnIllegalFunctionCall) {
  for (const auto& [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    Harness h;
    EXPECT_EQ(h.endsWith([&h, r = row, c = column] { h.screen().moveCursor(r, c); }), kExitFatal);
    EXPECT_NE(h.row(2).find("Illegal function call in module TEST     at address 0001:"),
              std::string::npos)
        << h.row(2);
  }
}

TEST(TextScreen, FormattedOutputIsNotMovedByTheFitRule) {
  Harness h;
  h.screen().moveToColumn(76);
  h.screen().printFormatted(cp("##.###"), {0.5f});
  EXPECT_EQ(h.row(1), std::string(75, ' ') + " 0.50");
  EXPECT_EQ(h.row(2), "0");
}

TEST(TextScreen, ClearingBlanksEveryRowInTheCurrentColours) {
  Harness h;
  h.screen().printText("x");
  h.screen().clearScreen();
  EXPECT_TRUE(h.screen().isBlank());
  EXPECT_EQ(h.screen().row(25)[79], (Cell{' ', 15, 1}));
  EXPECT_EQ(h.screen().cursorRow(), 1);
  EXPECT_EQ(h.screen().cursorColumn(), 1);
}

}  // namespace
}  // namespace dialogue::testing
