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
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "tests/robustness/key_scripts.h"
#include "tests/robustness/process_runner.h"
#include "tests/support/run_checks.h"
#include "tests/support/test_files.h"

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

// The fatal stop of a printer fault at the end of the transcript; on
// standard error `err`, then one line with the printer's destination and
// the system's reason.
void expectFatalStop(const ProcessRun& run, const Program& program, const std::string& text,
                     const std::string& err = "") {
  EXPECT_EQ(run.status, 1) << program.name << " " << text;
  EXPECT_EQ(run.err.substr(0, err.size()), err);
  EXPECT_TRUE(
      std::regex_match(run.err.substr(std::min(err.size(), run.err.size())),
                       std::regex(std::string(program.name) + ": printer [^\n]+: [^\n]+\n")))
      << run.err;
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

namespace robustness {
namespace {

// Faults of the paths, the FIFOs and the commands. One program is enough:
// both reach the printer through the same ports.
const Program kRefl = refl();

// True once process `pid` has ended (gone, or a zombie) within `seconds`.
bool processEnds(const std::string& pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t close = line.rfind(')');
    if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z')
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// A shell command line started beside the program (a FIFO's reader).
// A reader of a FIFO: the shell is waited for until it stands in its open
// of the FIFO (waiting for a writer), so that a loaded machine cannot make
// the program start first and give up on a reader that has not come yet.
pid_t startShell(const std::string& command) {
  pid_t pid = -1;
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  ::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  const std::string wchan = "/proc/" + std::to_string(pid) + "/wchan";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(wchan);
    std::string where;
    std::getline(in, where);
    if (where == "wait_for_partner") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return pid;
}

// The reader's end; one that never got a writer is ended (and the test
// fails) rather than waited for without end.
void reap(pid_t pid) {
  int status = 0;
  for (int i = 0; i < 2000; ++i) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ADD_FAILURE() << "the FIFO's reader did not end";
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
}

// Every spelling of a missing path in /dev/ is resolved before the rule
// that such a path is never created: through "//", "..", a link, or the
// current directory; the same for a .txt or .pdf report.
TEST(PrinterPath, AMissingPathIntoDevIsNeverCreated) {
  const std::string directory = freshDirectory("dev-spellings");
  const std::string missing = "robustness-missing-" + std::to_string(::getpid());
  ASSERT_EQ(::symlink(("/dev/" + missing + "-target").c_str(), (directory + "/link.prn").c_str()),
            0);
  struct Case {
    std::string destination;
    std::string workingDirectory;
  };
  const Case cases[] = {{"//dev/" + missing, ""},          {"/tmp/../dev/" + missing, ""},
                        {directory + "/link.prn", ""},     {missing, "/dev"},
                        {"//dev/" + missing + ".txt", ""}, {"/tmp/../dev/" + missing + ".PDF", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    ProcessRequest request{{kRefl.binary, "--printer", c.destination}, kRefl.shortReport};
    request.directory = c.workingDirectory;
    const ProcessRun run = runProcess(request);
    if (!c.destination.ends_with(".txt") && !c.destination.ends_with(".PDF")) {
      expectFatalStop(run, kRefl, "Device unavailable");
    } else {  // a report's directory is refused at the start
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, "refl: --printer " + c.destination + ": cannot write into " +
                             c.destination.substr(0, c.destination.rfind('/')) +
                             ": nothing is created in /dev\n");
      EXPECT_EQ(run.out, "");
    }
    for (const auto& entry : std::filesystem::directory_iterator("/dev"))
      EXPECT_NE(entry.path().filename().string().rfind(missing, 0), 0u) << entry.path();
  }
}

// A FIFO: with a reader it is a sound printer; without one the run waits
// the FIFO reader time (5 s) and stops with "Device unavailable"; a reader
// that takes 100 bytes and goes away is a fault.
TEST(PrinterPath, FifoReaders) {
  const std::string directory = freshDirectory("fifo");
  const std::string fifo = directory + "/printer.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string whole = soundReport(kRefl, kRefl.shortReport);

  const pid_t sound = startShell("cat < " + fifo + " > " + directory + "/whole.prn");
  EXPECT_EQ(runWithPrinter(kRefl, fifo, kRefl.shortReport).status, 0);
  reap(sound);
  EXPECT_EQ(readFile(directory + "/whole.prn"), whole);

  const ProcessRun none = runWithPrinter(kRefl, fifo, kRefl.shortReport);
  expectFatalStop(
      none, kRefl, "Device unavailable",
      "refl: waiting for a reader of the printer FIFO " + fifo + " (Ctrl+C ends the wait)\n");
  EXPECT_GE(none.seconds, 5);
  EXPECT_LT(none.seconds, 10);

  const pid_t head = startShell("head -c 100 < " + fifo + " > " + directory + "/head.prn");
  expectFatalStop(runWithPrinter(kRefl, fifo, kRefl.shortReport), kRefl, "Device fault");
  reap(head);
  EXPECT_EQ(readFile(directory + "/head.prn"), whole.substr(0, 100));
}

// A command that reads the whole report is still a fault when it ends
// with a non-zero status or by a signal.
TEST(PrinterCommand, TheCommandsStatusCounts) {
  struct Case {
    const char* command;
    int status;
  };
  for (const Case& c : {Case{"|cat >/dev/null", 0}, Case{"|cat >/dev/null; exit 7", 1},
                        Case{"|cat >/dev/null; kill -TERM $$", 1}}) {
    SCOPED_TRACE(c.command);
    const ProcessRun run = runWithPrinter(kRefl, c.command, kRefl.shortReport);
    if (c.status == 0) {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
    } else {
      expectFatalStop(run, kRefl, "Device fault");
    }
  }
}

// The command starts with the default signal dispositions and an empty
// mask (a pipe inside it ends quietly), and its standard error is kept off
// the screen and shown on standard error once the run has ended.
TEST(PrinterCommand, StartsCleanAndItsErrorsComeAfterTheRun) {
  const std::string file = freshDirectory("signals") + "/signals";
  const ProcessRun run =
      runWithPrinter(kRefl,
                     "|grep -E '^Sig(Blk|Ign)' /proc/self/status > " + file +
                         "; yes | head -c 1 >/dev/null; echo on-the-side >&2; cat >/dev/null",
                     kRefl.shortReport);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "on-the-side\n");
  EXPECT_EQ(run.out.find("on-the-side"), std::string::npos);
  // The signals of the system (1 to 31): none blocked, none ignored.
  std::istringstream lines(readFile(file));
  for (const char* name : {"SigBlk:", "SigIgn:"}) {
    std::string label, mask;
    lines >> label >> mask;
    EXPECT_EQ(label, name);
    EXPECT_EQ(std::stoull(mask, nullptr, 16) & 0x7FFFFFFFu, 0u) << name << " " << mask;
  }
}

// A command that stops reading: the write that cannot progress ends after
// 15 s as a fault, and the command is ended.
TEST(PrinterCommand, AWriteThatCannotProgressIsAFault) {
  const std::string pidFile = freshDirectory("stall") + "/pid";
  const ProcessRun run = runWithPrinter(kRefl, "|echo $$ > " + pidFile + "; exec sleep 100",
                                        kRefl.longReport.keys.text());
  expectFatalStop(run, kRefl, "Device fault",
                  "refl: waiting for the printer to take the report (Ctrl+C ends the wait)\n");
  EXPECT_GE(run.seconds, 15);
  EXPECT_LT(run.seconds, 30);
  EXPECT_TRUE(processEnds(readFile(pidFile).substr(0, readFile(pidFile).find('\n')), 5));
}

// After the interrupt key (here the end of the keys before the second
// sheet) the run waits for a command that is still running and says so;
// SIGINT, as a second interrupt key, ends the command. SIGINT, SIGTERM and
// SIGHUP to the program at a prompt end the command's process group
// before the program.
TEST(PrinterCommand, TheCommandEndsWithTheProgram) {
  const std::string directory = freshDirectory("command-end");
  struct Case {
    int signal;
    bool atAPrompt;  // else after the interrupt key, while the command is waited for
  };
  const std::string firstSheet = kRefl.shortReport.substr(0, kRefl.beforeSecondPart);
  for (const Case& c :
       {Case{SIGINT, false}, Case{SIGINT, true}, Case{SIGTERM, true}, Case{SIGHUP, true}}) {
    SCOPED_TRACE(std::to_string(c.signal) + (c.atAPrompt ? " at a prompt" : " at the end"));
    const std::string pidFile =
        directory + "/pid" + std::to_string(c.signal) + (c.atAPrompt ? "p" : "");
    ProcessRequest request{
        {kRefl.binary, "--printer", "|echo $$ > " + pidFile + "; exec sleep 100"},
        c.atAPrompt ? kRefl.shortReport : firstSheet};
    request.signal = c.signal;
    request.signalAfterSeconds = 2;
    if (c.atAPrompt) {  // the signal comes while the program waits for a key
      request.pauseAfter = kRefl.beforeSecondPart;
      request.pauseSeconds = 4;
    }
    const ProcessRun run = runProcess(request);
    EXPECT_EQ(run.status, 128 + c.signal);
    EXPECT_LT(run.seconds, 8);
    if (!c.atAPrompt) {
      EXPECT_EQ(run.err, "refl: waiting for the printer command to end (Ctrl+C ends it)\n");
    }
    const std::string pid = readFile(pidFile);
    EXPECT_TRUE(processEnds(pid.substr(0, pid.find('\n')), 5)) << "the command still runs";
  }
}

}  // namespace
}  // namespace robustness
