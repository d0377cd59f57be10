/*
 * Tests victory: gold and experience paid, at most one level-up per victory, the threshold table,
 * saturation at the 32-bit limit, and boss prizes with their saves and exits. Battle::victory
 * pays, draws level-up dice only when experience reaches NextLevelExperience, writes boss prizes,
 * saves through the SaveCounter host except after the last boss, and enters VictorySummary.
 * levelUp and experienceForLevel are also tested on their own.
 */
#include "BattleFixture.h"

#include <limits>

using namespace battle;
using namespace battle::testing;

namespace {
// Nine faces of 1..9 for the statistics, then four of 0..2 for the elements.
void queueLevelUp(QueuedDice& q, const std::array<int, 9>& stats, const std::array<int, 4>& elements) {
    // Statistics use a nine-face die and elements a three-face die whose entries here are
    // zero-based, hence e + 1; thirteen draws in all.
    for (int f : stats) q.face(f, 9);
    for (int e : elements) q.face(e + 1, 3);
}
}  // namespace

TEST(Victory, PaysGoldAndExperienceWithoutLevelUp) {
    QueuedDice q;
    SaveData save = hero();
    SaveCounter host;
    save.vars[slot::Gold] = 100;
    save.vars[slot::Experience] = 100;
    save.vars[slot::NextLevelExperience] = 160;
    Battle b(save);
    b.state().battleGold = 24;
    b.state().battleExp = 58;
    // 158 is still below 160, so no level-up dice are drawn.
    b.victory(q.dice(), host);
    EXPECT_EQ(b.messages(),
              (MessageLines{"モンスターは全滅した・・・", "アレンは24ゴールドを得た", "アレンは58経験値を得た", ""}));
    EXPECT_EQ(save.vars[slot::Gold], 124);
    EXPECT_EQ(save.vars[slot::Experience], 158);
    EXPECT_EQ(save.vars[slot::Level], 5);
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(b.phase(), Phase::VictorySummary);
    EXPECT_EQ(q.log, "");
    // leaveTo picks the fortress after an ordinary battle.
    EXPECT_EQ(leaveTo(save), Place::Fortress);
}

TEST(Victory, AtLevelTwentyFiveOnlyGoldIsPaid) {
    // From level 25 up experience is not added and the third line says so; gold is still paid.
    for (int level : {25, 26}) {
        QueuedDice q;
        SaveData save = hero();
        SaveCounter host;
        save.vars[slot::Level] = level;
        save.vars[slot::Experience] = 90000;
        Battle b(save);
        b.state().battleGold = 7;
        b.state().battleExp = 500;
        b.victory(q.dice(), host);
        EXPECT_EQ(b.messages()[2], "アレンはこれ以上レベルが上がらない！");
        EXPECT_EQ(b.messages()[3], "");
        EXPECT_EQ(save.vars[slot::Experience], 90000);
        EXPECT_EQ(save.vars[slot::Level], level);
        EXPECT_EQ(save.vars[slot::Gold], 7);
    }
}

TEST(Victory, OneLevelAtMostAndTheNextThresholdFromTheTable) {
    QueuedDice q;
    queueLevelUp(q, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 1});
    SaveData save = hero();
    SaveCounter host;
    save.vars[slot::Level] = 1;
    save.vars[slot::Experience] = 15;
    save.vars[slot::NextLevelExperience] = 20;
    for (int i = slot::Strength; i <= slot::Charm; ++i) save.vars[i] = 10;
    save.vars[slot::WeaponAttack] = 15;
    Battle b(save);
    b.state().battleExp = 100;
    // 115 experience passes the threshold of 20, yet the level rises only to 2. After reaching
    // level L the threshold becomes experienceForLevel(L), 20 at level 2 and 40 at level 3, so the
    // record already qualifies for the next victory.
    b.victory(q.dice(), host);
    EXPECT_EQ(b.messages()[3], "アレンはレベルが上がった！");
    EXPECT_EQ(q.log, std::string(13, 'd'));
    EXPECT_EQ(save.vars[slot::Level], 2);
    EXPECT_EQ(save.vars[slot::Experience], 115);
    EXPECT_EQ(save.vars[slot::NextLevelExperience], 20);  // already passed: the next victory levels again
    // Each statistic rose by the face given to it; the loop expects slot i to have gained i − 1.
    for (int i = slot::Strength; i <= slot::Charm; ++i) EXPECT_EQ(save.vars[i], 10 + (i - 1)) << i;
    // The element levels end at the zero-based draws 0, 1, 2 and 1.
    EXPECT_EQ(save.vars[slot::FireLevel], 0);
    EXPECT_EQ(save.vars[slot::WaterLevel], 1);
    EXPECT_EQ(save.vars[slot::WindLevel], 2);
    EXPECT_EQ(save.vars[slot::EarthLevel], 1);
    // 腕力 11, 体力 14, 魔力 15, 洞察力 16, 精神力 17, 集中力 18, 敏捷値 13.
    EXPECT_EQ(save.vars[slot::SwordValue], 37);   // 15 + 11 + 34/3 = 37.33
    EXPECT_EQ(save.vars[slot::ShieldValue], 24);  // 7 + 5.5 + 11.33 = 23.83
    EXPECT_EQ(save.vars[slot::PunchValue], 22);   // 11 + 11.33
    EXPECT_EQ(save.vars[slot::KickValue], 24);    // 13 + 11.33
    EXPECT_EQ(save.vars[slot::MaxHp], 17 + 28);
    EXPECT_EQ(save.vars[slot::MaxMp], 18 + 30);
    // HP and MP are refilled to the new maxima.
    EXPECT_EQ(save.vars[slot::Hp], 45);
    EXPECT_EQ(save.vars[slot::Mp], 48);

    // The next small victory levels up again, to level 3 with its own threshold.
    queueLevelUp(q, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0});
    b.state().battleExp = 1;
    b.victory(q.dice(), host);
    EXPECT_EQ(save.vars[slot::Level], 3);
    EXPECT_EQ(save.vars[slot::NextLevelExperience], 40);
}

// Statistics are set one below the target because the all-1 faces add 1 to each. Ties go to the
// even neighbour: 32.5 → 32, 26.5 → 26, 27.5 → 28.
TEST(LevelUp, CombatValuesRoundHalvesToEven) {
    const struct {
        int weapon, strength, vitality, insight, concentration;
        int sword, shield;
    } cases[] = {
        // 15 + 30 + 11/3 + 10/3 = 52 exactly; 21/2 + 30/2 + 11/3 + 10/3 = 32.5 -> 32.
        {15, 30, 21, 10, 11, 52, 32},
        // 10.5 + 15 + 1 = 26.5 -> 26.
        {0, 30, 21, 0, 3, 31, 26},
        // 11.5 + 15 + 1 = 27.5 -> 28.
        {0, 30, 23, 0, 3, 31, 28},
    };
    for (const auto& c : cases) {
        QueuedDice q;
        queueLevelUp(q, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0});
        SaveData save = hero();
        // Values before the level-up's +1 to each statistic.
        save.vars[slot::WeaponAttack] = c.weapon;
        save.vars[slot::Strength] = c.strength - 1;
        save.vars[slot::Vitality] = c.vitality - 1;
        save.vars[slot::Insight] = c.insight - 1;
        save.vars[slot::Concentration] = c.concentration - 1;
        levelUp(save, q.dice());
        EXPECT_EQ(save.vars[slot::SwordValue], c.sword) << c.strength << "/" << c.vitality;
        EXPECT_EQ(save.vars[slot::ShieldValue], c.shield) << c.strength << "/" << c.vitality;
    }
}

// experienceForLevel covers levels 2 to 25 and gives 0 outside them; levelUp keeps the old
// threshold when the new level has none, so level 30 keeps 123.
TEST(LevelUp, ThresholdTable) {
    const std::array<std::int32_t, 24> needed = {20,    40,    100,   160,   250,   400,   620,   850,
                                                 1200,  1700,  2500,  3500,  5000,  7000,  10000, 13500,
                                                 18000, 23000, 30000, 37000, 44000, 55000, 65000, 80000};
    for (int level = 2; level <= 25; ++level) EXPECT_EQ(experienceForLevel(level), needed[level - 2]) << level;
    EXPECT_EQ(experienceForLevel(1), 0);
    EXPECT_EQ(experienceForLevel(26), 0);

    QueuedDice q;
    queueLevelUp(q, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0});
    SaveData save = hero();
    save.vars[slot::Level] = 30;  // outside the table: threshold kept
    save.vars[slot::NextLevelExperience] = 123;
    levelUp(save, q.dice());
    EXPECT_EQ(save.vars[slot::NextLevelExperience], 123);
}

// Every sum saturates at INT32_MAX rather than wrapping: gold, experience, statistics plus 9,
// elements plus 2, and the derived combat values, maxima and refilled HP and MP. The level still
// rises by one, to 6.
TEST(Victory, ARecordNearTheLimitsStopsThere) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    QueuedDice q;
    queueLevelUp(q, {9, 9, 9, 9, 9, 9, 9, 9, 9}, {2, 2, 2, 2});
    SaveData save = hero();
    SaveCounter host;
    save.vars[slot::Gold] = max - 10;
    save.vars[slot::Experience] = max - 5;
    save.vars[slot::NextLevelExperience] = max;
    for (int i = slot::Strength; i <= slot::Charm; ++i) save.vars[i] = max - 3;
    for (int i = slot::FireLevel; i <= slot::EarthLevel; ++i) save.vars[i] = max - 1;
    save.vars[slot::WeaponAttack] = max;
    Battle b(save);
    b.state().battleGold = 500;
    b.state().battleExp = 700;
    b.victory(q.dice(), host);
    EXPECT_EQ(save.vars[slot::Gold], max);
    EXPECT_EQ(save.vars[slot::Experience], max);
    EXPECT_EQ(save.vars[slot::Level], 6);
    for (int i = slot::Strength; i <= slot::Charm; ++i) EXPECT_EQ(save.vars[i], max) << i;
    for (int i = slot::FireLevel; i <= slot::EarthLevel; ++i) EXPECT_EQ(save.vars[i], max) << i;
    for (int i : {slot::SwordValue, slot::ShieldValue, slot::PunchValue, slot::KickValue, slot::MaxHp, slot::MaxMp,
                  slot::Hp, slot::Mp})
        EXPECT_EQ(save.vars[i], max) << i;
}

// Bosses 9 and 10 put their prize message first and write their slot; boss 11 sets the stage to
// Finished and leaves the save to the hand-over to the ending. Each clears PendingBoss. A
// threshold of 100000 keeps 800 experience from drawing level-up dice.
TEST(Victory, BossPrizes) {
    const struct {
        int boss;
        int prizeSlot, prizeValue;
        std::string firstLine;
        Phase next;
    } cases[] = {
        {9, slot::BossFloor1Beaten, 10, "大蛇のうろこを手に入れた！", Phase::VictorySummary},
        {10, slot::BossFloor3Beaten, 37, "換金所の鍵を手に入れた！", Phase::VictorySummary},
        {11, slot::Stage, stage::Finished, "モンスターは全滅した・・・", Phase::VictorySummary},
    };
    for (const auto& c : cases) {
        QueuedDice q;
        SaveData save = hero();
        SaveCounter host;
        save.vars[slot::PendingBoss] = c.boss;
        save.vars[slot::NextLevelExperience] = 100000;
        Battle b(save);
        b.state().battleExp = 800;
        b.victory(q.dice(), host);
        EXPECT_EQ(b.messages()[0], c.firstLine);
        EXPECT_EQ(b.messages()[2], "アレンは800経験値を得た");
        EXPECT_EQ(save.vars[c.prizeSlot], c.prizeValue);
        EXPECT_EQ(save.vars[slot::PendingBoss], 0);
        EXPECT_EQ(save.vars[slot::Experience], 800);
        EXPECT_EQ(b.phase(), c.next);
        // The last boss's save is the hand-over's to the ending.
        EXPECT_EQ(host.saves, c.boss == 11 ? 0 : 1);
        EXPECT_EQ(b.exit(), c.boss == 11 ? NextExit{Exit{Place::Ending}} : NextExit{});
        EXPECT_EQ(leaveTo(save), c.boss == 11 ? Place::Ending : Place::Fortress);
    }
}

// With a failing host the battle still exits to the ending without saving itself; stay() keeps
// VictorySummary, and leaveBattle asks for the same exit again.
TEST(Victory, TheEndingWaitsForTheRecordOnDisk) {
    QueuedDice q;
    SaveData save = hero();
    SaveCounter host;
    host.works = false;
    save.vars[slot::PendingBoss] = 11;
    Battle b(save);
    b.victory(q.dice(), host);
    EXPECT_EQ(b.exit(), Exit{Place::Ending});
    b.stay();                                     // the hand-over's save failed
    EXPECT_EQ(b.phase(), Phase::VictorySummary);  // 戦闘終了ボタン2 tries again
    b.leaveBattle();
    EXPECT_EQ(b.exit(), Exit{Place::Ending});
    EXPECT_EQ(host.saves, 0);
}
