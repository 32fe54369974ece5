#include "analysis/quadrature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace analysis::detail {
namespace {

constexpr double kPi = std::numbers::pi;

// Closed forms: the estimate bounds the true error, the value meets the
// tolerance, and the work stays within a few pieces.
TEST(Quadrature, ClosedFormsWithinTheEstimateAndFewPieces) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    double a, b, exact;
    std::size_t mostPieces;
  };
  const Case cases[] = {
      {"exp", [](double x) { return std::exp(x); }, 0, 1, std::exp(1.0) - 1, 1},
      {"sin(50 x), 25 turns", [](double x) { return std::sin(50 * x); }, 0, kPi, 0, 64},
      {"sqrt, an end singularity", [](double x) { return std::sqrt(x); }, 0, 1, 2.0 / 3, 40},
      {"1 / (1 + 1e4 x^2), a narrow peak", [](double x) { return 1 / (1 + 1e4 * x * x); }, -1, 1,
       2 * std::atan(100.0) / 100, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto q = integrate<double>(c.f, {c.a, c.b}, 1e-12);
    EXPECT_TRUE(q.converged);
    // The estimate bounds the true error, but for the rounding of the sum.
    EXPECT_GE(q.error + 64 * std::numeric_limits<double>::epsilon() * q.l1,
              std::fabs(q.value - c.exact));
    EXPECT_LE(q.error, 1e-12 * q.l1);
    EXPECT_LE(q.pieces.size(), c.mostPieces);
  }
}

// A relative criterion gives a small value to 1e-9 of itself, where the L1
// criterion alone stops at 1e-12 of the integral of |f|.
TEST(Quadrature, RelativeCriterionFollowsASmallValue) {
  // The integral of cos(40 x) (1 + x)^-2 over [0, 1] is small beside its L1.
  const auto f = [](double x) { return std::cos(40 * x) / ((1 + x) * (1 + x)); };
  const auto coarse = integrate<double>(f, {0.0, 1.0}, 1e-3);
  const auto fine = integrate<double>(f, {0.0, 1.0}, 1e-3, 200000, 1e-9);
  const auto reference = integrate<double>(f, {0.0, 1.0}, 1e-15);
  EXPECT_TRUE(fine.converged);
  EXPECT_LE(std::fabs(fine.value - reference.value), 1e-9 * std::fabs(reference.value));
  EXPECT_GE(coarse.error, std::fabs(coarse.value - reference.value));
}

// A jump inside a piece cannot be integrated to 1e-12 with few pieces: the
// driver says it did not converge instead of passing the value off.
TEST(Quadrature, PieceBudgetSpentIsNotConverged) {
  const auto step = [](double x) { return x < 1 / std::numbers::sqrt2 ? 1.0 : 0.0; };
  const auto q = integrate<double>(step, {0.0, 1.0}, 1e-12, 20);
  EXPECT_FALSE(q.converged);
  EXPECT_LE(q.pieces.size(), 20u);
  EXPECT_GE(q.error, std::fabs(q.value - 1 / std::numbers::sqrt2));
  // With the jump as a breakpoint it converges at once.
  const auto split = integrate<double>(step, {0.0, 1 / std::numbers::sqrt2, 1.0}, 1e-12, 20);
  EXPECT_TRUE(split.converged);
  EXPECT_NEAR(split.value, 1 / std::numbers::sqrt2, 1e-15);
}

}  // namespace
}  // namespace analysis::detail
