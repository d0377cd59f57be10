/*
 * Keeps the twenty skill rows and the two lookups over them. matchSkill picks the row whose three
 * drop codes equal the dropped ones, slot by slot, and that the record's MP and unlock allow.
 * skillPowerOf turns a row into its power from the record's values. The table is the only state
 * and is never changed: skillTable hands it out as it stands, and neither function writes to the
 * record.
 */
#include "screens/battle/Skills.h"
#include "state/Text.h"

#include "rules/Abilities.h"
#include "rules/Arithmetic.h"
#include "rules/Roster.h"
#include "state/EventFlags.h"
#include "state/Slots.h"

namespace battle {
namespace {

using T = SkillTarget;
using namespace drop;
namespace element = roster::element;

// Each row's codes differ from every other row's, and order counts: {Sword, Shield, Feint} does
// not form row 1. Rows 1, 19 and 20 have no learned marker (0), and rows 2 to 18 take SkillFirst +
// 0 to SkillFirst + 16 in order.
const std::array<Skill, 20> SkillRows = {{
    {1, KV_TEXT("skill", "剣技・霞"), {Feint, Shield, Sword}, 3, element::None, T::One, 0, false},
    {2, KV_TEXT("skill", "みだれ斬り"), {Sword, Sword, Sword}, 10, element::None, T::One, slot::SkillFirst + 0, false},
    {3, KV_TEXT("skill", "みだれ打ち"), {Punch, Punch, Punch}, 7, element::Body, T::One, slot::SkillFirst + 1, false},
    {4, KV_TEXT("skill", "みだれ蹴り"), {Kick, Kick, Kick}, 7, element::Body, T::One, slot::SkillFirst + 2, false},
    {5, KV_TEXT("skill", "掌技・朔夜"), {Feint, Feint, Punch}, 15, element::Body, T::One, slot::SkillFirst + 3, false},
    {6, KV_TEXT("skill", "蹴技・皐月"), {Feint, Feint, Kick}, 15, element::Body, T::One, slot::SkillFirst + 4, false},
    {7,
     KV_TEXT("skill", "ファイアーボール"),
     {Fire, Fire, Punch},
     20,
     element::Fire,
     T::One,
     slot::SkillFirst + 5,
     false},
    {8,
     KV_TEXT("skill", "アイスジャベリン"),
     {Water, Water, Punch},
     20,
     element::Water,
     T::One,
     slot::SkillFirst + 6,
     false},
    {9,
     KV_TEXT("skill", "ウィンドカッター"),
     {Wind, Wind, Punch},
     20,
     element::Wind,
     T::One,
     slot::SkillFirst + 7,
     false},
    {10,
     KV_TEXT("skill", "ストーンクラッシュ"),
     {Earth, Earth, Punch},
     20,
     element::Earth,
     T::One,
     slot::SkillFirst + 8,
     false},
    {11, KV_TEXT("skill", "精霊の鉄槌"), {Fire, Wind, Punch}, 28, element::None, T::One, slot::SkillFirst + 9, false},
    {12,
     KV_TEXT("skill", "インペリアルブレード"),
     {Water, Fire, Sword},
     50,
     element::None,
     T::One,
     slot::SkillFirst + 10,
     false},
    {13,
     KV_TEXT("skill", "ミラーヴァルキリー"),
     {Wind, Earth, Sword},
     65,
     element::None,
     T::One,
     slot::SkillFirst + 11,
     false},
    {14,
     KV_TEXT("skill", "ドラゴンファング"),
     {Shield, Feint, Sword},
     77,
     element::None,
     T::One,
     slot::SkillFirst + 12,
     false},
    {15,
     KV_TEXT("skill", "フレイムバースト"),
     {Fire, Fire, Fire},
     60,
     element::Fire,
     T::All,
     slot::SkillFirst + 13,
     false},
    {16,
     KV_TEXT("skill", "アイスレイン"),
     {Water, Water, Water},
     60,
     element::Water,
     T::All,
     slot::SkillFirst + 14,
     false},
    {17,
     KV_TEXT("skill", "ドラゴンウィング"),
     {Wind, Wind, Wind},
     60,
     element::Wind,
     T::All,
     slot::SkillFirst + 15,
     false},
    {18,
     KV_TEXT("skill", "アースシェイク"),
     {Earth, Earth, Earth},
     60,
     element::Earth,
     T::All,
     slot::SkillFirst + 16,
     false},
    {19, KV_TEXT("skill", "精霊の歌"), {Earth, Water, Shield}, 15, element::None, T::Hero, 0, false},
    {20, KV_TEXT("skill", "ディメンショングラビティ"), {Shield, Shield, Shield}, 88, element::None, T::All, 0, true},
}};

}  // namespace

// Returns the same static array on each call, by const reference.
const std::array<Skill, 20>& skillTable() { return SkillRows; }

const Skill* matchSkill(const std::array<int, 3>& codes, const SaveData& save) {
    const Skill* fired = nullptr;
    for (const Skill& s : SkillRows) {
        if (s.codes != codes) continue;
        // MP equal to the cost is enough: with 3 MP, row 1 still fires.
        if (save.vars[slot::Mp] < s.mp) continue;
        // Row 20 is the only row with needsUnlock set, so this test bars no other row.
        if (s.needsUnlock && save.vars[slot::DimensionGravity] != flag::DimensionGravity) continue;
        fired = &s;  // every row is tested; at most one shares the combination
    }
    return fired;
}

std::int64_t skillPowerOf(const Skill& skill, const SaveData& save) {
    // Each value is widened to 64 bits before any sum or product, so products such as s.num * 9
    // are formed in 64 bits.
    auto v = [&](int i) { return static_cast<std::int64_t>(save.vars[i]); };
    // P, K and S are パンチ, キック and 剣 as exact fractions.
    const abilities::Fractions a = abilities::of(save);
    const abilities::Fraction p = a.punch, k = a.kick, s = a.sword;
    const std::int64_t elements = v(slot::FireLevel) + v(slot::WaterLevel) + v(slot::WindLevel) + v(slot::EarthLevel);
    switch (skill.row) {
    case 1: return 5;
    case 2: return 10;
    // Example: with P = 31/3, roundHalfEven(31, 9) works on 31/9, about 3.44, and gives 3.
    case 3: return arith::roundHalfEven(p.num, 3 * p.den);  // P / 3
    case 4: return arith::roundHalfEven(k.num, 3 * k.den);  // K / 3
    case 5: return arith::roundHalfEven(p.num, 2 * p.den);  // P / 2
    case 6: return arith::roundHalfEven(k.num, 2 * k.den);  // K / 2
    // Rows 7 to 10 add twice the matching element's level to MagicPower: MagicPower 12 with fire
    // level 4 gives 20 for row 7.
    case 7: return v(slot::MagicPower) + 2 * v(slot::FireLevel);
    case 8: return v(slot::MagicPower) + 2 * v(slot::WaterLevel);
    case 9: return v(slot::MagicPower) + 2 * v(slot::WindLevel);
    case 10: return v(slot::MagicPower) + 2 * v(slot::EarthLevel);
    case 11: return arith::roundHalfEven(s.num, s.den);     // S
    // Example: S = 41/3 gives floorDiv(123, 6), which is 20.5 rounded down to 20.
    case 12: return arith::floorDiv(s.num * 3, s.den * 2);  // S * 1.5
    case 13: return arith::floorDiv(s.num * 9, s.den * 5);  // S * 1.8
    case 14: return arith::floorDiv(s.num * 2, s.den);      // S * 2
    case 15: return 2 * v(slot::FireLevel);
    case 16: return 2 * v(slot::WaterLevel);
    case 17: return 2 * v(slot::WindLevel);
    case 18: return 2 * v(slot::EarthLevel);
    // Example: earth level 3 and water level 4 give floorDiv(42, 5) = 8.
    case 19: return arith::floorDiv((v(slot::EarthLevel) + v(slot::WaterLevel)) * 6, 5);  // heal, * 1.2
    // Example: the four element levels 5, 4, 3 and 2 give 2 * 14 = 28.
    case 20: return 2 * elements;
    // Only a Skill whose row lies outside 1..20 gets 0, and the table holds no such row.
    default: return 0;
    }
}

}  // namespace battle
