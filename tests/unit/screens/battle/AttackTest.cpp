/*
 * Tests how a hero's attack turns into damage. singleDamage is checked alone for the physical,
 * element-opposed and hard-monster rules. attackOne and attackAll are then run on a full Battle to
 * check the messages, the monster HP, the rewards, the phase after the attack and which skill
 * fields are cleared. Every roll comes from QueuedDice, so each damage figure can be traced by
 * hand, and the dice log shows that neither attack reseeds.
 */
#include "BattleFixture.h"
#include "rules/Roster.h"

#include <limits>

using namespace battle;
using namespace battle::testing;

namespace {
// Builds a monster of any kind without a formation that holds it. Formation 0's slot 2 supplies
// the shape, and only kind, name, element, defence and hp are copied from the roster row. Attack,
// exp, gold and the other fields keep formation 0's values, so this slot is only fit for damage
// tests.
MonsterSlot monsterOf(int kind) {
    BattleState b;
    placeFormation(b, 0);  // only to build a slot; the kind is set below
    MonsterSlot m = b.monster(2);
    const roster::MonsterKind& row = roster::monsterKind(kind);
    m.kind = kind;
    m.name = row.name;
    m.element = row.element;
    m.defence = row.defence;
    m.hp = row.hp;
    return m;
}
}  // namespace

// Each row fixes the sword, the spirit attack, the element, the skill power and the roll. The
// plain rat rows trace as roll + sword + spirit minus a defence of 60: 4 + 70 + 5 - 60 = 19, and 5
// + 56 - 60 = 1 is kept. 5 + 55 - 60 = 0 is raised to 1. Against the hard kind 4, a roll of 1 or 2
// still gives 0.
TEST(SingleDamage, PhysicalElementAndHardRules) {
    const struct {
        const char* what;
        int kind;
        const char* element;
        int power, sword, spirit, roll;
        std::int64_t damage;
    } cases[] = {
        {"plain vs 硬 200: Int(1/3)", 4, "", 0, 20, 0, 1, 0},
        {"plain vs 硬 200: Int(2/3)", 4, "", 0, 20, 0, 2, 0},
        {"plain vs 硬 200: Int(3/3)", 4, "", 0, 20, 0, 3, 1},
        {"plain vs 硬 200: Int(5/3)", 4, "", 0, 20, 0, 5, 1},
        {"plain vs 硬 200: Int(6/3)", 4, "", 0, 20, 0, 6, 2},
        {"plain vs rat", 1, "", 0, 70, 5, 4, 19},
        {"exactly 1 is kept", 1, "", 0, 56, 0, 5, 1},
        {"exactly 0 falls to the floor", 1, "", 0, 55, 0, 5, 1},
        {"体 power 10 vs 硬 300", 5, "体", 10, 999, 7, 3, 30},
        {"体 vs 硬 ignores the sword", 5, "体", 10, 0, 0, 6, 26},
        {"風 vs 土 doubles the power", 1, "風", 10, 500, 9, 2, 22},
        {"風 vs 風 is physical", 2, "風", 10, 60, 0, 2, 12},
        {"火 vs 水", 3, "火", 12, 0, 0, 1, 25},
        {"土 vs 風", 2, "土", 12, 0, 0, 1, 25},
        {"水 vs 土 is physical", 1, "水", 12, 0, 0, 1, 0},
        {"無 is never opposed", 3, "無", 12, 60, 0, 1, 13},
        {"体 vs a soft monster is physical", 1, "体", 10, 60, 0, 6, 16},
        {"opposed but weak falls to the floor", 1, "風", -5, 0, 0, 6, 2},
    };
    // Each row starts from a fresh hero, so the sword and spirit values of one row never carry
    // into the next.
    for (const auto& c : cases) {
        SaveData save = hero();
        save.vars[slot::SwordValue] = c.sword;
        save.vars[slot::SpiritAttack] = c.spirit;
        EXPECT_EQ(singleDamage(monsterOf(c.kind), c.element, c.power, save, c.roll), c.damage) << c.what;
    }
}

// A roll of 1 against defence 200 does 0 damage, the HP stays at 60, and the turn still passes to
// the monsters. The second attack adds the whole overbreak gauge to the hit and then clears the
// gauge along with every skill field. Exactly one draw is made per attack and no reseed.
TEST(SingleAttack, ShowsDamageSpendsOverbreakAndClearsTheSkill) {
    QueuedDice q;
    q.face(1, 6);
    SaveData save = hero();
    Battle b = battleWith(save, 0);  // 壺に隠れたタコ, defence 200
    b.attackOne(2, q.dice());
    EXPECT_EQ(b.messages(),
              (MessageLines{"アレンは壺に隠れたタコに攻撃！", "壺に隠れたタコに0ダメージを与えた", "", ""}));
    EXPECT_EQ(b.state().monster(2).hp, 60);
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);

    q.face(4, 6);
    b.state().overbreak = 30;
    b.state().skillPower = 8;
    b.state().skillFlag = true;
    b.state().attackElement = "無";
    b.state().skillAttackShown = true;
    b.attackOne(2, q.dice());
    EXPECT_EQ(b.messages()[1], "壺に隠れたタコに31ダメージを与えた");  // Int(4/3) + 30
    EXPECT_EQ(b.state().monster(2).hp, 29);
    EXPECT_EQ(b.state().overbreak, 0);
    EXPECT_TRUE(b.overbreakChanged());
    EXPECT_EQ(b.state().skillPower, 0);
    EXPECT_FALSE(b.state().skillFlag);
    EXPECT_TRUE(b.state().attackElement.empty());
    EXPECT_FALSE(b.state().skillAttackShown);
    EXPECT_EQ(q.log, "dd");
}

// Formation 8 holds two 湧き出た亡者 (58 exp, 24 gold) around a とり憑く霊魂. Rewards are summed into
// battleExp and battleGold as each monster dies. When the killing blow ends the battle, the
// overbreak set before it is neither spent nor marked changed.
TEST(SingleAttack, KillsCollectRewardsAndTheLastKillKeepsTheGauge) {
    QueuedDice q;
    SaveData save = hero();
    save.vars[slot::SwordValue] = 500;
    Battle b = battleWith(save, 8);
    q.face(6, 6);
    b.attackOne(3, q.dice());
    EXPECT_EQ(b.messages()[2], "湧き出た亡者は死んだ・・・");
    EXPECT_FALSE(b.state().monster(3).alive);
    EXPECT_EQ(b.state().battleGold, 24);
    EXPECT_EQ(b.state().battleExp, 58);
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);

    q.face(1, 6).face(1, 6);
    b.attackOne(1, q.dice());
    b.state().overbreak = 12;
    b.attackOne(2, q.dice());
    EXPECT_EQ(b.phase(), Phase::VictoryPending);
    EXPECT_EQ(b.state().overbreak, 12);
    EXPECT_FALSE(b.overbreakChanged());
    EXPECT_EQ(b.state().battleExp, 58 + 58 + 86);
    EXPECT_EQ(b.state().battleGold, 24 + 24 + 50);

    // A dead or empty slot is no target: the choice stays, nothing is drawn.
    const std::string before = q.log;
    // Slot 2 was killed above, so this call only returns to the target prompt and draws no roll.
    b.attackOne(2, q.dice());
    EXPECT_EQ(b.phase(), Phase::TargetChoice);
    EXPECT_EQ(b.messages()[0], "攻撃対象を選択してください");
    EXPECT_EQ(q.log, before);
}

// The message shows the damage clamped at the largest 32-bit value. HP stops at -32768, and that
// hit alone wins the battle.
TEST(SingleAttack, HugeNumbersStopAtTheLimits) {
    QueuedDice q;
    q.face(6, 6);
    SaveData save = hero();
    save.vars[slot::SwordValue] = std::numeric_limits<std::int32_t>::max();
    save.vars[slot::SpiritAttack] = std::numeric_limits<std::int32_t>::max();
    Battle b = battleWith(save, 0);
    b.state().overbreak = 32767;
    b.attackOne(2, q.dice());
    EXPECT_EQ(b.messages()[1], "壺に隠れたタコに2147483647ダメージを与えた");
    EXPECT_EQ(b.state().monster(2).hp, -32768);
    EXPECT_EQ(b.phase(), Phase::VictoryPending);
}

// One roll is drawn per living monster in slot order. The traced damage is roll + magic power +
// skill power, with no defence subtracted: 4 + 30 + 12 = 46 and 2 + 30 + 12 = 44. Fire against the
// water fish multiplies its 1 + 30 + 12 = 43.
TEST(AllTargetAttack, MagicDamageOpposedAndPackedLines) {
    QueuedDice q;
    q.face(4, 6).face(1, 6).face(2, 6);
    SaveData save = hero();
    save.vars[slot::MagicPower] = 30;
    Battle b = battleWith(save, 4);  // 空飛ぶ蛙 (風, 65), 空飛ぶ魚 (水, 60), 空飛ぶ蛙
    b.state().skillPower = 12;
    b.state().attackElement = "火";
    b.state().skillFlag = true;
    b.state().monster(1).hp = 10;  // dies first, still keeps its line
    b.attackAll(q.dice());
    EXPECT_EQ(b.messages(),
              (MessageLines{"空飛ぶ蛙に、46ダメージ！", "空飛ぶ魚に、107ダメージ！", "空飛ぶ蛙に、44ダメージ！", ""}));
    EXPECT_EQ(q.log, "ddd");
    EXPECT_FALSE(b.state().monster(1).alive);
    EXPECT_FALSE(b.state().monster(2).alive);  // Int(43 * 2.5) = 107
    EXPECT_TRUE(b.state().monster(3).alive);
    // killedThisAttack marks the slots that died in this one attack, and the exp of both kills is
    // added: 28 + 38.
    EXPECT_EQ(b.state().killedThisAttack, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(b.state().battleExp, 28 + 38);
    EXPECT_EQ(b.state().skillPower, 0);
    EXPECT_FALSE(b.state().skillFlag);
    EXPECT_TRUE(b.state().attackElement.empty());
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);

    // The one survivor in slot 3 now writes the first line; the gauge is untouched.
    q.face(4, 6);
    b.state().overbreak = 9;
    // The skill power was cleared by the first attack, so the second hit is 4 + 30 = 34. An
    // all-target attack leaves the overbreak gauge as it is.
    b.attackAll(q.dice());
    EXPECT_EQ(b.messages()[0], "空飛ぶ蛙に、34ダメージ！");
    EXPECT_EQ(b.phase(), Phase::VictoryPending);
    EXPECT_EQ(b.state().overbreak, 9);
}

// Only slot 1's larger HP is checked here. Its hit is (4 + 30 + 12) * 2.5 = 115, taking 500 down
// to 385.
TEST(AllTargetAttack, TheExampleOfTheFireballAgainstAFish) {
    QueuedDice q;
    q.face(4, 6).face(4, 6);
    SaveData save = hero();
    save.vars[slot::MagicPower] = 30;
    Battle b = battleWith(save, 3);  // two 空飛ぶ魚
    b.state().skillPower = 12;
    b.state().attackElement = "火";
    b.state().monster(1).hp = 500;
    b.attackAll(q.dice());
    EXPECT_EQ(b.messages()[0], "空飛ぶ魚に、115ダメージ！");
    EXPECT_EQ(b.state().monster(1).hp, 385);
}
