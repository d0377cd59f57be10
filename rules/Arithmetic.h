#pragma once
// The game's number rules, the one place for them: Int is the floor, CLng
// and RoundHalfEven go to the nearest integer with halves to the even
// neighbour, and every division is exact before it is rounded. Fractions
// are kept as integer numerator and denominator so that no floating-point
// error decides a half. Additions stop at the limits of their field instead
// of wrapping round: a purse, a potion count, a bonus or HP at the top stays
// at the top (a hero with 2147483647 HP who drinks a potion keeps
// 2147483647, never a negative number), and one at the bottom stays there.
#include <cstdint>
#include <limits>

// A wider value brought into a record slot's range (signed 32 bits).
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

namespace arith {

// Int(num / den) for den > 0.
inline std::int64_t floorDiv(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    if ((num % den != 0) && (num < 0)) --q;
    return q;
}

// CLng(num / den) for den > 0: nearest integer, halves to the even neighbour.
inline std::int64_t roundHalfEven(std::int64_t num, std::int64_t den) {
    const std::int64_t q = floorDiv(num, den);
    const std::int64_t rest2 = 2 * (num - q * den);  // twice the remainder, 0 <= rest2 < 2 * den
    if (rest2 > den) return q + 1;
    if (rest2 < den) return q;
    return (q % 2 == 0) ? q : q + 1;
}

// The battle's 16-bit fields stop at their limits instead of wrapping
// (32-bit results, as every value written to the record: clampToSlot).
inline std::int16_t clamp16(std::int64_t v) {
    constexpr std::int64_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(v < low ? low : v > high ? high : v);
}

}  // namespace arith
