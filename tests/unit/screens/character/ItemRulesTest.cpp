/*
 * Tests the character screen's item rules: items::drink applies a potion to a record using Dice
 * draws, and items::eventItemLines turns event-item slots into 28 text lines. The local hero
 * helper sets HP and MP with their maxima and gives two of every potion, so each drink should
 * leave one. drink returns false and changes nothing when the count is zero or below.
 */
#include "screens/character/ItemRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {
SaveData hero(int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp) {
    SaveData r;
    r.vars[slot::Hp] = hp;
    r.vars[slot::MaxHp] = maxHp;
    r.vars[slot::Mp] = mp;
    r.vars[slot::MaxMp] = maxMp;
    for (int s = slot::PotionA; s <= slot::EtherC; ++s) r.vars[size_t(s)] = 2;
    return r;
}
}  // namespace

// Potions A and B draw once: 0.0 and 0.999 give 薬A's lowest and highest heal (7 and 13), and 3/7
// gives roll 4 of 薬B. The C potions fill to the maximum without a draw. The cap only lowers HP
// that ends above the maximum: with maximum −5 and HP INT32_MIN, 薬A's 7 still applies, ending at
// INT32_MIN + 7.
TEST(ItemRules, PotionsHealByTheirRollUpToTheMaximum) {
    const struct {
        const char* what;
        SaveData record;
        Potion potion;
        double r;
        int32_t hp, mp;
        int draws;
    } cases[] = {
        {"薬A, lowest roll", hero(10, 120, 5, 40), Potion::A, 0.0, 17, 5, 1},
        {"薬A, highest roll", hero(10, 120, 5, 40), Potion::A, 0.999, 23, 5, 1},
        {"薬B, roll 4", hero(10, 120, 5, 40), Potion::B, 3.0 / 7, 60, 5, 1},
        {"薬B stops at the maximum", hero(118, 120, 5, 40), Potion::B, 0.5, 120, 5, 1},
        {"薬B exactly to the maximum", hero(73, 120, 5, 40), Potion::B, 0.0, 120, 5, 1},
        {"薬C", hero(1, 120, 5, 40), Potion::C, 0.5, 120, 5, 0},
        {"魔法薬A", hero(10, 120, 5, 40), Potion::MagicA, 0.5, 10, 15, 1},
        {"魔法薬B stops at the maximum", hero(10, 120, 5, 40), Potion::MagicB, 0.9, 10, 40, 1},
        {"魔法薬C", hero(10, 120, 0, 40), Potion::MagicC, 0.5, 10, 40, 0},
        // Above the maximum (a hand-edited file): the potion brings it down to it.
        {"HP above its maximum", hero(200, 120, 5, 40), Potion::A, 0.0, 120, 5, 1},
        // Near the 32-bit limit nothing wraps around.
        {"HP at the limit", hero(INT32_MAX - 3, INT32_MAX, 5, 40), Potion::B, 0.99, INT32_MAX, 5, 1},
        {"maximum below zero", hero(INT32_MIN, -5, 5, 40), Potion::A, 0.0, INT32_MIN + 7, 5, 1},
    };
    for (const auto& c : cases) {
        SaveData r = c.record;
        int draws = 0;
        // The lambda counts how often drink draws.
        EXPECT_TRUE(items::drink(r, c.potion, Dice{[&] {
                                     ++draws;
                                     return c.r;
                                 }}))
            << c.what;
        EXPECT_EQ(r.vars[slot::Hp], c.hp) << c.what;
        EXPECT_EQ(r.vars[slot::Mp], c.mp) << c.what;
        EXPECT_EQ(draws, c.draws) << c.what;
        // One of the two potions is used up.
        EXPECT_EQ(r.vars[size_t(potion::countSlot(c.potion))], 1) << c.what;
    }
}

TEST(ItemRules, AnEmptyPotionDoesNothing) {
    for (Potion p : Potions) {
        // Zero, negative and INT32_MIN counts all mean empty, and the record must be left
        // unchanged.
        for (int32_t count : {0, -3, INT32_MIN}) {
            SaveData r = hero(10, 120, 5, 40);
            r.vars[size_t(potion::countSlot(p))] = count;
            const SaveData before = r;
            EXPECT_FALSE(items::drink(r, p, Dice{[] { return 0.5; }}));
            EXPECT_EQ(r.vars, before.vars);
        }
    }
}

// Slots 50 to 53 and 73 to 77 fill the first nine lines in that order, and the other lines of the
// 28 stay empty. A line's text depends on the value: 7 in slot 50 shows 精霊の鍵, 13 the 水の紋 tablet,
// and 3 nothing.
TEST(ItemRules, EventItemsKeepTheirLines) {
    const auto lines = [](const SaveData& record) {
        const auto shown = items::eventItemLines(record);
        return std::vector<std::string>(shown.begin(), shown.end());
    };
    SaveData none;
    // An empty record gives 28 empty lines.
    EXPECT_EQ(lines(none), std::vector<std::string>(28));

    SaveData r;
    r.vars[50] = 7;
    r.vars[74] = 55;
    std::vector<std::string> expected(28);
    expected[0] = "精霊の鍵";
    expected[5] = "剣士の勲章";
    EXPECT_EQ(lines(r), expected);

    SaveData all;
    const int32_t values[] = {13, 25, 62, 31};
    for (int i = 0; i < 4; ++i) all.vars[size_t(50 + i)] = values[i];
    all.vars[73] = 10;
    all.vars[74] = 55;
    all.vars[75] = 37;
    all.vars[76] = 25;
    all.vars[77] = 77;
    const std::vector<std::string> full = lines(all);
    ASSERT_EQ(full.size(), 28u);
    const char* names[] = {"精霊の石版（水の紋）", "精霊の石版（火の紋）", "精霊の石版（風の紋）",
                           "精霊の石版（土の紋）", "大蛇のうろこ",         "剣士の勲章",
                           "換金所の鍵",           "焔のまがだま",         "要塞の鍵"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(full[size_t(i)], names[i]);
    for (int i = 9; i < 28; ++i) EXPECT_EQ(full[size_t(i)], "");

    // A value that names no item shows nothing; the other values of a line show theirs.
    SaveData odd;
    // Values that name no item on their line show nothing, while known values in other slots still
    // show theirs.
    odd.vars[50] = 3;
    odd.vars[51] = 1;
    odd.vars[53] = 29;
    odd.vars[74] = 54;
    const std::vector<std::string> oddLines = lines(odd);
    EXPECT_EQ(oddLines[0], "");
    EXPECT_EQ(oddLines[1], "人狩りの刀");
    EXPECT_EQ(oddLines[3], "盗賊頭のペンダント");
    EXPECT_EQ(oddLines[5], "");
}
