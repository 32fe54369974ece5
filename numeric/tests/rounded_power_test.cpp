#include "numeric/rounded_power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

void expectSameFloat(float x, float p) {
  const float expected = static_cast<float>(
      std::pow(std::cos(static_cast<long double>(x)), static_cast<long double>(p)));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(numeric::cosinePowerFloat(x, p)),
            std::bit_cast<std::uint32_t>(expected))
      << "x = " << x << ", p = " << p;
}

// The feed tables' arguments (whole multiples of a float step up to 1.57)
// and exponents (1 to the geometry's limit, whole or not), the cosine near
// 0 and the power near underflow included.
TEST(CosinePower, TheFeedTablesArgumentsGiveTheExtendedFloat) {
  std::mt19937_64 random(29);
  std::uniform_real_distribution<float> step(0.0001f, 0.16f);
  std::uniform_real_distribution<float> exponent(1.0f, 1844.0f);
  for (int table = 0; table < 20000; ++table) {
    const float p = table % 3 == 0 ? std::round(exponent(random) / 100) + 1 : exponent(random);
    const float s = step(random);
    for (int i = 0; i < 200; i += 1 + table % 7) {
      const auto x = static_cast<float>(i * static_cast<long double>(s));
      if (x > 1.57f) break;
      expectSameFloat(x, p);
    }
  }
  for (const float p : {0.0f, 1.0f, 2.0f, 6.0f, 1844.0f})
    for (const float x : {0.0f, 1e-20f, 0.5f, 1.5f, 1.57f, 1.5707963f, 1.5707964f, 2.0f, -1.0f})
      expectSameFloat(x, p);
}

}  // namespace
