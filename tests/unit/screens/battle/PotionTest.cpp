/*
 * Checks the potions. Each potion either draws one roll of a 7-sided die for its amount or
 * restores fully without a draw. The result is capped at the maximum HP or MP, and the message
 * names the amount healed.
 */
#include "BattleFixture.h"

using namespace battle;
using namespace battle::testing;

// The message reports the rolled amount even when less fits: 95 HP plus 10 is capped at 100, and
// an MP of 0 plus 53 is capped at 50. Each use takes one from the count of 3 and passes the turn.
TEST(Potions, EffectsCountsAndMessages) {
    const struct {
        Potion potion;
        int face;  // of 1..7; 0 = no draw
        int hp, mp;
        int hpAfter, mpAfter;
        std::string line;
    } cases[] = {
        {Potion::A, 4, 95, 10, 100, 10, "アレンのＨＰが10回復した"},
        {Potion::A, 7, 50, 10, 63, 10, "アレンのＨＰが13回復した"},
        {Potion::B, 1, 10, 10, 57, 10, "アレンのＨＰが47回復した"},
        {Potion::C, 0, 1, 10, 100, 10, "アレンのＨＰが全回復した"},
        {Potion::MagicA, 1, 30, 45, 30, 50, "アレンのＭＰが7回復した"},
        {Potion::MagicB, 7, 30, 0, 30, 50, "アレンのＭＰが53回復した"},
        {Potion::MagicC, 0, 30, 0, 30, 50, "アレンのＭＰが全回復した"},
    };
    for (const auto& c : cases) {
        QueuedDice q;
        if (c.face) q.face(c.face, 7);
        SaveData save = hero();  // HP of 100, MP of 50
        save.vars[slot::Hp] = c.hp;
        save.vars[slot::Mp] = c.mp;
        // This relies on the potion count slots lying in Potion order from PotionA.
        const int countSlot = slot::PotionA + static_cast<int>(c.potion);
        save.vars[countSlot] = 3;
        Battle b = battleWith(save, 1);
        b.usePotion(c.potion, q.dice());
        EXPECT_EQ(b.messages()[0], c.line);
        EXPECT_EQ(save.vars[slot::Hp], c.hpAfter) << c.line;
        EXPECT_EQ(save.vars[slot::Mp], c.mpAfter) << c.line;
        EXPECT_EQ(save.vars[countSlot], 2);
        EXPECT_EQ(q.log, c.face ? "d" : "");
        EXPECT_EQ(b.phase(), Phase::MonsterTurn);
        EXPECT_EQ(b.potionCount(c.potion), 2);
    }
}

// A count of 0, or below 0, is left untouched and so is the MP. The ItemEmpty phase keeps the
// commands enabled, so no turn is lost.
TEST(Potions, AnEmptyPotionCostsNoTurn) {
    for (int count : {0, -2}) {
        QueuedDice q;
        SaveData save = hero();
        save.vars[slot::EtherB] = count;
        Battle b = battleWith(save, 1);
        b.usePotion(Potion::MagicB, q.dice());
        EXPECT_EQ(b.messages()[0], "アイテムがありません");
        EXPECT_EQ(b.phase(), Phase::ItemEmpty);
        EXPECT_TRUE(commandsEnabled(b.phase()));
        EXPECT_EQ(save.vars[slot::EtherB], count);
        EXPECT_EQ(save.vars[slot::Mp], 30);
        EXPECT_EQ(q.log, "");
    }
}

// Opening the panel disables the commands, and closing it returns to the prompt.
TEST(Potions, OpeningAndClosingThePanel) {
    SaveData save = hero();
    Battle b = battleWith(save, 1);
    b.openItems();
    EXPECT_EQ(b.messages()[0], "どのアイテムを使用しますか？");
    EXPECT_EQ(b.phase(), Phase::ItemPanel);
    EXPECT_FALSE(commandsEnabled(b.phase()));
    b.closeItems();
    EXPECT_EQ(b.messages()[0], "どうしますか？");
    EXPECT_EQ(b.phase(), Phase::Prompt);
}
