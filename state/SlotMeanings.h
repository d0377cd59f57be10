/*
 * A single constant table pairs each slot of the save record with a translatable description and,
 * for a flag slot, the value that marks it set. The rows go up in slot order from Portrait (0) to
 * the unused stretch that ends at 100, and each slot falls in exactly one row: one row per slot up
 * to FortressKey (77), then one row for 78..100. Walking the rows in order therefore visits every
 * slot of SlotCount once, and a row is a flag row exactly where setValue is not zero.
 */
#pragma once
// The save record described for people: `korvalis --show` prints it.
#include "state/EventFlags.h"
#include "state/Slots.h"
#include "state/Text.h"

namespace slot {

// What each slot holds, as a reader of kv_data needs to know it. Rows run
// over slots first..last; a flag row names the value that means "set". The
// meanings are texts of the context "slot", shown in the game's language.
struct SlotMeaning {
    // The row's first slot, a slot:: index from 0 to SlotCount - 1; it equals last in every row
    // but the unused one.
    int first;
    // The row's last slot, inclusive: the unused row runs from 78 to 100, so 23 slots share one
    // meaning there.
    int last;
    // KV_TEXT expands to the literal itself, so this points at a string literal that lives as long
    // as the program and the table can stay constexpr. The same literal, under the context "slot",
    // is the source text that a translation is looked up by, so rewording a meaning leaves any
    // translation made for the old words unmatched.
    const char* meaning;
    // Rows given only three initializers keep this 0. The skill rows take flag::SkillMastered[slot
    // - SkillFirst], from index 0 for slot 55 to 16 for slot 71, with the skill names in the order
    // listed beside learned::kSkillMarkers; the rows from 72 to 77 each name their own flag::
    // constant.
    int setValue = 0;  // 0: not a flag
};

// Being inline, the array is one object in every translation unit that includes this header, and
// its length is taken from the initializer, so a row is added simply by writing it, in slot order,
// next to the slot constant it describes in Slots.h.
inline constexpr SlotMeaning SlotMeanings[] = {
    {Portrait, Portrait, KV_TEXT("slot", "顔絵 portrait (1..9)")},
    {Gender, Gender, KV_TEXT("slot", "性別 gender (0 男, 1 女)")},
    {Strength, Strength, KV_TEXT("slot", "腕力 strength")},
    {Intelligence, Intelligence, KV_TEXT("slot", "知力 intelligence")},
    {Agility, Agility, KV_TEXT("slot", "敏捷値 agility")},
    {Vitality, Vitality, KV_TEXT("slot", "体力 vitality")},
    {MagicPower, MagicPower, KV_TEXT("slot", "魔力 magic power")},
    {Insight, Insight, KV_TEXT("slot", "洞察力 insight")},
    {Mind, Mind, KV_TEXT("slot", "精神力 mind")},
    {Concentration, Concentration, KV_TEXT("slot", "集中力 concentration")},
    {Charm, Charm, KV_TEXT("slot", "魅力 charm")},
    {Level, Level, KV_TEXT("slot", "レベル level (1..25)")},
    {Experience, Experience, KV_TEXT("slot", "経験値 experience")},
    {NextLevelExperience, NextLevelExperience, KV_TEXT("slot", "次のレベルの経験値 next level at")},
    {SwordValue, SwordValue, KV_TEXT("slot", "剣 sword value")},
    {ShieldValue, ShieldValue, KV_TEXT("slot", "盾 shield value")},
    {PunchValue, PunchValue, KV_TEXT("slot", "パンチ punch value")},
    {KickValue, KickValue, KV_TEXT("slot", "キック kick value")},
    {FireLevel, FireLevel, KV_TEXT("slot", "火 fire level")},
    {WaterLevel, WaterLevel, KV_TEXT("slot", "水 water level")},
    {WindLevel, WindLevel, KV_TEXT("slot", "風 wind level")},
    {EarthLevel, EarthLevel, KV_TEXT("slot", "土 earth level")},
    {WeaponAttack, WeaponAttack, KV_TEXT("slot", "武器攻撃力 weapon attack")},
    {Gold, Gold, KV_TEXT("slot", "ゴールド gold")},
    {Hp, Hp, KV_TEXT("slot", "HP")},
    {MaxHp, MaxHp, KV_TEXT("slot", "最大HP max HP")},
    {Mp, Mp, KV_TEXT("slot", "MP")},
    {MaxMp, MaxMp, KV_TEXT("slot", "最大MP max MP")},
    {WeaponWordFirst, WeaponWordFirst, KV_TEXT("slot", "武器名 weapon word 1 (知力)")},
    {WeaponWordFirst + 1, WeaponWordFirst + 1, KV_TEXT("slot", "武器名 weapon word 2 (魅力)")},
    {WeaponWordFirst + 2, WeaponWordFirst + 2, KV_TEXT("slot", "武器名 weapon word 3 (腕力)")},
    {WeaponWordFirst + 3, WeaponWordFirst + 3, KV_TEXT("slot", "武器名 weapon word 4 (敏捷値)")},
    {WeaponWordLast, WeaponWordLast, KV_TEXT("slot", "武器名 weapon word 5 (精神力)")},
    {Floor, Floor, KV_TEXT("slot", "階 fortress floor (1..6)")},
    {Stage, Stage, KV_TEXT("slot", "進行 progress stage (5..9)")},
    {PosX, PosX, KV_TEXT("slot", "X position")},
    {PosY, PosY, KV_TEXT("slot", "Y position (+24 a floor)")},
    {PotionA, PotionA, KV_TEXT("slot", "薬A small HP potions")},
    {PotionB, PotionB, KV_TEXT("slot", "薬B medium HP potions")},
    {PotionC, PotionC, KV_TEXT("slot", "薬C large HP potions")},
    {EtherA, EtherA, KV_TEXT("slot", "魔法薬A small MP potions")},
    {EtherB, EtherB, KV_TEXT("slot", "魔法薬B medium MP potions")},
    {EtherC, EtherC, KV_TEXT("slot", "魔法薬C large MP potions")},
    {SpiritKind, SpiritKind, KV_TEXT("slot", "精神体 spirit held (0 none)")},
    {SpiritAttack, SpiritAttack, KV_TEXT("slot", "付加攻撃力 spirit attack")},
    {SpiritDefence, SpiritDefence, KV_TEXT("slot", "付加防御力 spirit defence")},
    {SpiritAgility, SpiritAgility, KV_TEXT("slot", "付加敏捷値 spirit agility")},
    {SpiritMind, SpiritMind, KV_TEXT("slot", "付加精神力 spirit mind")},
    {SpiritCharm, SpiritCharm, KV_TEXT("slot", "付加魅力 spirit charm")},
    {SpiritPlace, SpiritPlace, KV_TEXT("slot", "精神体の場所 where the spirit was taken")},
    {OldEventItem1, OldEventItem1, KV_TEXT("slot", "前作の品 earlier item, line 1")},
    {OldEventItem2, OldEventItem2, KV_TEXT("slot", "前作の品 earlier item, line 2")},
    {OldEventItem3, OldEventItem3, KV_TEXT("slot", "前作の品 earlier item, line 3")},
    {OldEventItem4, OldEventItem4, KV_TEXT("slot", "前作の品 earlier item, line 4")},
    {PendingBoss, PendingBoss, KV_TEXT("slot", "ボス戦 boss fight pending (0, 9, 10, 11)")},
    {SkillFirst + 0, SkillFirst + 0, KV_TEXT("slot", "スキル みだれ斬り"), flag::SkillMastered[0]},
    {SkillFirst + 1, SkillFirst + 1, KV_TEXT("slot", "スキル みだれ打ち"), flag::SkillMastered[1]},
    {SkillFirst + 2, SkillFirst + 2, KV_TEXT("slot", "スキル みだれ蹴り"), flag::SkillMastered[2]},
    {SkillFirst + 3, SkillFirst + 3, KV_TEXT("slot", "スキル 掌技・朔夜"), flag::SkillMastered[3]},
    {SkillFirst + 4, SkillFirst + 4, KV_TEXT("slot", "スキル 蹴技・皐月"), flag::SkillMastered[4]},
    {SkillFirst + 5, SkillFirst + 5, KV_TEXT("slot", "スキル ファイアーボール"), flag::SkillMastered[5]},
    {SkillFirst + 6, SkillFirst + 6, KV_TEXT("slot", "スキル アイスジャベリン"), flag::SkillMastered[6]},
    {SkillFirst + 7, SkillFirst + 7, KV_TEXT("slot", "スキル ウィンドカッター"), flag::SkillMastered[7]},
    {SkillFirst + 8, SkillFirst + 8, KV_TEXT("slot", "スキル ストーンクラッシュ"), flag::SkillMastered[8]},
    {SkillFirst + 9, SkillFirst + 9, KV_TEXT("slot", "スキル 精霊の鉄槌"), flag::SkillMastered[9]},
    {SkillFirst + 10, SkillFirst + 10, KV_TEXT("slot", "スキル インペリアルブレード"), flag::SkillMastered[10]},
    {SkillFirst + 11, SkillFirst + 11, KV_TEXT("slot", "スキル ミラーヴァルキリー"), flag::SkillMastered[11]},
    {SkillFirst + 12, SkillFirst + 12, KV_TEXT("slot", "スキル ドラゴンファング"), flag::SkillMastered[12]},
    {SkillFirst + 13, SkillFirst + 13, KV_TEXT("slot", "スキル フレイムバースト"), flag::SkillMastered[13]},
    {SkillFirst + 14, SkillFirst + 14, KV_TEXT("slot", "スキル アイスレイン"), flag::SkillMastered[14]},
    {SkillFirst + 15, SkillFirst + 15, KV_TEXT("slot", "スキル ドラゴンウィング"), flag::SkillMastered[15]},
    {SkillLast, SkillLast, KV_TEXT("slot", "スキル アースシェイク"), flag::SkillMastered[16]},
    {DimensionGravity, DimensionGravity, KV_TEXT("slot", "ディメンショングラビティ unlocked"), flag::DimensionGravity},
    {BossFloor1Beaten, BossFloor1Beaten, KV_TEXT("slot", "大蛇 beaten, 大蛇のうろこ"), flag::BossFloor1Beaten},
    {SwordsmanMedal, SwordsmanMedal, KV_TEXT("slot", "剣士の勲章"), flag::SwordsmanMedal},
    {BossFloor3Beaten, BossFloor3Beaten, KV_TEXT("slot", "ペンギンさん beaten, 換金所の鍵"), flag::BossFloor3Beaten},
    {FlameMagatama, FlameMagatama, KV_TEXT("slot", "焔のまがだま"), flag::FlameMagatama},
    {FortressKey, FortressKey, KV_TEXT("slot", "要塞の鍵"), flag::FortressKey},
    {UnusedFirst, UnusedLast, KV_TEXT("slot", "not used here, kept for other scenarios")},
};

}  // namespace slot
