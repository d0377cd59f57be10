/*
 * Tests the monsters' turn, the end of the hero's turn, escape, and the Dice mapping from a drawn
 * value to a face. monsterTurn lets each living monster reseed and draw twice (roll, then hit) and
 * ends in TurnEnd; endTurn then returns to the prompt or, at 0 HP, enters Dead after saving
 * through the SaveCounter host. Escape draws once against the odds from escapeDie, and boss
 * formations refuse it without drawing.
 */
#include "BattleFixture.h"

#include <cmath>
#include <limits>

using namespace battle;
using namespace battle::testing;

TEST(MonsterTurn, EachMonsterReseedsRollsThenTriesToHit) {
    QueuedDice q;
    // rat 1: roll 3 (face 4 of 0..5), hit; rat 2: roll 0, evaded; rat 3: roll 5, hit.
    q.face(4, 6).face(2, 6).face(1, 6).face(1, 6).face(6, 6).face(6, 6);
    SaveData save = hero();  // 盾 40, no spirit
    Battle b = battleWith(save, 1);
    b.state().skillFlag = true;
    // Rolls 3 and 5 hit for 23 and 25, the same 20 over the roll each time; the turn also clears
    // skillFlag.
    b.monsterTurn(q.dice());
    EXPECT_EQ(q.log, "rddrddrdd");
    EXPECT_EQ(b.messages(), (MessageLines{"大ネズミの噛みつきで、23のダメージ。", "アレンは大ネズミの攻撃をかわした",
                                          "大ネズミの噛みつきで、25のダメージ。", ""}));
    EXPECT_EQ(save.vars[slot::Hp], 80 - 23 - 25);
    EXPECT_FALSE(b.state().skillFlag);
    EXPECT_EQ(b.phase(), Phase::TurnEnd);
}

// Shield 150 plus spirit defence 50 outweigh the serpent's attack of 150, so only the zero-based
// roll, 0 to 5, comes off HP.
TEST(MonsterTurn, AWellDefendedHeroTakesTheBareRoll) {
    SaveData save = hero();
    save.vars[slot::ShieldValue] = 150;
    save.vars[slot::SpiritDefence] = 50;
    for (int roll = 0; roll <= 5; ++roll) {
        QueuedDice q;
        q.face(roll + 1, 6).face(2, 6);
        Battle b = battleWith(save, 20);  // シーサーペント, attack 150
        // Set after battleWith; the strike reads HP from the record at that point.
        save.vars[slot::Hp] = 50;
        b.monsterTurn(q.dice());
        EXPECT_EQ(save.vars[slot::Hp], 50 - roll);
    }
}

TEST(MonsterTurn, OnlyTheLivingStrikeAndTheirLinesArePacked) {
    QueuedDice q;
    q.face(1, 6).face(3, 6);
    SaveData save = hero();
    Battle b = battleWith(save, 7);  // three 水トカゲ
    // With the first two dead, their draws and lines are skipped: the third lizard's line moves to
    // the top and the log shows a single rdd.
    b.state().monster(1).alive = false;
    b.state().monster(2).alive = false;
    b.monsterTurn(q.dice());
    EXPECT_EQ(b.messages()[0], "水トカゲの噛みつきで、35のダメージ。");
    EXPECT_EQ(b.messages()[1], "");
    EXPECT_EQ(q.log, "rdd");
}

TEST(MonsterTurn, EveryMonsterStrikesAndHpIsFlooredAtTheEnd) {
    QueuedDice q;
    for (int i = 0; i < 3; ++i) q.face(1, 6).face(6, 6);
    SaveData save = hero();
    // Three strikes of 70 through 盾 40 take HP 10 below zero; it is floored to 0 only once all
    // three have struck, which the filled third line shows.
    save.vars[slot::Hp] = 10;
    Battle b = battleWith(save, 16);  // three リザードマン, 70 each through 盾 40
    b.monsterTurn(q.dice());
    EXPECT_FALSE(b.messages()[2].empty());
    EXPECT_EQ(save.vars[slot::Hp], 0);

    // Subtracting from a value just above INT32_MIN would overflow 32 bits; the turn still ends at
    // 0 HP.
    save.vars[slot::Hp] = std::numeric_limits<std::int32_t>::min() + 5;  // a damaged record does not wrap
    for (int i = 0; i < 3; ++i) q.face(1, 6).face(6, 6);
    b.monsterTurn(q.dice());
    EXPECT_EQ(save.vars[slot::Hp], 0);
}

TEST(TurnEnd, BackToThePromptOrDeathWithStageSevenAndOneHp) {
    SaveData save = hero();
    SaveCounter host;
    Battle b = battleWith(save, 1);
    save.vars[slot::Hp] = 1;
    // At 1 HP the turn returns to the prompt without saving. At 0 HP it enters Dead, saves once,
    // sets the stage to InTown and record HP to 1, and leaves gold earned, MP, ethers and the
    // pending boss as they were.
    b.endTurn(host);
    EXPECT_EQ(b.messages()[0], "どうしますか？");
    EXPECT_EQ(b.phase(), Phase::Prompt);
    EXPECT_TRUE(commandsEnabled(b.phase()));
    EXPECT_EQ(host.saves, 0);
    // The panel numbers follow the record: HP 1 and MP 30 here, HP 0 and MP 3 after the death.
    EXPECT_EQ(b.heroNumbers(), (HeroNumbers{5, 1, 100, 30, 50}));

    save.vars[slot::Hp] = 0;
    save.vars[slot::EtherB] = 2;
    save.vars[slot::Mp] = 3;
    save.vars[slot::PendingBoss] = 10;
    b.state().battleGold = 50;
    b.endTurn(host);
    EXPECT_EQ(b.messages()[0], "アレンはこの世を去りました・・・");
    EXPECT_EQ(b.phase(), Phase::Dead);
    EXPECT_FALSE(commandsEnabled(b.phase()));
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(save.vars[slot::Stage], stage::InTown);
    EXPECT_EQ(save.vars[slot::Hp], 1);
    // The panel keeps the 0 HP he died with; the 1 he wakes up with is the record's.
    EXPECT_EQ(b.heroNumbers(), (HeroNumbers{5, 0, 100, 3, 50}));
    // Nothing else is paid or given back; the boss stays pending.
    EXPECT_EQ(save.vars[slot::Gold], 0);
    EXPECT_EQ(save.vars[slot::EtherB], 2);
    EXPECT_EQ(save.vars[slot::Mp], 3);
    EXPECT_EQ(save.vars[slot::PendingBoss], 10);
}

// When the death save fails, leaving marks the exit to the title with true, asking the hand-over
// to save again; stay() after that failure leaves no exit. A working host already saved at death,
// so its exit carries false.
TEST(TurnEnd, AFailedDefeatSaveIsTriedAgainBeforeTheTitle) {
    SaveData save = hero();
    SaveCounter host;
    Battle b = battleWith(save, 1);
    save.vars[slot::Hp] = 0;
    host.works = false;
    b.endTurn(host);
    EXPECT_EQ(b.phase(), Phase::Dead);
    EXPECT_EQ(host.saves, 1);
    b.leaveDefeated();
    EXPECT_EQ(b.exit(), (Exit{Place::Title, true}));  // the hand-over saves again
    b.stay();                                         // ...and failed
    EXPECT_FALSE(b.exit());

    SaveData saved = hero();
    Battle c = battleWith(saved, 1);
    saved.vars[slot::Hp] = 0;
    host.works = true;
    c.endTurn(host);
    c.leaveDefeated();
    EXPECT_EQ(c.exit(), (Exit{Place::Title, false}));  // on disk: not written again
}

TEST(Escape, OddsByAgility) {
    const struct {
        std::int64_t agility;
        int n;
    } cases[] = {{-3, 10}, {12, 10}, {19, 10}, {20, 8}, {29, 8},          {30, 6},
                 {39, 6},  {40, 4},  {49, 4},  {50, 2}, {4294967294LL, 2}};
    for (const auto& c : cases) EXPECT_EQ(escapeDie(c.agility), c.n) << c.agility;

    SaveData save = hero();
    save.vars[slot::Agility] = 45;
    save.vars[slot::SpiritAgility] = 5;  // 50: one in two
    Battle b = battleWith(save, 1);
    QueuedDice q;
    q.values = {0.49};
    b.escape(q.dice());
    EXPECT_EQ(b.messages()[0], "アレンは逃げ出した！");
    EXPECT_EQ(b.phase(), Phase::Escaped);
    q.values = {0.5};
    b.escape(q.dice());
    EXPECT_EQ(b.messages()[0], "逃げられなかった・・・");
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);
    save.vars[slot::Agility] = 12;
    save.vars[slot::SpiritAgility] = 0;  // one in ten
    q.values = {0.11};
    b.escape(q.dice());
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);
    q.values = {0.09};
    b.escape(q.dice());
    EXPECT_EQ(b.phase(), Phase::Escaped);
    // Four escapes, one draw each and no reseed.
    EXPECT_EQ(q.log, "dddd");
}

TEST(Escape, NoneFromABoss) {
    // The three boss formations offer no escape, and the command itself
    // refuses: nothing drawn, the prompt and its lines as they were.
    for (int formation = 0; formation <= 24; ++formation) {
        SaveData save = hero();
        Battle b = battleWith(save, formation);
        // Formations 22 to 24 are the bosses.
        const bool boss = formation >= 22;
        EXPECT_EQ(b.escapeOffered(), !boss) << formation;
        if (!boss) continue;
        // Brings the battle to the prompt so the refused escape can be compared with it.
        b.cancelChoice();
        const MessageLines before = b.messages();
        QueuedDice q;
        q.face(1, 10);
        b.escape(q.dice());
        EXPECT_EQ(b.phase(), Phase::Prompt) << formation;
        EXPECT_EQ(b.messages(), before) << formation;
        EXPECT_EQ(q.log, "") << formation;
    }
}

// A value v maps to face floor(v × n) + 1 clamped to 1..n: 0.1666 × 6 = 0.9996 → 1, 0.1667 × 6 =
// 1.0002 → 2, 0.95 × 19 = 18.05 → 19; 1.0, 7.5, negatives and NaN land on the end faces. zeroBased
// is the face minus 1.
TEST(Dice, FacesAndValuesOutsideTheRange) {
    const struct {
        double value;
        int n, face;
    } cases[] = {{0.0, 6, 1}, {0.1666, 6, 1}, {0.1667, 6, 2}, {0.999999, 6, 6},    {0.95, 19, 19},
                 {1.0, 6, 6}, {7.5, 10, 10},  {-0.2, 6, 1},   {std::nan(""), 6, 1}};
    for (const auto& c : cases) {
        // The second member is the reseed callback, left empty here.
        const Dice d{[v = c.value] { return v; }, nullptr};
        EXPECT_EQ(d.die(c.n), c.face) << c.value << " on " << c.n;
        EXPECT_EQ(d.zeroBased(c.n), c.face - 1) << c.value << " on " << c.n;
    }
    EXPECT_NO_THROW((Dice{[] { return 0.5; }, nullptr}.reseedNow()));  // no reseed given: nothing happens
}
