#pragma once
// Every slot of the save record, named once. The index is the line of
// kv_data (0-based) that carries the value; other scenarios of the series
// read and write the same indices.
namespace slot {

inline constexpr int SlotCount = 101;

inline constexpr int Portrait = 0;       // 1..9 picks a portrait
inline constexpr int Gender = 1;         // 0 male, 1 female
inline constexpr int Strength = 2;       // 腕力
inline constexpr int Intelligence = 3;   // 知力
inline constexpr int Agility = 4;        // 敏捷値
inline constexpr int Vitality = 5;       // 体力
inline constexpr int MagicPower = 6;     // 魔力
inline constexpr int Insight = 7;        // 洞察力
inline constexpr int Mind = 8;           // 精神力
inline constexpr int Concentration = 9;  // 集中力
inline constexpr int Charm = 10;         // 魅力
inline constexpr int Level = 11;
inline constexpr int Experience = 12;
inline constexpr int NextLevelExperience = 13;
inline constexpr int SwordValue = 14;    // 剣
inline constexpr int ShieldValue = 15;   // 盾
inline constexpr int PunchValue = 16;    // パンチ
inline constexpr int KickValue = 17;     // キック
inline constexpr int FireLevel = 18;     // 火
inline constexpr int WaterLevel = 19;    // 水
inline constexpr int WindLevel = 20;     // 風
inline constexpr int EarthLevel = 21;    // 土
inline constexpr int WeaponAttack = 22;  // 武器攻撃力
inline constexpr int Gold = 23;
inline constexpr int Hp = 24;
inline constexpr int MaxHp = 25;
inline constexpr int Mp = 26;
inline constexpr int MaxMp = 27;
inline constexpr int WeaponWordFirst = 28;  // 28..32: the five weapon-name words
inline constexpr int WeaponWordLast = 32;
inline constexpr int Floor = 33;  // fortress floor, also the encounter group
inline constexpr int Stage = 34;  // progress stage
inline constexpr int PosX = 35;
inline constexpr int PosY = 36;     // Y + 24 * (floor - 1)
inline constexpr int PotionA = 37;  // 薬A
inline constexpr int PotionB = 38;  // 薬B
inline constexpr int PotionC = 39;  // 薬C
inline constexpr int EtherA = 40;   // 魔法薬A
inline constexpr int EtherB = 41;   // 魔法薬B
inline constexpr int EtherC = 42;   // 魔法薬C
inline constexpr int SpiritKind = 43;
inline constexpr int SpiritAttack = 44;
inline constexpr int SpiritDefence = 45;
inline constexpr int SpiritAgility = 46;
inline constexpr int SpiritMind = 47;
inline constexpr int SpiritCharm = 48;
inline constexpr int SpiritPlace = 49;
inline constexpr int OldEventItem1 = 50;  // 50..53: event items of earlier scenarios
inline constexpr int OldEventItem2 = 51;
inline constexpr int OldEventItem3 = 52;
inline constexpr int OldEventItem4 = 53;
inline constexpr int PendingBoss = 54;  // 0 none, 9/10/11 a boss fight about to start
inline constexpr int SkillFirst = 55;   // 55..71: the seventeen learned skills
inline constexpr int SkillLast = 71;
inline constexpr int DimensionGravity = 72;
inline constexpr int BossFloor1Beaten = 73;
inline constexpr int SwordsmanMedal = 74;
inline constexpr int BossFloor3Beaten = 75;
inline constexpr int FlameMagatama = 76;
inline constexpr int FortressKey = 77;
inline constexpr int UnusedFirst = 78;  // 78..100: carried through for other scenarios
inline constexpr int UnusedLast = 100;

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
