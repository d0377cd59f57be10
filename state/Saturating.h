#pragma once
// Additions to the record's 32-bit values that stop at the limits instead of
// wrapping round (gold, experience, statistics).
#include <cstdint>
#include <limits>

inline std::int32_t saturatingAdd32(std::int32_t a, std::int64_t b) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // Clamp b first so that the sum itself cannot overflow 64 bits.
    if (b > high - low) b = high - low;
    if (b < low - high) b = low - high;
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(sum < low ? low : sum > high ? high : sum);
}
