/*
 * Tests for the battle's skills: the skill table, skillPowerOf, and Battle::activateSkill with the
 * skill-attack button that follows it. Each test builds a SaveData from hero(), opens a Battle on
 * it, places three icons with dropped, activates, then checks MP, phase, messages and state. The
 * expectations rely on the Battle reading and writing the caller's SaveData itself: values changed
 * in save after construction are seen by the next call, and MP spent shows up in save. Dice come
 * from QueuedDice, whose log records, in order, r where a reseed is expected and d for each draw.
 */
#include "BattleFixture.h"
#include "screens/battle/Skills.h"
#include "state/EventFlags.h"

#include <set>

using namespace battle;
using namespace battle::testing;

namespace {
using namespace battle::drop;

// `battle` as just opened against formation 1, with three icons dropped.
void dropped(Battle& battle, int a, int b, int c) {
    // Replacing the whole state with a fresh formation-1 battle clears earlier drops and any
    // waiting skill, so one Battle can be reused for several activations in a test.
    battle.state() = battleWith(1);
    battle.dropOn(1, a);
    battle.dropOn(2, b);
    battle.dropOn(3, c);
}
}  // namespace

TEST(SkillTable, CombinationsAreUniqueAndMarkersMatchTheRecord) {
    // The set catches a repeated three-icon combination, because insert reports false for one
    // already present.
    std::set<std::array<int, 3>> combos;
    // The value flag::skillMastered must give for each marked row, in table order; the seasoned
    // hero in the character layout test stores the same list.
    const std::array<int, 17> markers = {1, 52, 66, 40, 21, 23, 12, 9, 78, 32, 19, 70, 33, 26, 15, 81, 3};
    int marked = 0;
    for (const Skill& s : skillTable()) {
        EXPECT_TRUE(combos.insert(s.codes).second) << s.name;
        // Rows with marker slot 0 have no marker and do not advance the count, so the marked rows
        // must take consecutive slots from slot::SkillFirst in table order.
        if (s.markerSlot == 0) continue;
        EXPECT_EQ(s.markerSlot, slot::SkillFirst + marked) << s.name;
        EXPECT_EQ(flag::skillMastered(s.markerSlot), markers[marked]) << s.name;
        ++marked;
    }
    // Seventeen marked rows in all; the row at index 16 is also pinned by its name.
    EXPECT_EQ(marked, 17);
    EXPECT_EQ(skillTable()[16].name, "ドラゴンウィング");
}

// Icon order matters: Feint, Shield, Sword releases 剣技・霞 but Sword, Shield, Feint releases
// nothing. Costs follow from mpAfter: 霞 needs 3 (2 fails), ドラゴンファング leaves 3 of 80, and フレイムバースト
// takes 60 where Earth×3 fails at 59. Shield×3 fails even at 200 until unlocked. A failed
// activation spends no MP and goes straight to the monsters' turn.
TEST(SkillActivation, ReleasesByCombinationAndMp) {
    const struct {
        std::array<int, 3> codes;
        int mp;
        const char* released;  // nullptr: nothing
        int mpAfter;
        Phase next;
    } cases[] = {
        {{Feint, Shield, Sword}, 3, "剣技・霞", 0, Phase::SkillAttack},
        {{Feint, Shield, Sword}, 2, nullptr, 2, Phase::MonsterTurn},
        {{Sword, Shield, Feint}, 50, nullptr, 50, Phase::MonsterTurn},  // another order is another combination
        {{Sword, Sword, Sword}, 10, "みだれ斬り", 0, Phase::SkillAttack},
        {{Fire, Fire, Fire}, 60, "フレイムバースト", 0, Phase::AllAttack},
        {{Earth, Earth, Earth}, 59, nullptr, 59, Phase::MonsterTurn},
        {{Shield, Feint, Sword}, 80, "ドラゴンファング", 3, Phase::SkillAttack},
        {{Shield, Shield, Shield}, 200, nullptr, 200, Phase::MonsterTurn},  // not unlocked
    };
    for (const auto& c : cases) {
        // A fresh record per case, so MP and marker slots from one case never leak into the next.
        SaveData save = hero();
        save.vars[slot::Mp] = c.mp;
        Battle b(save);
        dropped(b, c.codes[0], c.codes[1], c.codes[2]);
        b.activateSkill();
        EXPECT_EQ(save.vars[slot::Mp], c.mpAfter);
        EXPECT_EQ(b.phase(), c.next);
        // The drop slots are emptied whether or not a skill was released.
        EXPECT_EQ(b.state().dropFilled, (std::array<bool, 3>{}));
        if (c.released) {
            EXPECT_TRUE(b.state().skillFlag);
            // The released name may share its line with other text, so only a substring is
            // required.
            EXPECT_NE(b.messages()[0].japanese().find(c.released), std::string::npos) << b.messages()[0];
        } else {
            EXPECT_FALSE(b.state().skillFlag);
            EXPECT_EQ(b.messages()[0], "アレンは何もできなかった。");
            EXPECT_FALSE(b.state().skillAttackShown);
        }
    }
}

// Row 20 (Shield×3) stays locked with slot::DimensionGravity at 87 and releases at 88; the 88 MP
// given here is spent entirely.
TEST(SkillActivation, RowTwentyNeedsTheUnlock) {
    SaveData save = hero();
    save.vars[slot::Mp] = 88;
    save.vars[slot::DimensionGravity] = 87;
    Battle b(save);
    dropped(b, Shield, Shield, Shield);
    b.activateSkill();
    EXPECT_EQ(b.messages()[0], "アレンは何もできなかった。");
    save.vars[slot::DimensionGravity] = 88;
    // Each element level takes its own slot number; the expected power 156 is twice their sum 78,
    // the same 2 × element-sum rule as row 20 in the power table (2 × 22 = 44).
    for (int i = slot::FireLevel; i <= slot::EarthLevel; ++i) save.vars[i] = i;  // 18 + 19 + 20 + 21
    // dropped resets the battle state, but the record changes above remain, so this activation
    // sees the unlock.
    dropped(b, Shield, Shield, Shield);
    b.activateSkill();
    EXPECT_EQ(b.messages(), (MessageLines{"アレンは、ディメンショングラビティを放った！", "", "", ""}));
    EXPECT_EQ(b.phase(), Phase::AllAttack);
    EXPECT_EQ(b.state().skillPower, 156);
    EXPECT_EQ(b.state().attackElement, "無");
    EXPECT_EQ(save.vars[slot::Mp], 0);
}

// The first release writes the marker, shows two lines (learning, then trying) and still gives the
// full power; from the second release on there is one plain line.
TEST(SkillActivation, FirstReleaseSetsTheMarkerAndTellsOfIt) {
    SaveData save = hero();
    save.vars[slot::Mp] = 40;
    Battle b(save);
    dropped(b, Sword, Sword, Sword);
    b.activateSkill();
    EXPECT_EQ(b.messages(),
              (MessageLines{"アレンは、みだれ斬りを会得した。", "アレンは、みだれ斬りを試してみた！", "", ""}));
    // Slot 55 receives 1 here and slot 56 later 52, the first two values of the marker list in the
    // table test.
    EXPECT_EQ(save.vars[55], 1);
    EXPECT_EQ(b.state().skillPower, 10);  // the first release is a full release
    dropped(b, Sword, Sword, Sword);
    b.activateSkill();
    EXPECT_EQ(b.messages(), (MessageLines{"アレンは、みだれ斬りを放った！", "", "", ""}));

    // A marker slot holding anything but its expected value counts as not learned, so the next
    // release writes 52 and shows the learning line again.
    save.vars[56] = 1;  // a wrong value is not learned
    dropped(b, Punch, Punch, Punch);
    b.activateSkill();
    EXPECT_EQ(b.messages()[0], "アレンは、みだれ打ちを会得した。");
    EXPECT_EQ(save.vars[56], 52);
    EXPECT_EQ(b.state().attackElement, "体");
}

TEST(SkillPower, ExactFractionsRoundedAsTheTableSays) {
    SaveData save = hero();
    save.vars[slot::Concentration] = 10;
    save.vars[slot::Strength] = 20;
    save.vars[slot::Insight] = 10;      // P = 26.67
    save.vars[slot::Agility] = 14;      // K = 20.67
    save.vars[slot::WeaponAttack] = 7;  // S = 33.67
    save.vars[slot::MagicPower] = 30;
    save.vars[slot::FireLevel] = 4;
    save.vars[slot::WaterLevel] = 5;
    save.vars[slot::WindLevel] = 6;
    save.vars[slot::EarthLevel] = 7;
    const std::array<std::int64_t, 20> powers = {
        5,  10,          // 霞, みだれ斬り
        9,  7,           // P/3 = 8.89, K/3 = 6.89
        13, 10,          // P/2 = 13.33, K/2 = 10.33
        38, 40, 42, 44,  // 魔力 + 2 × element
        34, 50, 60, 67,  // S, S×1.5 = 50.5, S×1.8 = 60.6, S×2 = 67.33
        8,  10, 12, 14,  // 2 × element
        14,              // Int(12 × 1.2)
        44,              // 2 × 22
    };
    // Expected powers are indexed by the row number, which starts at 1.
    for (const Skill& s : skillTable()) EXPECT_EQ(skillPowerOf(s, save), powers[s.row - 1]) << s.name;

    // Halves go to the even neighbour: P = 27 exactly gives P/2 = 13.5 -> 14, K/2 = 12.5 -> 12.
    save.vars[slot::Concentration] = 3;
    // Insight 0 and Concentration 3 make P and K whole (27 and 25), so their halves are exact .5
    // values that test the tie rule.
    save.vars[slot::Insight] = 0;
    save.vars[slot::Strength] = 26;
    save.vars[slot::Agility] = 24;
    // Indices 4 and 5 are rows 5 and 6, the P/2 and K/2 rows.
    EXPECT_EQ(skillPowerOf(skillTable()[4], save), 14);
    EXPECT_EQ(skillPowerOf(skillTable()[5], save), 12);
}

// 精霊の歌 heals at once and reports the full 30 even though HP is already 100 and stays there; it
// costs 15 of the 20 MP and skips the attack phase.
TEST(SkillActivation, SpiritSongHealsAtOnceAndItsPowerStaysPending) {
    SaveData save = hero();
    save.vars[slot::Mp] = 20;
    save.vars[slot::Hp] = 100;  // at full HP
    save.vars[slot::EarthLevel] = 13;
    save.vars[slot::WaterLevel] = 12;  // Int(25 × 1.2) = 30
    Battle b(save);
    dropped(b, Earth, Water, Shield);
    b.activateSkill();
    EXPECT_EQ(b.messages(), (MessageLines{"アレンは、精霊の歌を放った！", "アレンは、ＨＰが30回復した。", "", ""}));
    EXPECT_EQ(save.vars[slot::Hp], 100);
    EXPECT_EQ(save.vars[slot::Mp], 5);
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);

    // The monster turn does not use it up: the next plain attack carries 30 with "無".
    QueuedDice q;
    // Two faces for each of the three rats, for their roll and hit attempt; the hero's HP is not
    // checked here.
    q.face(1, 6).face(2, 6).face(1, 6).face(2, 6).face(1, 6).face(2, 6);
    b.monsterTurn(q.dice());
    // The monster turn leaves skillPower and attackElement in place, so the next plain attack adds
    // them.
    EXPECT_EQ(b.state().skillPower, 30);
    EXPECT_EQ(b.state().attackElement, "無");
    // One face for the attack roll, which supplies the 2 in the expected damage.
    q.face(2, 6);
    save.vars[slot::SwordValue] = 40;
    b.attackOne(1, q.dice());
    EXPECT_EQ(b.messages()[1], "大ネズミに12ダメージを与えた");  // 2 + 40 + 30 - 60
}

// MP is spent at release, not at the attack: cancelling the target choice returns to the prompt
// with MP still 0 while the skill's power, element and button are kept.
TEST(SkillActivation, ACancelledTargetKeepsTheSkillAndItsMp) {
    SaveData save = hero();
    save.vars[slot::Mp] = 20;
    Battle b(save);
    dropped(b, Fire, Fire, Punch);
    // Set after the Battle is built but before activation; the release reads it then and gets
    // power 10.
    save.vars[slot::MagicPower] = 10;
    b.activateSkill();
    EXPECT_TRUE(b.state().skillAttackShown);
    EXPECT_EQ(b.skillButton(), SkillButton::Shown);
    b.skillAttack();
    EXPECT_EQ(b.phase(), Phase::TargetChoice);
    EXPECT_EQ(b.skillButton(), SkillButton::Greyed);
    // Choosing skillAttack clears the drop codes.
    EXPECT_EQ(b.state().dropCode, (std::array<int, 3>{}));
    b.cancelChoice();
    EXPECT_EQ(b.skillButton(), SkillButton::Shown);
    EXPECT_EQ(b.messages()[0], "どうしますか？");
    EXPECT_EQ(b.phase(), Phase::Prompt);
    EXPECT_EQ(save.vars[slot::Mp], 0);
    EXPECT_EQ(b.state().skillPower, 10);
    EXPECT_EQ(b.state().attackElement, "火");
    EXPECT_TRUE(b.state().skillAttackShown);

    // Nothing new released while that skill waits: no message, its button is still the way on.
    b.dropOn(1, Sword);
    b.dropOn(2, Punch);
    b.dropOn(3, Kick);
    b.activateSkill();
    EXPECT_EQ(b.messages(), (MessageLines{}));
    EXPECT_EQ(b.phase(), Phase::SkillAttack);
    EXPECT_EQ(b.state().skillPower, 10);
}

// Drops are stored by position, the latest drop into a slot wins, and slot 4 is refused. dropOn
// returns false for these drops before the charge and true afterwards for slot 2, even for a
// repeat or the unknown code 0, which fills the slot but keeps its earlier code.
TEST(Drops, SlotsByPositionRedropsAndFlagsThatSurviveACharge) {
    SaveData save = hero();
    Battle b = battleWith(save, 1);
    EXPECT_FALSE(b.dropOn(1, Feint));
    EXPECT_FALSE(b.dropOn(1, Sword));  // the last drop decides
    EXPECT_FALSE(b.dropOn(3, Shield));
    EXPECT_EQ(b.state().dropCode, (std::array<int, 3>{Sword, 0, Shield}));

    QueuedDice q;
    q.face(1, 6).face(1, 10);
    b.charge(q.dice());
    // The untouched middle slot is the only one not filled after the charge.
    EXPECT_EQ(b.state().dropFilled, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(b.dropOn(2, Sword));
    EXPECT_TRUE(b.dropOn(2, Sword));  // stays ready
    EXPECT_TRUE(b.dropOn(2, 0));      // an unknown icon fills but keeps the code
    EXPECT_EQ(b.state().dropCode, (std::array<int, 3>{Sword, Sword, Shield}));
    EXPECT_FALSE(b.dropOn(4, Sword));
}

TEST(Charge, RaisesTheGaugeRecoversMpAndStopsAtTheLimit) {
    QueuedDice q;
    q.face(3, 6).face(10, 10);
    SaveData save = hero();
    save.vars[slot::Mind] = 7;
    save.vars[slot::Concentration] = 7;  // 14 / 5 -> 2
    save.vars[slot::Mp] = 45;            // of 50
    Battle b = battleWith(save, 1);
    b.charge(q.dice());
    // One reseed, then two draws for the charge.
    EXPECT_EQ(q.log, "rdd");
    EXPECT_EQ(b.messages(),
              (MessageLines{"アレンのオーバーブレイクは、5上昇した", "アレンのＭＰは10回復した", "", ""}));
    EXPECT_EQ(b.state().overbreak, 5);
    // The message reports the whole 10 though only 5 fit below the maximum of 50.
    EXPECT_EQ(save.vars[slot::Mp], 50);
    EXPECT_TRUE(b.overbreakChanged());
    EXPECT_EQ(b.phase(), Phase::MonsterTurn);

    // Repeated charges past 32,767 stay at 32,767 and the attack still adds it whole.
    save.vars[slot::SpiritMind] = 5000;
    for (int i = 0; i < 10; ++i) {
        q.face(6, 6).face(1, 10);
        b.charge(q.dice());
        EXPECT_GT(b.state().overbreak, 0);
    }
    EXPECT_EQ(b.state().overbreak, 32767);
    q.face(6, 6);
    save.vars[slot::SwordValue] = 0;
    b.attackOne(1, q.dice());
    // The whole 32,767 goes into the damage, 32769, and the rat's HP is not floored: it ends 32769
    // below its start of 50, at −32719.
    EXPECT_EQ(b.messages()[1], "大ネズミに32769ダメージを与えた");
    EXPECT_FALSE(b.state().monster(1).alive);
    EXPECT_EQ(b.state().monster(1).hp, -32719);
}

// Only the button follows the phase: skillAttackShown stays true in every case, while the button
// is Shown in SkillAttack, Prompt and ItemEmpty, Greyed in TargetChoice and Hidden in every other
// phase listed.
TEST(SkillActivation, AWaitingSkillIsOfferedInTheHerosOwnPhasesOnly) {
    // スキル攻撃 waits at the prompt and in the target choice (greyed beside
    // the target buttons); beside the monsters' turn or an escape it would
    // let the hero act again. Each phase reached by play with it waiting.
    const struct {
        const char* how;
        void (*play)(Battle&, QueuedDice&);
        Phase phase;
        SkillButton button;
    } cases[] = {
        {"released", [](Battle&, QueuedDice&) {}, Phase::SkillAttack, SkillButton::Shown},
        {"target", [](Battle& b, QueuedDice&) { b.skillAttack(); }, Phase::TargetChoice, SkillButton::Greyed},
        {"cancelled",
         [](Battle& b, QueuedDice&) {
             b.skillAttack();
             b.cancelChoice();
         },
         Phase::Prompt, SkillButton::Shown},
        {"persuade", [](Battle& b, QueuedDice&) { b.persuadeChoice(); }, Phase::PersuadeChoice, SkillButton::Hidden},
        {"items", [](Battle& b, QueuedDice&) { b.openItems(); }, Phase::ItemPanel, SkillButton::Hidden},
        {"no potion", [](Battle& b, QueuedDice& q) { b.usePotion(Potion::A, q.dice()); }, Phase::ItemEmpty,
         SkillButton::Shown},
        {"charged", [](Battle& b, QueuedDice& q) { b.charge(q.dice()); }, Phase::MonsterTurn, SkillButton::Hidden},
        {"their turn",
         [](Battle& b, QueuedDice& q) {
             b.charge(q.dice());
             b.monsterTurn(q.dice());
         },
         Phase::TurnEnd, SkillButton::Hidden},
        {"escaped", [](Battle& b, QueuedDice& q) { b.escape(q.face(1, 10).dice()); }, Phase::Escaped,
         SkillButton::Hidden},
    };
    for (const auto& c : cases) {
        SaveData save = hero();
        save.vars[slot::Mp] = 20;
        save.vars[slot::MagicPower] = 10;
        // No potion A, so using one ends in ItemEmpty.
        save.vars[slot::PotionA] = 0;
        Battle b(save);
        dropped(b, Fire, Fire, Punch);
        b.activateSkill();
        QueuedDice q;
        c.play(b, q);
        EXPECT_EQ(b.phase(), c.phase) << c.how;
        EXPECT_TRUE(b.state().skillAttackShown) << c.how;
        EXPECT_EQ(b.skillButton(), c.button) << c.how;
    }
}
