#include "rules/Arithmetic.h"
#include "state/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

using namespace arith;

TEST(Numbers, RoundingFollowsTheGameRules) {
    const struct {
        std::int64_t num, den, floor, even;
    } cases[] = {
        {53, 2, 26, 26}, {55, 2, 27, 28}, {-5, 2, -3, -2}, {-7, 2, -4, -4}, {80, 9, 8, 9},
        {80, 6, 13, 13}, {7, 3, 2, 2},    {-1, 3, -1, 0},  {0, 5, 0, 0},    {9, 6, 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floorDiv(c.num, c.den), c.floor) << c.num << "/" << c.den;
        EXPECT_EQ(roundHalfEven(c.num, c.den), c.even) << c.num << "/" << c.den;
    }
    EXPECT_EQ(clamp16(40000), 32767);
    EXPECT_EQ(clamp16(-40000), -32768);
    EXPECT_EQ(saturatingAdd32(2147483000, 1000), 2147483647);
    EXPECT_EQ(saturatingAdd32(-2147483000, -1000), -2147483647 - 1);
    EXPECT_EQ(saturatingAdd32(5, std::numeric_limits<std::int64_t>::min()), -2147483647 - 1);
    EXPECT_EQ(saturatingAdd32(-5, 7), 2);
}
