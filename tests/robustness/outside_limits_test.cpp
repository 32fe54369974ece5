// What the system imposes from outside, through the built programs: a
// closed standard error, a file-size limit, a process limit that refuses
// threads, and a signal in the middle of a sweep written into a slow pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/robustness/key_scripts.h"
#include "tests/robustness/process_runner.h"
#include "tests/support/test_files.h"

namespace robustness {
namespace {

using test_support::readFile;

// The program run by /bin/sh after `prelude` (a ulimit, a redirection).
ProcessRun throughShell(const std::string& prelude, const std::vector<std::string>& arguments,
                        const std::string& keys) {
  std::string line = prelude + "; exec \"$0\"";
  for (std::size_t i = 1; i < arguments.size(); ++i) line += " \"$" + std::to_string(i) + "\"";
  ProcessRequest request{{"/bin/sh", "-c", line}, keys};
  request.argv.insert(request.argv.end(), arguments.begin(), arguments.end());
  return runProcess(request);
}

// With standard error closed, the report file must not take its place:
// the refused answer's line goes nowhere, not into the report.
TEST(OutsideLimits, AClosedStandardErrorIsNotTheReport) {
  const std::string directory = freshDirectory("closed-stderr");
  const std::string sound = directory + "/sound.txt", refused = directory + "/refused.txt";
  ASSERT_EQ(throughShell("true", {REFL_BINARY, "--printer", sound}, reflDefaultReport()).status, 0);
  const ProcessRun run =
      throughShell("exec 2>&-", {REFL_BINARY, "--printer", refused}, "x\n" + reflDefaultReport());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(readFile(refused), readFile(sound));
}

// Under a file-size limit a write fails (EFBIG) instead of the signal
// ending the program: the printer's fatal stop, the export's message.
TEST(OutsideLimits, AFileSizeLimitIsAWriteFailure) {
  const std::string directory = freshDirectory("file-size");
  const ProcessRun printer = throughShell(
      "ulimit -f 1", {REFL_BINARY, "--printer", directory + "/r.prn"}, reflDefaultReport());
  EXPECT_EQ(printer.status, 1);
  EXPECT_NE(printer.out.find("Device fault in module REFL"), std::string::npos);
  EXPECT_EQ(printer.err, "refl: printer " + directory + "/r.prn: File too large\n");

  const ProcessRun exported = throughShell(
      "ulimit -f 1", {REFL_BINARY, "--export", directory + "/out"}, reflDefaultReport());
  EXPECT_EQ(exported.status, 1);
  EXPECT_NE(exported.err.find(": File too large\n"), std::string::npos) << exported.err;
  for (const auto& entry : std::filesystem::directory_iterator(directory + "/out"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file is left";
}

// A process limit of one: not a single thread can be started. As root the
// run is made as nobody, whom the limit binds; otherwise it is skipped.
TEST(OutsideLimits, RefusedThreadsLeaveTheWorkToFewer) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as a user that the limit binds";
  const std::string directory = freshDirectory("threads");
  std::filesystem::permissions(directory, std::filesystem::perms::all);
  const std::vector<std::string> limited = {"/usr/bin/setpriv",
                                            "--reuid=65534",
                                            "--regid=65534",
                                            "--clear-groups",
                                            "/usr/bin/prlimit",
                                            "--nproc=1",
                                            "--"};
  auto run = [&](std::vector<std::string> arguments, const std::string& keys) {
    ProcessRequest request{limited, keys};
    request.argv.insert(request.argv.end(), arguments.begin(), arguments.end());
    request.directory = directory;
    // The leak checker needs a thread of its own at the end, which the limit
    // refuses; a sanitized build's leaks are checked by every other run.
    request.environment = {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
    return runProcess(request);
  };
  const std::string notice =
      "refl: cannot start another thread (Resource temporarily "
      "unavailable): going on with fewer\n";
  const ProcessRun sweep =
      run({REFL_BINARY, "--compute", "--set", "r0_lambda=1:3:1", "--jobs", "4"}, "");
  EXPECT_EQ(sweep.status, 0);
  EXPECT_EQ(sweep.err, notice);
  EXPECT_EQ(std::count(sweep.out.begin(), sweep.out.end(), '\n'), 3);

  const ProcessRun dialogue =
      run({REFL_BINARY, "--printer", "r.pdf", "--plot", "plots"}, reflDefaultReport());
  EXPECT_EQ(dialogue.status, 0);
  EXPECT_EQ(dialogue.err, notice);
  EXPECT_EQ(readFile(directory + "/r.pdf").rfind("%PDF-", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(directory + "/plots/refl-1-pattern.svg"));
}

// A signal while a sweep is written into a pipe that is read late: the
// output ends on a whole record and the program ends by that signal.
TEST(OutsideLimits, ASignalEndsASweepOnAWholeRecord) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    ProcessRequest request{
        {REFL_BINARY, "--compute", "--set", "r0_lambda=1:400:0.1", "--jobs", "2"}, ""};
    request.readDelaySeconds = 0.5;
    request.signal = sig;
    request.signalAfterSeconds = 0.05;
    request.signalAfterFirstOutput = true;
    const ProcessRun run = runProcess(request);
    EXPECT_EQ(run.status, 128 + sig);
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    std::istringstream lines(run.out);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count)
      ASSERT_TRUE(line.front() == '{' && line.back() == '}') << "record " << count + 1;
    EXPECT_LT(count, 3991u) << "the sweep did not stop";
  }
}

// Table files that are not a small regular file are refused at once; a bad
// line is shown as a short excerpt with its control characters escaped.
TEST(OutsideLimits, TableFilesThatHangGrowOrRetitleAreRefused) {
  const std::string directory = freshDirectory("table-files");
  const std::string fifo = directory + "/table.fifo", big = directory + "/big.txt",
                    escapes = directory + "/escapes.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(big) << std::string(2 << 20, '1');
  std::ofstream(escapes) << "0.5\n\x1b]0;title\x07\x1b[2J" << std::string(5000, '7') << "\n";
  const struct {
    const char* binary;
    const char* program;
    std::string setting;
    std::string reason;
  } cases[] = {
      {REFL_BINARY, "refl", "feed_table=/dev/zero", "/dev/zero is not a regular file"},
      {REFL_BINARY, "refl", "feed_table=" + fifo, fifo + " is not a regular file"},
      {REFL_BINARY, "refl", "feed_table=" + directory, directory + " is not a regular file"},
      {REFL_BINARY, "refl", "feed_table=" + big, big + " is larger than 1 MB"},
      {REFL_BINARY, "refl", "feed_table=" + escapes,
       escapes + " line 2: \"\\x1B]0;title\\x07\\x1B[2J" + std::string(26, '7') +
           "...\" is not a number"},
      {RECT_BINARY, "rect", "e.table=/dev/zero", "/dev/zero is not a regular file"},
  };
  for (const auto& c : cases) {
    ProcessRequest request{{c.binary, "--compute", "--set", c.setting}, ""};
    request.timeLimitSeconds = 10;
    const ProcessRun run = runProcess(request);
    EXPECT_EQ(run.status, 2) << c.setting;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err.rfind(std::string(c.program) + ": --set " + c.setting + ": " + c.reason + "; ", 0),
        0u)
        << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_LT(run.peakKilobytes, 100000);
  }
}

}  // namespace
}  // namespace robustness
