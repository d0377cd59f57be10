/*
 * Checks the integer rounding helpers and the clamps into the 16-bit and 32-bit ranges that the
 * rules build on.
 */
#include "rules/Arithmetic.h"

#include <gtest/gtest.h>

#include <limits>

using namespace arith;

// floorDiv rounds toward minus infinity, so -5/2 is -3. roundHalfEven rounds to the nearest value
// and breaks a tie toward the even neighbour, so 53/2 is 26, 55/2 is 28 and -5/2 is -2.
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
    // clamp16 pins a value to -32768..32767.
    EXPECT_EQ(clamp16(40000), 32767);
    EXPECT_EQ(clamp16(-40000), -32768);
}

namespace {
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t WideMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t WideMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

TEST(Numbers, SlotAdditionsStopAtTheLimits) {
    struct Case {
        std::int32_t value;
        std::int64_t amount;
        std::int32_t sum;
    } const cases[] = {
        {1234, 1, 1235},     {50, -50, 0},       {-5, 3, -2},         {-5, 7, 2},         {118, 47, 165},
        {5, -7, -2},         {Max - 1, 1, Max},  {Max, 1, Max},       {Max - 2, 53, Max}, {Max - 10, 400, Max},
        {Min + 1, -1, Min},  {Min + 1, -5, Min}, {Min, -1, Min},      {Min, Max, -1},     {Max, Min, -1},
        {0, WideMax, Max},   {0, WideMin, Min},  {10, WideMax, Max},  {5, WideMin, Min},  {Max, WideMax, Max},
        {Min, WideMin, Min}, {-1, WideMax, Max}, {Max, WideMin, Min},
    };
    // A sum inside the range is exact even when both inputs are extremes, as Min plus Max gives
    // -1; only a true sum past a limit is clamped.
    for (const Case& c : cases) EXPECT_EQ(saturatingAdd32(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    // clampToSlot narrows a 64-bit value to int32 in the same way.
    EXPECT_EQ(clampToSlot(std::int64_t(Max) + 1), Max);
    EXPECT_EQ(clampToSlot(std::int64_t(Min) - 1), Min);
    EXPECT_EQ(clampToSlot(-7), -7);
}
