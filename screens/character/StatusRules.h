#pragma once
// The status sheet's rules: the four battle abilities it shows, and where
// its back button leads.
#include "rules/Leaving.h"
#include "state/SaveData.h"

#include <cstdint>

namespace status {

// 剣, 盾, パンチ and キック as the sheet shows them: the exact quotients of
// rules/Abilities.h, rounded down. The battle keeps values of its own.
struct Abilities {
    int64_t sword;
    int64_t shield;
    int64_t punch;
    int64_t kick;
};
Abilities abilitiesOf(const SaveData& record);

// Where 戻る goes: the town at stage 7, the fortress at stage 8. Any other
// stage (only a hand-edited file has one) goes to the title, so that the
// game never runs on without a window.
Place backFrom(int32_t stage);

}  // namespace status
