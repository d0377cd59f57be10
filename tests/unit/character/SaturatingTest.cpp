/*
 * saturatingAdd32 adds a 64-bit amount to a 32-bit value and pins a sum outside int32 to the
 * nearer limit: INT32_MAX plus INT64_MIN gives INT32_MIN, while 5 plus -7 gives -2.
 */
#include "state/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Saturating, AdditionsStopAtTheLimits) {
    EXPECT_EQ(saturatingAdd32(INT32_MAX - 2, 53), INT32_MAX);
    EXPECT_EQ(saturatingAdd32(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(saturatingAdd32(INT32_MIN + 1, -5), INT32_MIN);
    EXPECT_EQ(saturatingAdd32(10, INT64_MAX), INT32_MAX);
    EXPECT_EQ(saturatingAdd32(-10, INT64_MIN), INT32_MIN);
    EXPECT_EQ(saturatingAdd32(INT32_MAX, INT64_MIN), INT32_MIN);
    EXPECT_EQ(saturatingAdd32(118, 47), 165);
    EXPECT_EQ(saturatingAdd32(5, -7), -2);
}
