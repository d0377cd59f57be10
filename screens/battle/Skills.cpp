#include "screens/battle/Skills.h"

#include "screens/battle/BattleNumbers.h"
#include "state/Slots.h"

namespace battle {
namespace {

using T = SkillTarget;
using namespace drop;

const std::array<Skill, 20> table = {{
    {1, "剣技・霞", {Feint, Shield, Sword}, 3, "無", T::One, 0, 0, false},
    {2, "みだれ斬り", {Sword, Sword, Sword}, 10, "無", T::One, slot::SkillFirst + 0, slot::flag::SkillMastered[0], false},
    {3, "みだれ打ち", {Punch, Punch, Punch}, 7, "体", T::One, slot::SkillFirst + 1, slot::flag::SkillMastered[1], false},
    {4, "みだれ蹴り", {Kick, Kick, Kick}, 7, "体", T::One, slot::SkillFirst + 2, slot::flag::SkillMastered[2], false},
    {5, "掌技・朔夜", {Feint, Feint, Punch}, 15, "体", T::One, slot::SkillFirst + 3, slot::flag::SkillMastered[3], false},
    {6, "蹴技・皐月", {Feint, Feint, Kick}, 15, "体", T::One, slot::SkillFirst + 4, slot::flag::SkillMastered[4], false},
    {7, "ファイアーボール", {Fire, Fire, Punch}, 20, "火", T::One, slot::SkillFirst + 5, slot::flag::SkillMastered[5], false},
    {8, "アイスジャベリン", {Water, Water, Punch}, 20, "水", T::One, slot::SkillFirst + 6, slot::flag::SkillMastered[6], false},
    {9, "ウィンドカッター", {Wind, Wind, Punch}, 20, "風", T::One, slot::SkillFirst + 7, slot::flag::SkillMastered[7], false},
    {10, "ストーンクラッシュ", {Earth, Earth, Punch}, 20, "土", T::One, slot::SkillFirst + 8, slot::flag::SkillMastered[8], false},
    {11, "精霊の鉄槌", {Fire, Wind, Punch}, 28, "無", T::One, slot::SkillFirst + 9, slot::flag::SkillMastered[9], false},
    {12, "インペリアルブレード", {Water, Fire, Sword}, 50, "無", T::One, slot::SkillFirst + 10, slot::flag::SkillMastered[10], false},
    {13, "ミラーヴァルキリー", {Wind, Earth, Sword}, 65, "無", T::One, slot::SkillFirst + 11, slot::flag::SkillMastered[11], false},
    {14, "ドラゴンファング", {Shield, Feint, Sword}, 77, "無", T::One, slot::SkillFirst + 12, slot::flag::SkillMastered[12], false},
    {15, "フレイムバースト", {Fire, Fire, Fire}, 60, "火", T::All, slot::SkillFirst + 13, slot::flag::SkillMastered[13], false},
    {16, "アイスレイン", {Water, Water, Water}, 60, "水", T::All, slot::SkillFirst + 14, slot::flag::SkillMastered[14], false},
    {17, "ドラゴンウィング", {Wind, Wind, Wind}, 60, "風", T::All, slot::SkillFirst + 15, slot::flag::SkillMastered[15], false},
    {18, "アースシェイク", {Earth, Earth, Earth}, 60, "土", T::All, slot::SkillFirst + 16, slot::flag::SkillMastered[16], false},
    {19, "精霊の歌", {Earth, Water, Shield}, 15, "無", T::Hero, 0, 0, false},
    {20, "ディメンショングラビティ", {Shield, Shield, Shield}, 88, "無", T::All, 0, 0, true},
}};

}  // namespace

const std::array<Skill, 20>& skillTable() { return table; }

int dropCodeForIcon(std::string_view objectName) {
    static constexpr std::array<std::string_view, 9> icons = {"剣", "盾", "パンチ", "キック", "フェイント",
                                                              "火", "水", "風", "土"};
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i] == objectName) return static_cast<int>(i) + 1;
    return 0;
}

const Skill* matchSkill(const std::array<int, 3>& codes, const SaveData& save) {
    const Skill* fired = nullptr;
    for (const Skill& s : table) {
        if (s.codes != codes) continue;
        if (save.vars[slot::Mp] < s.mp) continue;
        if (s.needsUnlock && save.vars[slot::DimensionGravity] != UnlockValue) continue;
        fired = &s;  // every row is tested; at most one shares the combination
    }
    return fired;
}

std::int64_t skillPowerOf(const Skill& skill, const SaveData& save) {
    auto v = [&](int i) { return static_cast<std::int64_t>(save.vars[i]); };
    // Three times P, K and S: exact fractions over 3.
    const std::int64_t p3 = v(slot::Concentration) + 3 * v(slot::Strength) + v(slot::Insight);
    const std::int64_t k3 = v(slot::Concentration) + 3 * v(slot::Agility) + v(slot::Insight);
    const std::int64_t s3 = p3 + 3 * v(slot::WeaponAttack);
    const std::int64_t elements =
        v(slot::FireLevel) + v(slot::WaterLevel) + v(slot::WindLevel) + v(slot::EarthLevel);
    switch (skill.row) {
    case 1: return 5;
    case 2: return 10;
    case 3: return roundHalfEven(p3, 9);                      // P / 3
    case 4: return roundHalfEven(k3, 9);                      // K / 3
    case 5: return roundHalfEven(p3, 6);                      // P / 2
    case 6: return roundHalfEven(k3, 6);                      // K / 2
    case 7: return v(slot::MagicPower) + 2 * v(slot::FireLevel);
    case 8: return v(slot::MagicPower) + 2 * v(slot::WaterLevel);
    case 9: return v(slot::MagicPower) + 2 * v(slot::WindLevel);
    case 10: return v(slot::MagicPower) + 2 * v(slot::EarthLevel);
    case 11: return roundHalfEven(s3, 3);                     // S
    case 12: return floorDiv(s3 * 3, 6);                      // S * 1.5
    case 13: return floorDiv(s3 * 9, 15);                     // S * 1.8
    case 14: return floorDiv(s3 * 2, 3);                      // S * 2
    case 15: return 2 * v(slot::FireLevel);
    case 16: return 2 * v(slot::WaterLevel);
    case 17: return 2 * v(slot::WindLevel);
    case 18: return 2 * v(slot::EarthLevel);
    case 19: return floorDiv((v(slot::EarthLevel) + v(slot::WaterLevel)) * 6, 5);  // heal, * 1.2
    case 20: return 2 * elements;
    default: return 0;
    }
}

}  // namespace battle
