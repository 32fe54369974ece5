#include "results/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace results {
namespace {

Sink into(std::string& out) {
  return [&out](std::string_view text) {
    out += text;
    return std::error_code();
  };
}

std::string expectedLines(std::size_t count) {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) lines += std::to_string(i) + "\n";
  return lines;
}

// Runs that take uneven times, so that they end out of order.
std::string unevenRun(std::size_t index) {
  std::this_thread::sleep_for(std::chrono::microseconds((index * 7919) % 13 * 50));
  return std::to_string(index) + "\n";
}

TEST(Runner, WritesInOrderWhateverTheJobs) {
  for (const unsigned jobs : {1u, 3u, 8u}) {
    std::string out;
    std::string error;
    RunnerOptions options{jobs, 4, "index\n"};
    EXPECT_EQ(runInOrder(300, unevenRun, into(out), options, error), 0);
    EXPECT_EQ(out, "index\n" + expectedLines(300)) << jobs << " jobs";
    EXPECT_EQ(error, "");
  }
  std::string out, error;
  EXPECT_EQ(runInOrder(0, unevenRun, into(out), {}, error), 0);
  EXPECT_EQ(out, "");
}

TEST(Runner, HoldsNoMoreThanItsWindow) {
  // While run 0 is slow, the others may run only as far as the window.
  std::atomic<std::size_t> started{0};
  std::size_t startedDuringFirst = 0;
  const RunText run = [&](std::size_t index) {
    ++started;
    if (index == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      startedDuringFirst = started.load();
    }
    return std::to_string(index) + "\n";
  };
  std::string out, error;
  EXPECT_EQ(runInOrder(1000, run, into(out), {4, 8, ""}, error), 0);
  EXPECT_LE(startedDuringFirst, 8u);
  EXPECT_EQ(out, expectedLines(1000));
}

TEST(Runner, AFailedRunEndsTheOutputBeforeIt) {
  const RunText run = [](std::size_t index) {
    if (index == 5) throw std::runtime_error("no convergence");
    return unevenRun(index);
  };
  std::string out, error;
  EXPECT_EQ(runInOrder(200, run, into(out), {4, 0, ""}, error), 1);
  EXPECT_EQ(out, expectedLines(5));
  EXPECT_EQ(error, "run 6: no convergence");
}

TEST(Runner, AWriteErrorStopsTheRunsWithStatusOne) {
  std::size_t writes = 0;
  const Sink failing = [&writes](std::string_view) {
    ++writes;
    return std::error_code(ENOSPC, std::generic_category());
  };
  std::string error;
  EXPECT_EQ(runInOrder(100000, unevenRun, failing, {4, 0, ""}, error), 1);
  EXPECT_EQ(writes, 1u);
  EXPECT_EQ(error, "standard output: No space left on device");

  // A reader that has gone away (head -1) ends the runs as well, with no
  // word: it has all it wanted.
  const Sink gone = [](std::string_view) {
    return std::error_code(EPIPE, std::generic_category());
  };
  error = "unset";
  for (const unsigned threads : {1u, 4u}) {
    EXPECT_EQ(runInOrder(100000, unevenRun, gone, {threads, 0, ""}, error), 1);
    EXPECT_EQ(error, "");
    EXPECT_EQ(runInOrder(10, unevenRun, gone, {threads, 0, "header\n"}, error), 1);
    EXPECT_EQ(error, "");
  }

  // The same through standard output itself, on a device that is full.
  static const ParameterTable noParameters;
  const Sweep sweep(noParameters, {}, {});
  const int saved = ::dup(1);
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  ::dup2(full, 1);
  const int status = runSweep("refl", sweep, [](const Point&) { return std::string("{}\n"); }, {});
  ::dup2(saved, 1);
  ::close(full);
  ::close(saved);
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace results
