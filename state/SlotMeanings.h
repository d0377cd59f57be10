#pragma once
// The save record described for people: `korvalis --show` prints it.
#include "state/EventFlags.h"
#include "state/Slots.h"

namespace slot {

// What each slot holds, as a reader of kv_data needs to know it. Rows run
// over slots first..last; a flag row names the value that means "set".
struct SlotMeaning {
    int first;
    int last;
    const char* meaning;
    int setValue = 0;  // 0: not a flag
};

inline constexpr SlotMeaning SlotMeanings[] = {
    {Portrait, Portrait, "顔絵 portrait (1..9)"},
    {Gender, Gender, "性別 gender (0 男, 1 女)"},
    {Strength, Strength, "腕力 strength"},
    {Intelligence, Intelligence, "知力 intelligence"},
    {Agility, Agility, "敏捷値 agility"},
    {Vitality, Vitality, "体力 vitality"},
    {MagicPower, MagicPower, "魔力 magic power"},
    {Insight, Insight, "洞察力 insight"},
    {Mind, Mind, "精神力 mind"},
    {Concentration, Concentration, "集中力 concentration"},
    {Charm, Charm, "魅力 charm"},
    {Level, Level, "レベル level (1..25)"},
    {Experience, Experience, "経験値 experience"},
    {NextLevelExperience, NextLevelExperience, "次のレベルの経験値 next level at"},
    {SwordValue, SwordValue, "剣 sword value"},
    {ShieldValue, ShieldValue, "盾 shield value"},
    {PunchValue, PunchValue, "パンチ punch value"},
    {KickValue, KickValue, "キック kick value"},
    {FireLevel, FireLevel, "火 fire level"},
    {WaterLevel, WaterLevel, "水 water level"},
    {WindLevel, WindLevel, "風 wind level"},
    {EarthLevel, EarthLevel, "土 earth level"},
    {WeaponAttack, WeaponAttack, "武器攻撃力 weapon attack"},
    {Gold, Gold, "ゴールド gold"},
    {Hp, Hp, "HP"},
    {MaxHp, MaxHp, "最大HP max HP"},
    {Mp, Mp, "MP"},
    {MaxMp, MaxMp, "最大MP max MP"},
    {WeaponWordFirst, WeaponWordFirst, "武器名 weapon word 1 (知力)"},
    {WeaponWordFirst + 1, WeaponWordFirst + 1, "武器名 weapon word 2 (魅力)"},
    {WeaponWordFirst + 2, WeaponWordFirst + 2, "武器名 weapon word 3 (腕力)"},
    {WeaponWordFirst + 3, WeaponWordFirst + 3, "武器名 weapon word 4 (敏捷値)"},
    {WeaponWordLast, WeaponWordLast, "武器名 weapon word 5 (精神力)"},
    {Floor, Floor, "階 fortress floor (1..6)"},
    {Stage, Stage, "進行 progress stage (5..9)"},
    {PosX, PosX, "X position"},
    {PosY, PosY, "Y position (+24 a floor)"},
    {PotionA, PotionA, "薬A small HP potions"},
    {PotionB, PotionB, "薬B medium HP potions"},
    {PotionC, PotionC, "薬C large HP potions"},
    {EtherA, EtherA, "魔法薬A small MP potions"},
    {EtherB, EtherB, "魔法薬B medium MP potions"},
    {EtherC, EtherC, "魔法薬C large MP potions"},
    {SpiritKind, SpiritKind, "精神体 spirit held (0 none)"},
    {SpiritAttack, SpiritAttack, "付加攻撃力 spirit attack"},
    {SpiritDefence, SpiritDefence, "付加防御力 spirit defence"},
    {SpiritAgility, SpiritAgility, "付加敏捷値 spirit agility"},
    {SpiritMind, SpiritMind, "付加精神力 spirit mind"},
    {SpiritCharm, SpiritCharm, "付加魅力 spirit charm"},
    {SpiritPlace, SpiritPlace, "精神体の場所 where the spirit was taken"},
    {OldEventItem1, OldEventItem1, "前作の品 earlier item, line 1"},
    {OldEventItem2, OldEventItem2, "前作の品 earlier item, line 2"},
    {OldEventItem3, OldEventItem3, "前作の品 earlier item, line 3"},
    {OldEventItem4, OldEventItem4, "前作の品 earlier item, line 4"},
    {PendingBoss, PendingBoss, "ボス戦 boss fight pending (0, 9, 10, 11)"},
    {SkillFirst + 0, SkillFirst + 0, "スキル みだれ斬り", flag::SkillMastered[0]},
    {SkillFirst + 1, SkillFirst + 1, "スキル みだれ打ち", flag::SkillMastered[1]},
    {SkillFirst + 2, SkillFirst + 2, "スキル みだれ蹴り", flag::SkillMastered[2]},
    {SkillFirst + 3, SkillFirst + 3, "スキル 掌技・朔夜", flag::SkillMastered[3]},
    {SkillFirst + 4, SkillFirst + 4, "スキル 蹴技・皐月", flag::SkillMastered[4]},
    {SkillFirst + 5, SkillFirst + 5, "スキル ファイアーボール", flag::SkillMastered[5]},
    {SkillFirst + 6, SkillFirst + 6, "スキル アイスジャベリン", flag::SkillMastered[6]},
    {SkillFirst + 7, SkillFirst + 7, "スキル ウィンドカッター", flag::SkillMastered[7]},
    {SkillFirst + 8, SkillFirst + 8, "スキル ストーンクラッシュ", flag::SkillMastered[8]},
    {SkillFirst + 9, SkillFirst + 9, "スキル 精霊の鉄槌", flag::SkillMastered[9]},
    {SkillFirst + 10, SkillFirst + 10, "スキル インペリアルブレード", flag::SkillMastered[10]},
    {SkillFirst + 11, SkillFirst + 11, "スキル ミラーヴァルキリー", flag::SkillMastered[11]},
    {SkillFirst + 12, SkillFirst + 12, "スキル ドラゴンファング", flag::SkillMastered[12]},
    {SkillFirst + 13, SkillFirst + 13, "スキル フレイムバースト", flag::SkillMastered[13]},
    {SkillFirst + 14, SkillFirst + 14, "スキル アイスレイン", flag::SkillMastered[14]},
    {SkillFirst + 15, SkillFirst + 15, "スキル ドラゴンウィング", flag::SkillMastered[15]},
    {SkillLast, SkillLast, "スキル アースシェイク", flag::SkillMastered[16]},
    {DimensionGravity, DimensionGravity, "ディメンショングラビティ unlocked", flag::DimensionGravity},
    {BossFloor1Beaten, BossFloor1Beaten, "大蛇 beaten, 大蛇のうろこ", flag::BossFloor1Beaten},
    {SwordsmanMedal, SwordsmanMedal, "剣士の勲章", flag::SwordsmanMedal},
    {BossFloor3Beaten, BossFloor3Beaten, "ペンギンさん beaten, 換金所の鍵", flag::BossFloor3Beaten},
    {FlameMagatama, FlameMagatama, "焔のまがだま", flag::FlameMagatama},
    {FortressKey, FortressKey, "要塞の鍵", flag::FortressKey},
    {UnusedFirst, UnusedLast, "not used here, kept for other scenarios"},
};

}  // namespace slot
