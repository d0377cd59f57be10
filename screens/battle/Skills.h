#pragma once
// The twenty skills that three dropped icons form, in the order in which
// the combinations are tested.
#include "state/SaveData.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace battle {

// Drop codes of the nine draggable icons.
namespace drop {
inline constexpr int Sword = 1;   // 剣
inline constexpr int Shield = 2;  // 盾
inline constexpr int Punch = 3;   // パンチ
inline constexpr int Kick = 4;    // キック
inline constexpr int Feint = 5;   // フェイント
inline constexpr int Fire = 6;    // 火
inline constexpr int Water = 7;   // 水
inline constexpr int Wind = 8;    // 風
inline constexpr int Earth = 9;   // 土
}  // namespace drop

enum class SkillTarget { One, All, Hero };

struct Skill {
    int row = 0;                 // 1..20
    std::string_view name;       // as it enters the messages
    std::array<int, 3> codes{};  // drop codes of slots 1, 2, 3
    int mp = 0;
    std::string_view element;  // "無", "体", "火", "水", "風", "土"
    SkillTarget target = SkillTarget::One;
    int markerSlot = 0;        // record slot of the learned marker (state/EventFlags.h); 0 = none
    bool needsUnlock = false;  // row 20: fires only once vars[72] holds its unlock marker
};

const std::array<Skill, 20>& skillTable();

// The row that fires for the three drop codes with the MP and unlock of the
// record, tested in table order; nullptr when none fires.
const Skill* matchSkill(const std::array<int, 3>& codes, const SaveData& save);

// The power of a skill from the current record (for 精霊の歌 the heal), with
// exact fractions: P, K and S are パンチ, キック and 剣 of rules/Abilities.h
// (集中力/3 + 腕力 + 洞察力/3, 集中力/3 + 敏捷値 + 洞察力/3, and
// 集中力/3 + 武器攻撃力 + 腕力 + 洞察力/3). Not yet limited to 16 bits.
std::int64_t skillPowerOf(const Skill& skill, const SaveData& save);

}  // namespace battle
