#include <gtest/gtest.h>

#include <string>

#include "dialogue/console/numeric_prompt.h"
#include "tests/support/memory_printer_port.h"
#include "tests/support/scripted_run.h"
#include "tests/support/test_console.h"

namespace dialogue::testing {
namespace {

TEST(Transcript, RowsLeaveWhenTheyScrollOffTheTop) {
  Harness h;
  for (int i = 1; i <= 26; ++i) h.screen().printText("row " + std::to_string(i), true);
  EXPECT_EQ(h.transcriptSoFar(), "row 1\nrow 2\nrow 3\n");
}

TEST(Transcript, AScrolledRowLosesOnlyTrailingBlanks) {
  Harness h;
  h.screen().printText("  a  \xff  ", true);
  h.screen().moveCursor(24, 1);
  h.screen().endLine();
  EXPECT_EQ(h.transcriptSoFar(), "  a  \u00a0\n");
}

TEST(Transcript, ClearingWritesTheRowsInUseAndAFormFeed) {
  Harness h;
  h.screen().printText("first", true);
  h.screen().endLine();
  h.screen().printText("third", true);
  h.screen().clearScreen();
  EXPECT_EQ(h.transcriptSoFar(), "first\n\nthird\n\f\n");
  h.screen().clearScreen();  // a blank screen: nothing at all
  EXPECT_EQ(h.transcriptSoFar(), "first\n\nthird\n\f\n");
}

const ProgramIdentity kIdentity{"TEST", "0", "", {"transcript_test.cpp"}};

void askOnce(Session& session) {
  TextScreen& screen = session.screen();
  screen.setTextMode();
  screen.setColours(15, 1);
  screen.clearScreen();
  screen.printText("hello", true);
  screen.printText("Q");
  promptNumber(screen, 1, 1, 9);
  screen.printText("end");
}

TEST(Transcript, TheFinalScreenIsWrittenAtTheFarewell) {
  const ScriptedResult run = runScripted(kIdentity, askOnce, "5\n");
  EXPECT_EQ(run.status, kExitFarewell);
  EXPECT_EQ(run.transcript, "hello\nQ [ 1 ] ? 5\nend\n");
}

TEST(Transcript, TheEndOfInputIsTheInterruptKey) {
  const ScriptedResult run = runScripted(kIdentity, askOnce, "");
  EXPECT_EQ(run.status, kExitInterrupt);
  EXPECT_EQ(run.transcript, "hello\nQ [ 1 ] ? *Break*\nHit any key to return to system\n");
}

void printOnce(Session& session) {
  session.screen().printText("printing", true);
  session.printer().printText("line", true);
  session.printer().printText("second", true);
}

TEST(Transcript, APrinterThatCannotBeOpenedIsAFatalStop) {
  std::string bytes;
  Harness h("", std::make_unique<MemoryPrinterPort>(bytes, PrinterStatus::unavailable, -1,
                                                    PrinterStatus::ok));
  EXPECT_EQ(h.endsWith([&] { printOnce(h.session); }), kExitFatal);
  EXPECT_EQ(h.row(1), "printing");
  EXPECT_EQ(h.row(2), "");
  EXPECT_EQ(h.row(3).substr(0, 54), "Device unavailable in module TEST     at address 0000:");
  EXPECT_EQ(h.row(3).size(), 58u);
  EXPECT_EQ(h.row(4), "");
  EXPECT_EQ(h.row(5), "Hit any key to return to system");
  EXPECT_EQ(bytes, "");
}

}  // namespace
}  // namespace dialogue::testing
