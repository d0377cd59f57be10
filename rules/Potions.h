#pragma once
// The six potions the hero carries, in the order of their count slots
// (slot::PotionA..slot::EtherC): 薬A, 薬B, 薬C heal HP, 魔法薬A, 魔法薬B,
// 魔法薬C restore MP. The town sells them; the item screen and the battle
// let the hero drink them, with the same effect.
#include "rules/Dice.h"
#include "state/SaveData.h"
#include "state/Slots.h"

#include <cstdint>

// In the order above.
enum class Potion { A, B, C, MagicA, MagicB, MagicC };
inline constexpr Potion Potions[] = {Potion::A, Potion::B, Potion::C, Potion::MagicA, Potion::MagicB, Potion::MagicC};

namespace potion {

inline constexpr int PotionCount = 6;

constexpr int indexOf(Potion p) { return static_cast<int>(p); }
constexpr int countSlot(Potion p) { return slot::PotionA + indexOf(p); }
constexpr bool healsHp(Potion p) { return indexOf(p) < 3; }
// 薬C and 魔法薬C fill up to the maximum; the others add a roll of
// 1..RollSides to their base.
constexpr bool fillsUp(Potion p) { return indexOf(p) % 3 == 2; }
inline constexpr int RollSides = 7;
constexpr int baseOf(Potion p) { return indexOf(p) % 3 == 0 ? 6 : 46; }

struct Drunk {
    bool drunk = false;       // false: none was left, nothing changed
    bool full = false;        // filled up to the maximum
    std::int64_t amount = 0;  // otherwise the base plus the roll
    int roll = 0;             // the die of 1..RollSides, 0 when none was rolled
};

// Whether the generator is reseeded from the clock before the potion's die
// (outside battle it is, in battle not).
enum class Reseed { No, Yes };

// Drinks one potion: nothing when none is left; otherwise one fewer, and
// HP or MP rises by the potion's amount, at most to the maximum. The die
// of 1..RollSides is rolled once, after the count is taken, and only for a
// potion that does not fill up.
Drunk drink(SaveData& record, Potion potion, const Dice& dice, Reseed reseed);

}  // namespace potion
