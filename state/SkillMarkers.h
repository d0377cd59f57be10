#pragma once
// The values that mark a skill as learned in its slot (state/Slots.h): the
// battle writes them when a skill is first released, the skill list reads
// them. Other scenarios of the series read and write the same values.
#include "state/Slots.h"

#include <array>
#include <cstdint>

namespace learned {

// Slots 55..71: みだれ斬り, みだれ打ち, みだれ蹴り, 掌技・朔夜, 蹴技・皐月,
// ファイアーボール, アイスジャベリン, ウィンドカッター, ストーンクラッシュ,
// 精霊の鉄槌, インペリアルブレード, ミラーヴァルキリー, ドラゴンファング,
// フレイムバースト, アイスレイン, ドラゴンウィング, アースシェイク.
inline constexpr std::array<std::int32_t, slot::SkillLast - slot::SkillFirst + 1> kSkillMarkers = {
    1, 52, 66, 40, 21, 23, 12, 9, 78, 32, 19, 70, 33, 26, 15, 81, 3};

// slot::DimensionGravity once every skill above is learned.
inline constexpr std::int32_t DimensionGravityUnlocked = 88;

// The value that marks skill slot 55..71, or slot 72, as learned.
constexpr std::int32_t markerOf(int skillSlot) {
    if (skillSlot == slot::DimensionGravity) return DimensionGravityUnlocked;
    return kSkillMarkers.at(static_cast<std::size_t>(skillSlot - slot::SkillFirst));
}

}  // namespace learned
