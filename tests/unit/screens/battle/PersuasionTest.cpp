/*
 * Checks persuasion. One roll of a 19-sided die combines with the hero's charm and the spirit's
 * charm into a score. That score decides between a capture and a failure, unless the kind can
 * never be persuaded. A capture overwrites the hero's stored spirit with the captured kind, and
 * afterCapture then sends play either to the monsters' turn or to victory.
 */
#include "BattleFixture.h"

using namespace battle;
using namespace battle::testing;

// For both kinds that can be persuaded, a score of 11 captures and 10 does not. The rows cover a
// change of one point of spirit charm and a change of one face. Charm values near 2,000,000,000
// cap the score at 32767, yet an unpersuadable kind still refuses.
TEST(Persuasion, ScoreDecidesAgainstTheKindsValue) {
    const struct {
        int formation, slot, charm, spiritCharm, face;
        int score;
        bool captured;
        std::string line;
    } cases[] = {
        {1, 1, 99, 99, 19, 217, false, "大ネズミは説得できません！"},
        {8, 1, 30, 0, 19, 9, false, "湧き出た亡者は説得されなかった・・・"},
        {8, 3, 30, 20, 1, 11, true, "アレンは今までの精神体を解放し、"},
        {8, 3, 30, 19, 1, 10, false, "湧き出た亡者は説得されなかった・・・"},
        {16, 2, 92, 0, 19, 11, true, "アレンは今までの精神体を解放し、"},
        {16, 2, 92, 0, 18, 10, false, "リザードマンは説得されなかった・・・"},
        {8, 2, 2000000000, 2000000000, 1, 32767, false, "とり憑く霊魂は説得できません！"},
    };
    for (const auto& c : cases) {
        QueuedDice q;
        q.face(c.face, 19);
        SaveData save = hero();
        save.vars[slot::Charm] = c.charm;
        save.vars[slot::SpiritCharm] = c.spiritCharm;
        Battle b = battleWith(save, c.formation);
        b.persuade(c.slot, q.dice());
        // The roll is drawn before the kind is checked, so the dice stay in step whichever outcome
        // follows.
        EXPECT_EQ(q.log, "d") << "a roll is drawn even for a kind that cannot be persuaded";
        EXPECT_EQ(b.state().persuadeScore, c.score) << c.formation << "/" << c.face;
        EXPECT_EQ(b.messages()[0], c.line) << c.formation << "/" << c.face;
        EXPECT_EQ(b.phase(), c.captured ? Phase::Captured : Phase::MonsterTurn);
        EXPECT_EQ(b.state().monster(c.slot).alive, !c.captured);
    }
}

// Every slot from SpiritKind to SpiritPlace was 77 before, and each one is replaced by the new
// kind's value: 10, 10, 5, 5, 0, 10 and 4. A captured monster adds no exp or gold.
TEST(Persuasion, ACaptureReplacesTheWholeSpirit) {
    QueuedDice q;
    q.face(19, 19);
    SaveData save = hero();
    save.vars[slot::Charm] = 100;
    for (int i = slot::SpiritKind; i <= slot::SpiritPlace; ++i) save.vars[i] = 77;  // a spirit raised at the temple
    Battle b = battleWith(save, 11);                                                // two ペンギンちゃん
    b.persuade(3, q.dice());
    EXPECT_EQ(b.messages(),
              (MessageLines{"アレンは今までの精神体を解放し、", "ペンギンちゃんの精神体をとりこんだ", "", ""}));
    EXPECT_EQ(save.vars[slot::SpiritKind], 10);
    EXPECT_EQ(save.vars[slot::SpiritAttack], 10);
    EXPECT_EQ(save.vars[slot::SpiritDefence], 5);
    EXPECT_EQ(save.vars[slot::SpiritAgility], 5);
    EXPECT_EQ(save.vars[slot::SpiritMind], 0);
    EXPECT_EQ(save.vars[slot::SpiritCharm], 10);
    EXPECT_EQ(save.vars[slot::SpiritPlace], 4);
    EXPECT_EQ(b.state().battleExp, 0);  // a persuaded monster pays nothing
    EXPECT_EQ(b.state().battleGold, 0);

    // Another monster is still alive, so afterCapture hands the turn to the monsters.
    b.afterCapture();
    EXPECT_EQ(b.messages()[0], "モンスターの攻撃！");
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);
}

// With the other two slots dead, the capture empties the formation, and afterCapture goes to
// victory with the gold already won. Kind 6's spirit values are all 0, so every spirit stat ends
// at 0.
TEST(Persuasion, TheLastMonsterLeadsToVictory) {
    QueuedDice q;
    q.face(1, 19);
    SaveData save = hero();
    save.vars[slot::Charm] = 30;
    save.vars[slot::SpiritCharm] = 20;
    Battle b = battleWith(save, 8);
    b.state().monster(1).alive = false;
    b.state().monster(2).alive = false;
    b.state().battleGold = 24;
    b.persuade(3, q.dice());
    EXPECT_EQ(b.phase(), Phase::Captured);
    EXPECT_EQ(save.vars[slot::SpiritKind], 6);
    for (int i = slot::SpiritAttack; i <= slot::SpiritCharm; ++i) EXPECT_EQ(save.vars[i], 0) << i;
    b.afterCapture();
    EXPECT_EQ(b.messages()[0], "モンスターは全滅した");
    EXPECT_EQ(b.phase(), Phase::VictoryPending);
    EXPECT_EQ(b.state().battleGold, 24);
}

// Opening and cancelling the choice draw nothing. The command buttons are disabled only while the
// choice is open.
TEST(Persuasion, ChoiceAndCancelSpendNothing) {
    QueuedDice q;
    SaveData save = hero();
    Battle b = battleWith(save, 8);
    b.persuadeChoice();
    EXPECT_EQ(b.messages()[0], "説得対象を選択してください");
    EXPECT_EQ(b.phase(), Phase::PersuadeChoice);
    EXPECT_FALSE(commandsEnabled(b.phase()));
    b.cancelChoice();
    EXPECT_EQ(b.messages()[0], "どうしますか？");
    EXPECT_TRUE(commandsEnabled(b.phase()));
    b.state().monster(2).alive = false;
    // A dead slot is refused without a draw, and the choice stays open.
    b.persuade(2, q.dice());  // no button for a dead monster: the choice stays
    EXPECT_EQ(b.phase(), Phase::PersuadeChoice);
    EXPECT_EQ(q.log, "");
}
