#pragma once
// The value that marks each one-time event as done in its slot
// (state/Slots.h): the fortress's finds and bosses, and the skills the
// battle teaches. Any other value, 0 included, means not yet. Other
// scenarios of the series read and write the same values.
#include "state/Slots.h"

#include <array>
#include <cstddef>

namespace flag {

inline constexpr int BossFloor1Beaten = 10;  // slot::BossFloor1Beaten: the giant snake
inline constexpr int SwordsmanMedal = 55;    // slot::SwordsmanMedal: 剣士の勲章 taken
inline constexpr int BossFloor3Beaten = 37;  // slot::BossFloor3Beaten: the arena fighter (opens floor 3's lock)
inline constexpr int FlameMagatama = 25;     // slot::FlameMagatama: 焔のまがだま taken
inline constexpr int FortressKey = 77;       // slot::FortressKey: 要塞の鍵 taken (opens floor 5's lock)

// Skill slots 55..71, each skill's own value once the battle has taught it:
// みだれ斬り, みだれ打ち, みだれ蹴り, 掌技・朔夜, 蹴技・皐月, ファイアーボール,
// アイスジャベリン, ウィンドカッター, ストーンクラッシュ, 精霊の鉄槌,
// インペリアルブレード, ミラーヴァルキリー, ドラゴンファング, フレイムバースト,
// アイスレイン, ドラゴンウィング, アースシェイク.
inline constexpr std::array<int, slot::SkillLast - slot::SkillFirst + 1> SkillMastered = {
    1, 52, 66, 40, 21, 23, 12, 9, 78, 32, 19, 70, 33, 26, 15, 81, 3};
// slot::DimensionGravity once every skill above is learned.
inline constexpr int DimensionGravity = 88;

// The value that marks skill slot 55..71, or slot 72, as set.
constexpr int skillMastered(int skillSlot) {
    if (skillSlot == slot::DimensionGravity) return DimensionGravity;
    return SkillMastered.at(std::size_t(skillSlot - slot::SkillFirst));
}

}  // namespace flag

// The boss battles a boss spot asks the battle screen for (slot::PendingBoss).
namespace boss {
inline constexpr int None = 0;
inline constexpr int GreatSnake = 9;  // floor 1
inline constexpr int Penguin = 10;    // floor 3
inline constexpr int WaterKing = 11;  // floor 6, the last
}  // namespace boss
