#pragma once
// Additions to the record's 32-bit values stop at the ends of the range
// instead of wrapping round, so a hand-edited value near the limit cannot
// turn a reward into a loss.
#include <cstdint>
#include <limits>

inline int32_t saturatingAdd32(int32_t a, int64_t b) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // Clamp b first so that a + b cannot overflow 64 bits either.
    if (b > hi - lo) b = hi - lo;
    if (b < lo - hi) b = lo - hi;
    const int64_t sum = int64_t(a) + b;
    return int32_t(sum < lo ? lo : sum > hi ? hi : sum);
}
