#include "rules/Arithmetic.h"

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
}

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kWideMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kWideMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

TEST(Numbers, SlotAdditionsStopAtTheLimits) {
    struct Case {
        std::int32_t value;
        std::int64_t amount;
        std::int32_t sum;
    } const cases[] = {
        {1234, 1, 1235},
        {50, -50, 0},
        {-5, 3, -2},
        {-5, 7, 2},
        {118, 47, 165},
        {5, -7, -2},
        {kMax - 1, 1, kMax},
        {kMax, 1, kMax},
        {kMax - 2, 53, kMax},
        {kMax - 10, 400, kMax},
        {kMin + 1, -1, kMin},
        {kMin + 1, -5, kMin},
        {kMin, -1, kMin},
        {kMin, kMax, -1},
        {kMax, kMin, -1},
        {0, kWideMax, kMax},
        {0, kWideMin, kMin},
        {10, kWideMax, kMax},
        {5, kWideMin, kMin},
        {kMax, kWideMax, kMax},
        {kMin, kWideMin, kMin},
        {-1, kWideMax, kMax},
        {kMax, kWideMin, kMin},
    };
    for (const Case& c : cases) EXPECT_EQ(saturatingAdd32(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    EXPECT_EQ(clampToSlot(std::int64_t(kMax) + 1), kMax);
    EXPECT_EQ(clampToSlot(std::int64_t(kMin) - 1), kMin);
    EXPECT_EQ(clampToSlot(-7), -7);
}
