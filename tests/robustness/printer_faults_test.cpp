// Printer faults, through the built programs and their --printer option.
// Each fault ends the run by the fatal stop with the fault's text, exit
// status 1; the bytes sent before the fault are in the destination and
// nothing is sent twice: the destination holds the start of the report
// exactly as a sound printer receives it.
//
// A command or a reader that goes away is certain to be met by a write
// when the report is longer than a pipe holds: the long pattern runs print
// over a megabyte (REFL) and half a megabyte (RECT). With a short report
// the whole report may fit into the pipe before the command has ended; the
// end of the run finds the bytes left unread and reports the fault all the
// same.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "key_scripts.h"
#include "process_runner.h"
#include "run_checks.h"
#include "test_files.h"

namespace robustness {
namespace {

struct Program {
  const char* name;
  const char* binary;
  const char* module;  // the name as the fatal stop shows it
  std::string shortReport;
  LongRun longReport;
  // The keys of the short report up to the question between its two
  // parts (REFL: the readiness question of the second sheet; RECT: the one
  // before the H page), and the rest.
  std::size_t beforeSecondPart;
};

Program refl() {
  const std::string keys = reflDefaultReport();
  return {"refl", REFL_BINARY,   "REFL    ",
          keys,   reflLongRun(), Keys().enter(10)("4").enter().text().size()};
}

Program rect() {
  const std::string keys = rectDefaultReport();
  return {"rect", RECT_BINARY,   "RECT    ",
          keys,   rectLongRun(), Keys().enter(15)("2").enter().text().size()};
}

using test_support::readFile;

ProcessRun runWithPrinter(const Program& program, const std::string& destination,
                          const std::string& keys) {
  return runProcess(ProcessRequest{{program.binary, "--printer", destination}, keys});
}

// The fatal stop of a printer fault at the end of the transcript.
void expectFatalStop(const ProcessRun& run, const Program& program, const std::string& text) {
  EXPECT_EQ(run.status, 1) << program.name << " " << text;
  EXPECT_EQ(run.err, "");
  const std::regex fatal("\n" + text + " in module " + program.module +
                         " at address [0-9A-F]{4}:[0-9A-F]{4}\n\n" + std::string(kHitAnyKey) +
                         "\n$");
  EXPECT_TRUE(std::regex_search(run.out, fatal))
      << program.name << ": no \"" << text << "\" at the end of\n"
      << run.out.substr(run.out.size() > 600 ? run.out.size() - 600 : 0);
}

// The bytes of the whole report as a sound printer (a regular file) gets
// them.
std::string soundReport(const Program& program, const std::string& keys) {
  const std::string file = freshDirectory(std::string(program.name) + "-sound") + "/report.prn";
  const ProcessRun run = runWithPrinter(program, file, keys);
  EXPECT_EQ(run.status, 0) << program.name;
  return readFile(file);
}

class PrinterFault : public testing::TestWithParam<Program (*)()> {};

TEST_P(PrinterFault, PathsThatCannotBeOpenedOrWritten) {
  const Program program = GetParam()();
  const std::string directory = freshDirectory(std::string(program.name) + "-paths");
  struct Case {
    std::string destination;
    const char* text;
  };
  const Case cases[] = {
      {directory + "/missing/report.prn", "Device unavailable"},  // no such directory
      {directory, "Device unavailable"},                          // a directory
      {"/dev/robustness-no-such-printer", "Device unavailable"},  // never created
      {"/dev/full", "Out of paper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    expectFatalStop(runWithPrinter(program, c.destination, program.shortReport), program, c.text);
  }
  EXPECT_FALSE(std::filesystem::exists(directory + "/missing"));
  EXPECT_FALSE(std::filesystem::exists("/dev/robustness-no-such-printer"));
  // A file that may not be written.
  const std::string readOnly = directory + "/read-only.prn";
  std::ofstream(readOnly).close();
  ::chmod(readOnly.c_str(), 0444);
  if (::access(readOnly.c_str(), W_OK) != 0) {  // not when the tests run as root
    expectFatalStop(runWithPrinter(program, readOnly, program.shortReport), program,
                    "Device unavailable");
    EXPECT_EQ(readFile(readOnly), "");
  }
}

// A command that ends at once, before it reads anything.
TEST_P(PrinterFault, CommandThatEndsAtOnce) {
  const Program program = GetParam()();
  expectFatalStop(runWithPrinter(program, "|exit 0", program.longReport.keys.text()), program,
                  "Device fault");
  // With time for the command to end before the second part of a short
  // report.
  ProcessRequest request{{program.binary, "--printer", "|exit 0"}, program.shortReport};
  request.pauseAfter = program.beforeSecondPart;
  request.pauseSeconds = 0.5;
  expectFatalStop(runProcess(request), program, "Device fault");
}

// A reader that takes the first 300 bytes and closes.
TEST_P(PrinterFault, ReaderThatClosesInTheMiddle) {
  const Program program = GetParam()();
  const std::string keys = program.longReport.keys.text();
  const std::string whole = soundReport(program, keys);
  ASSERT_GT(whole.size(), 300u);
  const std::string file = freshDirectory(std::string(program.name) + "-head") + "/head.prn";
  expectFatalStop(runWithPrinter(program, "|head -c 300 > " + file, keys), program, "Device fault");
  EXPECT_EQ(readFile(file), whole.substr(0, 300));

  // The same with the short report, the reader gone before its second part.
  const std::string shortWhole = soundReport(program, program.shortReport);
  ProcessRequest request{{program.binary, "--printer", "|head -c 300 > " + file},
                         program.shortReport};
  request.pauseAfter = program.beforeSecondPart;
  request.pauseSeconds = 0.5;
  expectFatalStop(runProcess(request), program, "Device fault");
  EXPECT_EQ(readFile(file), shortWhole.substr(0, 300));
}

// A sound printer: a file receives the report once per request, appended
// to what it held.
TEST_P(PrinterFault, FileReceivesEachReportOnce) {
  const Program program = GetParam()();
  const std::string once = soundReport(program, program.shortReport);
  const std::string file = freshDirectory(std::string(program.name) + "-append") + "/report.prn";
  std::ofstream(file) << "held before\r\n";
  EXPECT_EQ(runWithPrinter(program, file, program.shortReport).status, 0);
  EXPECT_EQ(runWithPrinter(program, file, program.shortReport).status, 0);
  EXPECT_EQ(readFile(file), "held before\r\n" + once + once);
}

// A command that ends at once, or a reader that closes, while the whole of
// a short report still fits into the pipe: every write succeeds, and the
// lost bytes are found when the run ends after its farewell. Whether a
// write or the end meets the fault depends on the timing, so each case
// runs ten times. Keys: the
// default report, printf '\n\n\n\n\n\n\n\n\n\n4\n\n\n5\n' | refl --printer
// '|exit 0' (RECT: 15 empty lines, 2, two empty lines, 3).
TEST_P(PrinterFault, ShortReportToACommandThatEndsIsReported) {
  const Program program = GetParam()();
  const std::string file = freshDirectory(std::string(program.name) + "-short") + "/head.prn";
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE("attempt " + std::to_string(i));
    expectFatalStop(runWithPrinter(program, "|exit 0", program.shortReport), program,
                    "Device fault");
    expectFatalStop(runWithPrinter(program, "|head -c 300 > " + file, program.shortReport), program,
                    "Device fault");
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, PrinterFault, testing::Values(&refl, &rect),
                         [](const testing::TestParamInfo<Program (*)()>& programInfo) {
                           return std::string(programInfo.param == &refl ? "Refl" : "Rect");
                         });

}  // namespace
}  // namespace robustness
