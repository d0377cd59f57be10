#pragma once
// シナリオ終了's rules: what the scenario's end writes into the record
// before the player reads a line.
#include "state/SaveData.h"

namespace ending {

// Gold for finishing the scenario.
inline constexpr int Reward = 400;

// The opening step: stage 9 (the scenario is finished) and the reward.
void finishScenario(SaveData& record);

}  // namespace ending
