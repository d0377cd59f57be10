#pragma once
// The item screen's rules: drinking the six potions outside battle, and the
// list of event items the hero carries from this and the earlier scenarios.
#include "state/SaveData.h"

#include <functional>
#include <string>

namespace items {

enum class Potion { HpSmall, HpMedium, HpFull, MpSmall, MpMedium, MpFull };  // 薬A..C, 魔法薬A..C
inline constexpr Potion kPotions[] = {Potion::HpSmall, Potion::HpMedium, Potion::HpFull,
                                      Potion::MpSmall, Potion::MpMedium, Potion::MpFull};

// The slot holding the potion's count.
int countSlot(Potion p);

// Drinks one potion as state/Potions.h says (false when none is left). A
// small or medium potion calls `reseedAndDraw` once for its roll (uniform in
// [0, 1), drawn after a reseed from the clock).
bool drink(SaveData& record, Potion p, const std::function<double()>& reseedAndDraw);

inline constexpr int kEventLines = 28;
// The event item list: 28 lines joined by CR LF, each item on its own line
// whether or not the lines above it hold one.
std::string eventItemList(const SaveData& record);

}  // namespace items
