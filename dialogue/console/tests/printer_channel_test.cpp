#include "dialogue/console/printer_channel.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/memory_printer_port.h"
#include "tests/support/test_console.h"

namespace dialogue::testing {
namespace {

TEST(PrinterChannel, LineEndIsCarriageReturnLineFeed) {
  Harness h;
  h.printer().printText("AB", true);
  h.printer().endLine();
  EXPECT_EQ(h.printed, "AB\r\n\r\n");
}

TEST(PrinterChannel, BreaksALongLineAfterTheEightiethColumn) {
  Harness h;
  h.printer().printText(std::string(100, 'x'), true);
  EXPECT_EQ(h.printed, std::string(80, 'x') + "\r\n" + std::string(20, 'x') + "\r\n");

  Harness exact;  // exactly 80 and the program's own line end: one empty line
  exact.printer().printText(std::string(80, 'y'), true);
  EXPECT_EQ(exact.printed, std::string(80, 'y') + "\r\n\r\n");
}

TEST(PrinterChannel, AnItemThatDoesNotFitStartsANewLine) {
  Harness h;
  h.printer().printText(std::string(75, '-'));
  h.printer().printText("0123456789", true);
  EXPECT_EQ(h.printed, std::string(75, '-') + "\r\n0123456789\r\n");

  Harness number;
  number.printer().printText(std::string(76, '-'));
  number.printer().printNumber(6, true);  // " 6 " fits in the last four columns
  EXPECT_EQ(number.printed, std::string(76, '-') + " 6 \r\n");
}

TEST(PrinterChannel, MoveToColumnAndFormattedOutput) {
  Harness h;
  h.printer().printText("ab");
  h.printer().moveToColumn(31);
  h.printer().printText("c");
  h.printer().moveToColumn(5);
  h.printer().printFormatted(cp("##.###"), {0.5f}, true);
  EXPECT_EQ(h.printed, "ab" + std::string(28, ' ') + "c\r\n     0.500\r\n");
  EXPECT_EQ(h.printer().column(), 0);
}

TEST(PrinterChannel, FormattedOutputIsNotMovedButBreaksAtEighty) {
  Harness h;
  h.printer().printText(std::string(78, '-'));
  h.printer().printFormatted(cp("##.###"), {0.5f});
  EXPECT_EQ(h.printed, std::string(78, '-') + " 0\r\n.500");
}

TEST(PrinterChannel, OpensAtTheFirstOutputOnly) {
  std::string bytes;
  Harness h("", std::make_unique<MemoryPrinterPort>(bytes));
  EXPECT_FALSE(h.printer().isOpen());
  h.printer().printText("");
  EXPECT_FALSE(h.printer().isOpen());
  h.printer().endLine();
  EXPECT_TRUE(h.printer().isOpen());
}

TEST(PrinterChannel, AFailedWriteKeepsWhatWasSentAndEndsTheRun) {
  struct FailureCase {
    PrinterStatus status;
    const char* text;
  };
  for (const FailureCase& failure : {FailureCase{PrinterStatus::outOfPaper, "Out of paper"},
                                     FailureCase{PrinterStatus::fault, "Device fault"},
                                     FailureCase{PrinterStatus::timeout, "Device timeout"},
                                     FailureCase{PrinterStatus::ioError, "Device I/O error"}}) {
    std::string bytes;
    Harness h("", std::make_unique<MemoryPrinterPort>(bytes, PrinterStatus::ok, 2, failure.status));
    const int status = h.endsWith([&] {
      h.printer().printText("one", true);
      h.printer().printFormatted(cp("##.#"), {1.0f}, true);
      h.printer().printText("three", true);
    });
    EXPECT_EQ(status, kExitFatal);
    EXPECT_EQ(bytes, "one\r\n 1.0\r\n");
    EXPECT_EQ(h.row(2).substr(0, std::string(failure.text).size()), failure.text);
  }
}

}  // namespace
}  // namespace dialogue::testing
