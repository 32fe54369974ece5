#include "numeric/numeric.h"

#include <gtest/gtest.h>

namespace numeric {
namespace {

TEST(DecimalLog, DecimalLogarithmRoundedToSinglePrecision) {
  EXPECT_EQ(decimalLog(1.0f), 0.0f);
  EXPECT_EQ(decimalLog(10.0f), 1.0f);
  EXPECT_EQ(decimalLog(1000.0f), 3.0f);
  EXPECT_EQ(decimalLog(0.001f), -3.0f);
  EXPECT_EQ(decimalLog(2.0f), static_cast<float>(0.301029995663981195213738894724493L));
  EXPECT_EQ(decimalLog(0.5f), -static_cast<float>(0.301029995663981195213738894724493L));
}

}  // namespace
}  // namespace numeric
