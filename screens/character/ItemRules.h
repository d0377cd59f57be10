#pragma once
// The item screen's rules: drinking the six potions outside battle, and the
// list of event items the hero carries from this and the earlier scenarios.
#include "rules/Dice.h"
#include "rules/Potions.h"
#include "state/SaveData.h"

#include <array>
#include <string>

namespace items {

// Drinks one potion as rules/Potions.h says (false when none is left). A
// small or medium potion reseeds `dice` and rolls it once.
bool drink(SaveData& record, Potion p, const Dice& dice);

inline constexpr int EventLineCount = 28;
// The event item list's 28 lines, each an item's name (context "item") or
// "": each item on its own line whether or not the lines above it hold one.
std::array<std::string, EventLineCount> eventItemLines(const SaveData& record);

}  // namespace items
