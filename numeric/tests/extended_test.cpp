#include "numeric/extended.h"

#include <gtest/gtest.h>

#include <cmath>

namespace numeric {
namespace {

// Values an ulp of long double from a whole number round to it in double:
// the result must still be the floor of the extended value.
TEST(WholePart, IsTheFloorOfTheExtendedValue) {
  const Extended below = 5 - 1e-15L;
  const Extended above = 5 + 1e-15L;
  for (const Extended v : {Extended{0}, Extended{0.5L}, Extended{5}, below, above, Extended{-2.5L},
                           Extended{-3}, -3 - 1e-15L, -3 + 1e-15L, Extended{1e9L}}) {
    EXPECT_EQ(wholePart(v), static_cast<int>(std::floor(v))) << static_cast<double>(v);
  }
  EXPECT_EQ(wholePart(below), 4);
  EXPECT_EQ(wholePart(-3 - 1e-15L), -4);
}

}  // namespace
}  // namespace numeric
