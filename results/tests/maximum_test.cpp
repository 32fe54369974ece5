#include "results/maximum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace results {
namespace {

TEST(Maximise, TheLargestOfSeveralLocalMaximaToTheDigitsAsked) {
  // A small peak near the lower bound and the larger one at 3.3.
  auto f = [](double x) {
    return 0.6 * std::exp(-(x - 0.4) * (x - 0.4) * 20) + std::exp(-(x - 3.3) * (x - 3.3));
  };
  const auto found = maximise(f, 0, 4);
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->at, 3.3, 1e-5);
  EXPECT_NEAR(found->value, 1, 1e-9);
}

TEST(Maximise, AtABoundOrOnePointAndPastUndefinedValues) {
  struct Case {
    double from, to;
    double at;
  };
  for (const Case& c : {Case{1, 4, 4}, Case{-2, -1, -1}, Case{2.5, 2.5, 2.5}}) {
    SCOPED_TRACE(c.from);
    const auto found = maximise([](double x) { return x; }, c.from, c.to);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->at, c.at, 1e-6);
  }
  // Not finite below 1 (an input out of its bounds there).
  const auto found =
      maximise([](double x) { return x < 1 ? std::nan("") : -(x - 1.5) * (x - 1.5); }, 0, 2);
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->at, 1.5, 1e-5);
  EXPECT_FALSE(maximise([](double) { return std::nan(""); }, 0, 1));
  EXPECT_FALSE(maximise([](double x) { return x; }, 2, 1));
}

TEST(Maximise, EvaluatesTheScanAndAFewDozenMore) {
  int calls = 0;
  maximise(
      [&](double x) {
        ++calls;
        return std::sin(x);
      },
      0, 3, 24);
  EXPECT_GE(calls, 25);
  EXPECT_LE(calls, 25 + 60);
}

}  // namespace
}  // namespace results
