#include "rules/WeaponName.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// A record with the five naming statistics and the five stored tiers.
SaveData hero(int32_t intelligence, int32_t charm, int32_t strength, int32_t agility, int32_t mind,
              std::array<int32_t, 5> tiers = {}) {
    SaveData r;
    r.vars[slot::Intelligence] = intelligence;
    r.vars[slot::Charm] = charm;
    r.vars[slot::Strength] = strength;
    r.vars[slot::Agility] = agility;
    r.vars[slot::Mind] = mind;
    for (int i = 0; i < 5; ++i) r.vars[size_t(slot::WeaponWordFirst + i)] = tiers[size_t(i)];
    return r;
}

std::array<int32_t, 5> tiersOf(const SaveData& r) {
    return {r.vars[28], r.vars[29], r.vars[30], r.vars[31], r.vars[32]};
}
}  // namespace

TEST(WeaponName, NamesTheSwordFromFiveStatistics) {
    const struct {
        SaveData record;
        std::array<int32_t, 5> tiers;
        const char* name;
    } cases[] = {
        // The worked example: every tier 0 before.
        {hero(22, 10, 46, 41, 55), {1, 0, 6, 5, 4}, "錆びにうもれたありふれた魔法剣士の大剣(完全)"},
        // Nothing above 20: the stored tiers stay.
        {hero(20, 20, 20, 20, 20), {0, 0, 0, 0, 0}, "くすんでありふれた刃こぼれの短剣(粗末)"},
        {hero(5, -3, 0, 20, 1, {3, 2, 1, 4, 5}), {3, 2, 1, 4, 5}, "暗闇の青白い護身用の両刃の剣(魔法)"},
        // The highest tiers.
        {hero(201, 161, 261, 151, 161), {13, 12, 16, 9, 7}, "意思をもつ大魔道の神殺しの大精霊の剣(神器)"},
        {hero(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX),
         {13, 12, 16, 9, 7},
         "意思をもつ大魔道の神殺しの大精霊の剣(神器)"},
        // Exactly on the top threshold is one tier short.
        {hero(200, 160, 260, 150, 160), {12, 11, 15, 8, 6}, "大天使の邪悪なる邪神殺しの神剣(精霊)"},
        // A tier falls when the statistic is lower than the stored tier says.
        {hero(21, 21, 21, 21, 21, {13, 12, 16, 9, 7}), {1, 1, 1, 1, 1}, "錆びにうもれた白刃の護身用の小剣(普通)"},
        // A stored tier outside its list gives no word; the rest and the parentheses stay.
        {hero(50, 10, 46, 3, 10, {0, -1, 0, 12, 8}), {5, -1, 6, 12, 8}, "漆黒の魔法剣士の()"},
    };
    for (const auto& c : cases) {
        SaveData r = c.record;
        // The name is that of the tiers stored: the old ones until the update.
        const SaveData before = r;
        EXPECT_EQ(weapon::weaponName(before), weapon::weaponName(c.record));
        weapon::updateTiers(r);
        EXPECT_EQ(tiersOf(r), c.tiers) << c.name;
        EXPECT_EQ(weapon::weaponName(r), c.name);
        SaveData others = r;
        others.vars = before.vars;
        for (int w = 0; w < weapon::WordCount; ++w) others.vars[size_t(slot::WeaponWordFirst + w)] = c.tiers[size_t(w)];
        EXPECT_EQ(others.vars, r.vars) << "only the five tiers change: " << c.name;
    }
}

TEST(WeaponName, ThresholdsAreStrictlyExceeded) {
    // Every threshold of 知力: on it keeps the tier below, one above reaches it.
    const int thresholds[] = {20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 140, 160, 200};
    for (int n = 1; n < 13; ++n) {
        EXPECT_EQ(weapon::tierFor(0, thresholds[n], 0), n) << thresholds[n];
        EXPECT_EQ(weapon::tierFor(0, thresholds[n] + 1, 0), n + 1) << thresholds[n] + 1;
    }
    EXPECT_EQ(weapon::tierFor(0, 25, 0), 1);
    EXPECT_EQ(weapon::tierFor(0, 26, 0), 2);
    EXPECT_EQ(weapon::tierFor(4, 31, 0), 2);  // 精神力 has a row of its own
    EXPECT_EQ(weapon::tierFor(3, 20, 77), 77);
}

TEST(WeaponName, WordsOutsideTheListsAreEmpty) {
    EXPECT_EQ(weapon::wordAt(2, 11), weapon::wordAt(1, 11));  // 邪悪なる in both lists
    EXPECT_EQ(weapon::wordAt(2, 11), "邪悪なる");
    for (int w = 0; w < 5; ++w) {
        EXPECT_TRUE(weapon::wordAt(w, -1).empty());
        EXPECT_TRUE(weapon::wordAt(w, 17).empty());
        EXPECT_TRUE(weapon::wordAt(w, INT32_MIN).empty());
    }
}

TEST(WeaponName, ANameBreaksIntoItsWords) {
    const struct {
        int32_t tiers[5];
        std::vector<std::string> parts;
    } cases[] = {
        {{0, 0, 0, 0, 0}, {"くすんで", "ありふれた", "刃こぼれの", "短剣", "(粗末)"}},
        {{13, 5, 15, 9, 7}, {"意思をもつ", "宝石のちりばめられた", "邪神殺しの", "大精霊の剣", "(神器)"}},
        {{-1, 11, 11, 99, 3}, {"邪悪なる", "邪悪なる", "(頑丈)"}},  // words outside the lists are empty
        {{0, 0, 0, 0, -1}, {"くすんで", "ありふれた", "刃こぼれの", "短剣", "()"}},
    };
    for (const auto& c : cases) EXPECT_EQ(weapon::partsOf(weapon::nameOf(c.tiers)), c.parts) << weapon::nameOf(c.tiers);
    EXPECT_EQ(weapon::partsOf("ただの棒"), std::vector<std::string>{"ただの棒"});
}
