#include "results/progress.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace results {
namespace {

struct Screen {
  std::string bytes;
  Sink sink() {
    return [this](std::string_view text) {
      bytes += text;
      return std::error_code();
    };
  }
};

TEST(ProgressLine, NothingInTheFirstSecondThenOneRewrittenLineClearedAtTheEnd) {
  double now = 100;
  Screen screen;
  {
    ProgressLine line("refl", 10, screen.sink(), [&] { return now; });
    now += 0.5;
    line.advance();  // within the first second: nothing
    EXPECT_EQ(screen.bytes, "");
    now += 0.5;
    line.advance();  // 2 in 1 s
    EXPECT_EQ(screen.bytes, "\r\033[Krefl: 2 of 10 runs, 8 left, 2.00 runs/s, about 4 s left");
    now += 0.1;
    line.advance();  // too soon for another line
    now += 0.4;
    line.advance();  // 4 in 1.5 s
    EXPECT_EQ(screen.bytes.substr(screen.bytes.rfind('\r')),
              "\r\033[Krefl: 4 of 10 runs, 6 left, 2.67 runs/s, about 3 s left");
    EXPECT_EQ(screen.bytes.find('\n'), std::string::npos);
  }
  // The destructor clears the line.
  EXPECT_EQ(screen.bytes.substr(screen.bytes.size() - 4), "\r\033[K");

  // A sweep done within the first second leaves nothing at all.
  Screen quick;
  {
    ProgressLine line("rect", 3, quick.sink(), [&] { return now; });
    for (int i = 0; i < 3; ++i) line.advance();
    line.finish();
  }
  EXPECT_EQ(quick.bytes, "");
}

TEST(ProgressLine, TheTimeLeftInSecondsMinutesAndHours) {
  EXPECT_EQ(ProgressLine::text("refl", 0, 5, 2), "refl: 0 of 5 runs, 5 left");
  EXPECT_EQ(ProgressLine::text("refl", 10, 1010, 1),
            "refl: 10 of 1010 runs, 1000 left, 10.0 runs/s, about 1 min 40 s left");
  EXPECT_EQ(ProgressLine::text("refl", 1, 7201, 1),
            "refl: 1 of 7201 runs, 7200 left, 1.00 runs/s, about 2 h 0 min left");
  EXPECT_EQ(ProgressLine::text("refl", 500, 500, 2),
            "refl: 500 of 500 runs, 0 left, 250 runs/s, about 0 s left");
}

TEST(ProgressLine, AdvancedFromManyThreadsCountsEveryRun) {
  Screen screen;
  double now = 0;
  std::mutex clock;
  ProgressLine line(
      "refl", 4000, screen.sink(),
      [&] {
        std::lock_guard lock(clock);
        return now += 0.001;
      },
      1, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) line.advance();
    });
  for (std::thread& t : threads) t.join();
  EXPECT_NE(screen.bytes.rfind("refl: 4000 of 4000 runs, 0 left"), std::string::npos);
}

}  // namespace
}  // namespace results
