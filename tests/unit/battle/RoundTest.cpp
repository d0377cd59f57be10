// A whole fight through the rules, checking that every draw and reseed
// happens where a reader of the rules expects it.
#include "screens/battle/Skills.h"
#include "tests/unit/battle/BattleFixture.h"

using namespace battle;
using namespace battle::testing;

// One die face is consumed per roll, and the comment beside each face call gives the sum the rules
// are expected to make from it.
TEST(WholeBattle, FromTheAppearanceToTheVictory) {
    QueuedDice q;
    SaveData save = hero();  // HP 80, 盾 40
    save.vars[slot::SwordValue] = 60;
    save.vars[slot::MagicPower] = 40;
    save.vars[slot::FireLevel] = 10;
    save.vars[slot::Mp] = 60;
    save.vars[slot::Gold] = 1;
    save.vars[slot::NextLevelExperience] = 1000;
    BattleState b;

    q.face(4, 10);  // group 1, r 4: three 大ネズミ
    Outcome o = openBattle(b, save, q.dice());
    EXPECT_EQ(o.lines[3], "どうしますか？");

    EXPECT_EQ(plainAttack(b).next, Phase::TargetChoice);
    q.face(6, 6);  // 6 + 60 - 60
    o = attackOne(b, save, 2, q.dice());
    // Six damage from 6 + 60 - 60 leaves the rat in slot 2 at 44, so it began at 50.
    EXPECT_EQ(b.monster(2).hp, 44);
    EXPECT_EQ(o.next, Phase::MonsterTurn);

    q.face(1, 6).face(1, 6);  // first rat: evaded
    q.face(3, 6).face(4, 6);  // second: 60 + 2 - 40
    q.face(6, 6).face(2, 6);  // third: 60 + 5 - 40
    o = monsterTurn(b, save, q.dice());
    EXPECT_EQ(o.lines[0], "アレンは大ネズミの攻撃をかわした");
    EXPECT_EQ(o.lines[1], "大ネズミの噛みつきで、22のダメージ。");
    EXPECT_EQ(o.lines[2], "大ネズミの噛みつきで、25のダメージ。");
    // The two hits of 22 and 25 take the hero's 80 HP down to 33.
    EXPECT_EQ(save.vars[slot::Hp], 33);
    EXPECT_EQ(endTurn(b, save).next, Phase::Prompt);

    using namespace battle::drop;
    dropOn(b, 3, Fire);
    dropOn(b, 1, Fire);
    // Only the third drop's result is checked; after it, activateSkill can teach フレイムバースト.
    EXPECT_TRUE(dropOn(b, 2, Fire));
    o = activateSkill(b, save);
    EXPECT_EQ(o.lines[0], "アレンは、フレイムバーストを会得した。");
    EXPECT_EQ(o.next, Phase::AllAttack);
    EXPECT_EQ(save.vars[68], 26);

    q.face(5, 6).face(5, 6).face(5, 6);  // 5 + 40 + 20 each
    o = attackAll(b, save, q.dice());
    EXPECT_EQ(o.lines[1], "大ネズミに、65ダメージ！");
    // 65 per rat is more than any rat has left, so all three fall and the battle moves on to its
    // victory.
    EXPECT_EQ(o.next, Phase::VictoryPending);

    o = victory(b, save, q.dice());
    EXPECT_EQ(o.lines[1], "アレンは15ゴールドを得た");
    EXPECT_EQ(o.lines[2], "アレンは75経験値を得た");
    EXPECT_EQ(save.vars[slot::Gold], 16);
    EXPECT_EQ(save.vars[slot::Experience], 75);
    // Victory draws no die, so the log ends with attackAll's three draws. There is one d for each
    // queued face, and an r before the opening draw and before each rat's pair.
    EXPECT_EQ(q.log,
              "rd"
              "d"
              "rddrddrdd"
              "ddd");
    // Together these show that every queued face was used and none was asked for past the end.
    EXPECT_TRUE(q.values.empty());
    EXPECT_FALSE(q.ranDry);
}
