#include "numeric/rounded_cosine.h"
#include "numeric/double_cosine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using numeric::roundedCosine;

float asFloat(long double c) { return static_cast<float>(c); }

void expectSameFloat(long double x) {
  const float expected = static_cast<float>(std::cos(x));
  const float got = roundedCosine(x, asFloat);
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(got)) << static_cast<double>(x);
  } else {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
        << "x = " << static_cast<double>(x);
  }
}

TEST(RoundedCosine, EdgeArgumentsGiveTheLibraryFloat) {
  const long double halfPi = std::acos(-1.0L) / 2;
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double cases[] = {0.0L,
                               -0.0L,
                               1e-30L,
                               halfPi,  // the cosine nearly 0: the float is fine-grained
                               -halfPi,
                               3 * halfPi,
                               1000 * halfPi,
                               (1 << 20) * halfPi,
                               std::nextafter(halfPi / 2, 0.0L),
                               halfPi / 2,
                               0x1p23L,  // the last reduced argument, then the library's
                               0x1p23L + 1,
                               1e300L,
                               -12345.678L,
                               inf,
                               -inf,
                               std::numeric_limits<long double>::quiet_NaN()};
  for (const long double x : cases) expectSameFloat(x);
  for (int k = 1; k < 4000; k += 37)
    for (const long double nudge : {-1e-12L, 0.0L, 1e-12L}) expectSameFloat(k * halfPi + nudge);
}

// The programs' own arguments: a whole number times a float times a float
// step, and a float times an extended cosine; the float of a weighted sum.
TEST(RoundedCosine, ProgramArgumentsAndSumsGiveTheLibraryValues) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<float> size(0.0f, 1600.0f);
  std::uniform_real_distribution<float> partial(-50.0f, 400.0f);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int n = 0; n < 200000; ++n) {
    const long double x = (n % 33) * static_cast<long double>(size(random)) * 0.1L;
    expectSameFloat(x);
    const long double y = static_cast<long double>(size(random)) * std::cos(unit(random) * 1.5L);
    const float sum = partial(random);
    const long double weight = n % 2 ? 4 : 2;
    auto add = [sum, weight](long double c) {
      return static_cast<float>(static_cast<long double>(sum) + weight * c);
    };
    ASSERT_EQ(roundedCosine(y, add), add(std::cos(y))) << static_cast<double>(y);
  }
}

// Equal results rest on the reduced cosine lying within the stated error of
// the library's.
TEST(RoundedCosine, ReducedCosineIsWithinItsErrorBound) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<long double> argument(-numeric::cosine_detail::kLargestArgument,
                                                       numeric::cosine_detail::kLargestArgument);
  long double worst = 0;
  for (int n = 0; n < 100000; ++n) {
    const long double x = n % 2 ? argument(random) : argument(random) * 1e-5L;
    const long double error = std::fabs(numeric::cosine_detail::reducedCosine(x) - std::cos(x));
    if (error > worst) worst = error;
  }
  EXPECT_LT(worst, numeric::cosine_detail::kError / 64);
}

}  // namespace

// The double cosine of the accurate sums: within a few units of 2^-53 of
// the library's over the reduced range and past it, the library's own
// value where the quotient is too large to reduce exactly.
TEST(DoubleCosine, WithinAFewUnitsOfTheLibrarysCosine) {
  std::mt19937_64 random(11);
  for (const double range : {1.0, 100.0, 5000.0, 1.6e6}) {
    std::uniform_real_distribution<double> argument(-range, range);
    double worst = 0;
    for (int n = 0; n < 200000; ++n) {
      const double x = argument(random);
      worst = std::max(worst, std::fabs(numeric::cosine(x) - std::cos(x)));
    }
    EXPECT_LT(worst, 4e-16) << range;
  }
  for (const double x : {0.0, -0.0, 0x1p-60, 1e7, -1e300})
    EXPECT_EQ(numeric::cosine(x), std::cos(x)) << x;
  EXPECT_TRUE(std::isnan(numeric::cosine(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(numeric::cosine(std::nan(""))));
}
