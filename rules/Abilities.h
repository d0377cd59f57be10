#pragma once
// 剣, 盾, パンチ and キック from the hero's statistics, as exact fractions:
// the status sheet shows them rounded down, the battle's level-up stores
// them in their slots rounded to the nearest, halves to the even one.
#include "state/SaveData.h"
#include "state/Slots.h"

#include <cstdint>

namespace abilities {

struct Fraction {
    std::int64_t num;
    std::int64_t den;  // > 0
};

struct Fractions {
    Fraction sword;   // 武器攻撃力 + 腕力 + (集中力 + 洞察力) / 3
    Fraction shield;  // (体力 + 腕力) / 2 + (集中力 + 洞察力) / 3
    Fraction punch;   // 腕力 + (集中力 + 洞察力) / 3
    Fraction kick;    // 敏捷値 + (集中力 + 洞察力) / 3
};

inline Fractions of(const SaveData& record) {
    const auto v = [&](int i) { return std::int64_t{record.vars[std::size_t(i)]}; };
    const std::int64_t thirds = v(slot::Concentration) + v(slot::Insight);  // over 3
    return {
        {3 * v(slot::WeaponAttack) + 3 * v(slot::Strength) + thirds, 3},
        {3 * v(slot::Vitality) + 3 * v(slot::Strength) + 2 * thirds, 6},
        {3 * v(slot::Strength) + thirds, 3},
        {3 * v(slot::Agility) + thirds, 3},
    };
}

}  // namespace abilities
