#pragma once
// Every slot of the save record, named once. The index is the line of
// kv_data (0-based) that carries the value; other scenarios of the series
// read and write the same indices.
#include <array>

namespace slot {

inline constexpr int Count = 101;

inline constexpr int Portrait = 0;        // 1..9 picks a portrait
inline constexpr int Gender = 1;          // 0 male, 1 female
inline constexpr int Strength = 2;        // 腕力
inline constexpr int Intelligence = 3;    // 知力
inline constexpr int Agility = 4;         // 敏捷値
inline constexpr int Vitality = 5;        // 体力
inline constexpr int MagicPower = 6;      // 魔力
inline constexpr int Insight = 7;         // 洞察力
inline constexpr int Mind = 8;            // 精神力
inline constexpr int Concentration = 9;   // 集中力
inline constexpr int Charm = 10;          // 魅力
inline constexpr int Level = 11;
inline constexpr int Experience = 12;
inline constexpr int NextLevelExperience = 13;
inline constexpr int SwordValue = 14;     // 剣
inline constexpr int ShieldValue = 15;    // 盾
inline constexpr int PunchValue = 16;     // パンチ
inline constexpr int KickValue = 17;      // キック
inline constexpr int FireLevel = 18;      // 火
inline constexpr int WaterLevel = 19;     // 水
inline constexpr int WindLevel = 20;      // 風
inline constexpr int EarthLevel = 21;     // 土
inline constexpr int WeaponAttack = 22;   // 武器攻撃力
inline constexpr int Gold = 23;
inline constexpr int Hp = 24;
inline constexpr int MaxHp = 25;
inline constexpr int Mp = 26;
inline constexpr int MaxMp = 27;
inline constexpr int WeaponWordFirst = 28;  // 28..32: the five weapon-name words
inline constexpr int WeaponWordLast = 32;
inline constexpr int Floor = 33;            // fortress floor, also the encounter group
inline constexpr int Stage = 34;            // progress stage
inline constexpr int PosX = 35;
inline constexpr int PosY = 36;             // Y + 24 * (floor - 1)
inline constexpr int PotionA = 37;          // 薬A
inline constexpr int PotionB = 38;          // 薬B
inline constexpr int PotionC = 39;          // 薬C
inline constexpr int EtherA = 40;           // 魔法薬A
inline constexpr int EtherB = 41;           // 魔法薬B
inline constexpr int EtherC = 42;           // 魔法薬C
inline constexpr int SpiritKind = 43;
inline constexpr int SpiritAttack = 44;
inline constexpr int SpiritDefence = 45;
inline constexpr int SpiritAgility = 46;
inline constexpr int SpiritMind = 47;
inline constexpr int SpiritCharm = 48;
inline constexpr int SpiritPlace = 49;
inline constexpr int OldEventItem1 = 50;    // 50..53: event items of earlier scenarios
inline constexpr int OldEventItem2 = 51;
inline constexpr int OldEventItem3 = 52;
inline constexpr int OldEventItem4 = 53;
inline constexpr int PendingBoss = 54;      // 0 none, 9/10/11 a boss fight about to start
inline constexpr int SkillFirst = 55;       // 55..71: the seventeen learned skills
inline constexpr int SkillLast = 71;
inline constexpr int DimensionGravity = 72;
inline constexpr int BossFloor1Beaten = 73;
inline constexpr int SwordsmanMedal = 74;
inline constexpr int BossFloor3Beaten = 75;
inline constexpr int FlameMagatama = 76;
inline constexpr int FortressKey = 77;
inline constexpr int UnusedFirst = 78;      // 78..100: carried through for other scenarios
inline constexpr int UnusedLast = 100;

// The value that marks an event as done; any other value, 0 included, means
// not done.
namespace flag {
inline constexpr int DimensionGravity = 88;   // slot 72: the skill unlocked
inline constexpr int BossFloor1Beaten = 10;   // slot 73: 大蛇 beaten, 大蛇のうろこ
inline constexpr int SwordsmanMedal = 55;     // slot 74: 剣士の勲章
inline constexpr int BossFloor3Beaten = 37;   // slot 75: ペンギンさん beaten, 換金所の鍵
inline constexpr int FlameMagatama = 25;      // slot 76: 焔のまがだま
inline constexpr int FortressKey = 77;        // slot 77: 要塞の鍵
// Slots 55..71: each skill's own value once it is mastered.
inline constexpr std::array<int, SkillLast - SkillFirst + 1> SkillMastered = {1, 52, 66, 40, 21, 23, 12, 9, 78,
                                                                         32, 19, 70, 33, 26, 15, 81, 3};
}  // namespace flag

// What each slot holds, as a reader of kv_data needs to know it. Rows run
// over slots first..last; a flag row names the value that means "set".
struct SlotMeaning {
    int first;
    int last;
    const char* meaning;
    int setValue = 0;  // 0: not a flag
};

inline constexpr SlotMeaning kSlotMeanings[] = {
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

// Values of the progress stage.
namespace stage {
inline constexpr int FromPreviousScenario = 5;  // 5 or 6: this scenario not started
inline constexpr int FromPreviousScenarioToo = 6;
inline constexpr int InTown = 7;
inline constexpr int InFortress = 8;
inline constexpr int Finished = 9;
}  // namespace stage

// Values of the spirit's place: the area whose monster roster the spirit's
// kind number refers to; any other value means 精霊の洞窟.
namespace spiritPlace {
inline constexpr int Hideout = 3;   // 盗賊団のアジト
inline constexpr int Fortress = 4;  // ブリンダル要塞: every capture in this scenario
}  // namespace spiritPlace
