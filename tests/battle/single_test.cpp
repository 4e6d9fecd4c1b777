// The battle's floating-point steps: exact operands, one rounding per step.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/single.h"

namespace {

using single::Add;
using single::Decimal;
using single::Div;
using single::Mul;
using single::Sub;
using single::Trunc;

TEST(Single, AnIntegerEntersExactly) {
  // 16,777,217 has no float; converting it first would give 50,331,648.
  EXPECT_EQ(Mul(16777217, 3), 50331652.0f);
  EXPECT_EQ(Div(16777217, 1), 16777216.0f);  // the tie goes to the even neighbour
  EXPECT_EQ(Add(16777216, 3), 16777220.0f);
}

TEST(Single, EachStepRoundsToTheNearestFloat) {
  EXPECT_EQ(Mul(10, 0.02f), 10 * 0.02f);  // a tie, resolved to even
  EXPECT_EQ(Mul(7, 0.8f), 7 * 0.8f);
  EXPECT_EQ(Trunc(Mul(7, 0.8f)), 5);
  EXPECT_EQ(Div(105, 100), 105 / 100.0f);
  EXPECT_EQ(Trunc(Mul(100, Div(105, 100))), 104);
  EXPECT_EQ(Sub(50, Mul(500, 0.03f)), 35.0f);
  EXPECT_EQ(Div(-7, 2), -3.5f);
  EXPECT_EQ(Trunc(-3.5f), -3);
}

TEST(Single, WrittenConstantsKeepTheirDecimalValue) {
  EXPECT_EQ(Trunc(Mul(30, Decimal(333, 100))), 99);
  EXPECT_EQ(Trunc(Mul(31, Decimal(333, 100))), 103);
  EXPECT_EQ(Trunc(Mul(2000, Decimal(9925, 10000))), 1985);
  EXPECT_EQ(Trunc(Mul(1000, Decimal(9925, 10000))), 992);
  EXPECT_EQ(Trunc(Mul(-50, Decimal(8, 10))), -40);
}

TEST(Single, TruncationHoldsHugeValues) {
  EXPECT_EQ(Trunc(1e30f), INT64_MAX);
  EXPECT_EQ(Trunc(-1e30f), INT64_MIN);
  EXPECT_EQ(single::ToInt(INT64_MAX), 2147483647);
  EXPECT_EQ(single::ToInt(-5000000000LL), -2147483647 - 1);
}

}  // namespace
