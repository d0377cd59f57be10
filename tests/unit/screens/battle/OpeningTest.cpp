/*
 * Checks how a battle opens and how its slots are filled. open() must reseed first and then draw
 * one roll of a 10-sided die. The formation it picks depends on the floor and the roll, and a
 * pending boss takes the place of the drawn group. The messages name each monster that appears and
 * end with the command prompt.
 */
#include "BattleFixture.h"

using namespace battle;
using namespace battle::testing;

// Each row gives the floor, the pending boss, the roll and the expected formation. A nonzero
// PendingBoss (11) yields formation 24 whatever the roll.
TEST(BattleOpening, ReseedsThenDrawsTheFormationAndAnnouncesTheMonsters) {
    const struct {
        int floor, boss, face;
        int formation;
        MessageLines lines;
    } cases[] = {
        {1, 0, 1, 0, {"壺に隠れたタコが現れた", "どうしますか？", "", ""}},
        {6, 0, 10, 21, {"ブルードラゴンが現れた", "どうしますか？", "", ""}},
        {1, 0, 7, 2, {"空飛ぶ蛙が現れた", "空飛ぶ蛙が現れた", "どうしますか？", ""}},
        {2, 0, 7, 8, {"湧き出た亡者が現れた", "とり憑く霊魂が現れた", "湧き出た亡者が現れた", "どうしますか？"}},
        {0, 0, 5, 0, {"壺に隠れたタコが現れた", "どうしますか？", "", ""}},
        {1, 11, 4, 24, {"魔水の王が現れた", "どうしますか？", "", ""}},
    };
    for (const auto& c : cases) {
        QueuedDice q;
        q.face(c.face, 10);
        SaveData save = hero();
        save.vars[slot::Floor] = c.floor;
        save.vars[slot::PendingBoss] = c.boss;
        Battle b(save);
        // The stale gauge value shows that open() resets the overbreak.
        b.state().overbreak = 99;  // left from nothing: a new battle starts clean
        b.open(q.dice());
        EXPECT_EQ(q.log, "rd");
        EXPECT_EQ(b.state().formation, c.formation) << c.floor << "/" << c.face;
        EXPECT_EQ(b.messages(), c.lines);
        EXPECT_EQ(b.phase(), Phase::Prompt);
        EXPECT_EQ(b.state().overbreak, 0);
    }
}

// battleWith(int) fills each slot with a copy of its kind's roster row. Formation 13 leaves slot 2
// empty, so that slot is not alive.
TEST(BattleOpening, SlotsAreFilledFromTheTable) {
    BattleState b = battleWith(8);
    EXPECT_TRUE(b.monster(1).alive && b.monster(2).alive && b.monster(3).alive);
    const MonsterSlot& ghost = b.monster(3);
    EXPECT_EQ(ghost.kind, 6);
    EXPECT_EQ(ghost.name, "湧き出た亡者");
    EXPECT_EQ(ghost.attackName, "霊弾");
    EXPECT_EQ(ghost.element, "水");
    EXPECT_EQ(ghost.attack, 75);
    EXPECT_EQ(ghost.defence, 75);
    EXPECT_EQ(ghost.hp, 75);
    EXPECT_EQ(ghost.persuade, 40);
    EXPECT_EQ(ghost.exp, 58);
    EXPECT_EQ(ghost.gold, 24);
    b = battleWith(13);
    EXPECT_FALSE(b.monster(2).alive);
    EXPECT_EQ(b.monster(3).name, "魔水に生まれた悪霊");
}
