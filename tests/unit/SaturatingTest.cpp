// Slot arithmetic that stops at the 32-bit limits.
#include "state/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
// The cases use these limits: the 32-bit ones are a slot's range, and the 64-bit ones are the
// extremes of the amount.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kWideMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kWideMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

// The amount is 64-bit, so some cases would wrap even a plain 64-bit sum, such as {kMax, kWideMax}
// and {-1, kWideMax}, yet they must still stop at kMax. Opposite signs inside the range cancel
// exactly: {kMin, kMax} gives -1.
TEST(Saturating, AddsInsideTheRangeAndStopsAtTheLimits) {
    struct Case {
        std::int32_t value;
        std::int64_t amount;
        std::int32_t sum;
    } const cases[] = {
        {1234, 1, 1235},        {50, -50, 0},           {-5, 3, -2},          {kMax - 1, 1, kMax},
        {kMax, 1, kMax},        {kMax - 10, 400, kMax}, {kMin + 1, -1, kMin}, {kMin, -1, kMin},
        {kMin, kMax, -1},       {kMax, kMin, -1},       {0, kWideMax, kMax},  {0, kWideMin, kMin},
        {kMax, kWideMax, kMax}, {kMin, kWideMin, kMin}, {-1, kWideMax, kMax},
    };
    for (const Case& c : cases) EXPECT_EQ(saturatingAdd32(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
}

// A value inside the 32-bit range comes back unchanged, and one outside it comes back as the
// nearer limit.
TEST(Saturating, ClampsWiderValues) {
    EXPECT_EQ(clampToSlot(std::int64_t(kMax) + 1), kMax);
    EXPECT_EQ(clampToSlot(std::int64_t(kMin) - 1), kMin);
    EXPECT_EQ(clampToSlot(-7), -7);
}
