#pragma once
// Additions to the record's 32-bit slots stop at the limits of a signed
// 32-bit value instead of wrapping round: a purse, a potion count, a bonus
// or HP at the top stays at the top (a hero with 2147483647 HP who drinks a
// potion keeps 2147483647, never a negative number), and one at the bottom
// stays at the bottom.
#include <cstdint>
#include <limits>

// A wider value brought into a slot's range.
constexpr std::int32_t clampToSlot(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(value < low ? low : value > high ? high : value);
}

// a + b, held at the limits of a slot.
constexpr std::int32_t saturatingAdd32(std::int32_t a, std::int64_t b) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // b is clamped first so that a + b cannot overflow 64 bits either.
    if (b > high - low) b = high - low;
    if (b < low - high) b = low - high;
    return clampToSlot(std::int64_t(a) + b);
}
