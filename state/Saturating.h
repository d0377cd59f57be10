#pragma once
// Additions to the record's 32-bit slots stop at the 32-bit limits instead
// of wrapping around: a hero with 2147483647 HP who drinks a potion keeps
// 2147483647, never a negative number.
#include <cstdint>
#include <limits>

inline int32_t saturatingAdd32(int32_t a, int64_t b) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // b is clamped first so that a + b cannot overflow 64 bits either.
    if (b > hi - lo) b = hi - lo;
    if (b < lo - hi) b = lo - hi;
    const int64_t sum = int64_t{a} + b;
    if (sum > hi) return int32_t(hi);
    if (sum < lo) return int32_t(lo);
    return int32_t(sum);
}
