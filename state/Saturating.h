#pragma once
// Additions to the record's 32-bit slots stop at the limits of a signed
// 32-bit value instead of wrapping round: a purse, a potion count or a bonus
// at the top stays at the top, and one at the bottom stays at the bottom.
#include <cstdint>
#include <limits>

// A wider value brought into a slot's range.
constexpr std::int32_t clampToSlot(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(value < low ? low : value > high ? high : value);
}

// value + amount, held at the limits of a slot.
constexpr std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    // Any amount beyond twice the range already lands on a limit; cutting it
    // there keeps the sum itself from overflowing.
    constexpr std::int64_t reach = std::int64_t(1) << 33;
    if (amount > reach) amount = reach;
    if (amount < -reach) amount = -reach;
    return clampToSlot(std::int64_t(value) + amount);
}
