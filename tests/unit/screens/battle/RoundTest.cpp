// A whole fight through the rules, checking that every draw and reseed
// happens where a reader of the rules expects it.
#include "BattleFixture.h"
#include "screens/battle/Skills.h"

using namespace battle;
using namespace battle::testing;

// The queued rolls are consumed in order by each call. At the end the log must equal the expected
// sequence and the queue must be empty, so an extra or missing draw anywhere fails the test.
TEST(WholeBattle, FromTheAppearanceToTheVictory) {
    QueuedDice q;
    SaveData save = hero();  // HP 80, 盾 40
    save.vars[slot::SwordValue] = 60;
    save.vars[slot::MagicPower] = 40;
    save.vars[slot::FireLevel] = 10;
    save.vars[slot::Mp] = 60;
    save.vars[slot::Gold] = 1;
    save.vars[slot::NextLevelExperience] = 1000;
    // The Battle writes into this save as the fight goes, which is why HP, gold and experience are
    // read back from it.
    Battle b(save);
    SaveCounter host;

    q.face(4, 10);  // group 1, r 4: three 大ネズミ
    b.open(q.dice());
    EXPECT_EQ(b.messages()[3], "どうしますか？");

    b.plainAttack();
    EXPECT_EQ(b.phase(), Phase::TargetChoice);
    q.face(6, 6);  // 6 + 60 - 60
    b.attackOne(2, q.dice());
    EXPECT_EQ(b.state().monster(2).hp, 44);
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);

    // The log shows a reseed and then two draws for each rat, even for a rat that misses. HP falls
    // from 80 to 80 - 22 - 25 = 33.
    q.face(1, 6).face(1, 6);  // first rat: evaded
    q.face(3, 6).face(4, 6);  // second: 60 + 2 - 40
    q.face(6, 6).face(2, 6);  // third: 60 + 5 - 40
    b.monsterTurn(q.dice());
    EXPECT_EQ(b.messages()[0], "アレンは大ネズミの攻撃をかわした");
    EXPECT_EQ(b.messages()[1], "大ネズミの噛みつきで、22のダメージ。");
    EXPECT_EQ(b.messages()[2], "大ネズミの噛みつきで、25のダメージ。");
    EXPECT_EQ(save.vars[slot::Hp], 33);
    // Ending the turn gets the host that can save and returns to the command prompt.
    b.endTurn(host);
    EXPECT_EQ(b.phase(), Phase::Prompt);

    using namespace battle::drop;
    // Three fire icons are dropped on slots in any order, and only the third drop returns true.
    b.dropOn(3, Fire);
    b.dropOn(1, Fire);
    EXPECT_TRUE(b.dropOn(2, Fire));
    // Activating the skill announces it and moves to the all-target attack phase.
    b.activateSkill();
    EXPECT_EQ(b.messages()[0], "アレンは、フレイムバーストを会得した。");
    EXPECT_EQ(b.phase(), Phase::AllAttack);
    EXPECT_EQ(save.vars[68], 26);

    q.face(5, 6).face(5, 6).face(5, 6);  // 5 + 40 + 20 each
    b.attackAll(q.dice());
    EXPECT_EQ(b.messages()[1], "大ネズミに、65ダメージ！");
    EXPECT_EQ(b.phase(), Phase::VictoryPending);

    // Victory pays the summed gold and exp into the save and draws no roll: the gold goes from 1
    // to 16.
    b.victory(q.dice(), host);
    EXPECT_EQ(b.messages()[1], "アレンは15ゴールドを得た");
    EXPECT_EQ(b.messages()[2], "アレンは75経験値を得た");
    EXPECT_EQ(save.vars[slot::Gold], 16);
    EXPECT_EQ(save.vars[slot::Experience], 75);
    EXPECT_EQ(q.log,
              "rd"
              "d"
              "rddrddrdd"
              "ddd");
    EXPECT_TRUE(q.values.empty());
    EXPECT_FALSE(q.ranDry);
}
