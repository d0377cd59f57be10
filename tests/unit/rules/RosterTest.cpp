#include "rules/Roster.h"

#include <gtest/gtest.h>

#include <set>

using namespace roster;

TEST(Roster, EncounterGroupsDrawTheirFormations) {
    const struct {
        int group;
        std::array<int, 10> formations;
    } groups[] = {
        {1, {0, 0, 0, 1, 1, 4, 2, 2, 3, 3}},
        {2, {5, 5, 5, 7, 7, 6, 8, 8, 9, 9}},
        {3, {10, 10, 10, 11, 11, 11, 11, 11, 12, 12}},
        {4, {13, 13, 13, 14, 14, 14, 14, 14, 15, 15}},
        {5, {16, 16, 16, 17, 17, 17, 17, 17, 18, 18}},
        {6, {20, 20, 20, 20, 19, 19, 19, 19, 19, 21}},
        {0, {}},
        {7, {}},
        {-1, {}},
    };
    for (const auto& g : groups)
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(formationForGroup(g.group, r), g.formations[r - 1]) << "group " << g.group << " r " << r;
}

TEST(Roster, BossCodeOverridesTheGroup) {
    const struct {
        int formation, boss, expected;
    } cases[] = {{1, 9, 22}, {14, 10, 23}, {0, 11, 24}, {3, 0, 3}, {3, 8, 3}, {3, 12, 3}, {3, -9, 3}};
    for (const auto& c : cases) EXPECT_EQ(applyBossOverride(c.formation, c.boss), c.expected) << c.boss;
    for (int f = 0; f < FormationCount; ++f) EXPECT_EQ(isBossFormation(f), f >= 22) << f;
}

TEST(Roster, KindsCarryTheirValuesAndSpirits) {
    const MonsterKind& lizard = monsterKind(15);
    EXPECT_EQ(lizard.name, "リザードマン");
    EXPECT_EQ(lizard.attack, 110);
    EXPECT_EQ(lizard.hp, 200);
    EXPECT_EQ(lizard.persuade, 100);
    EXPECT_EQ(lizard.spirit, (std::array<std::int16_t, 5>{10, 15, 15, 0, 0}));
    EXPECT_EQ(monsterKind(10).spirit, (std::array<std::int16_t, 5>{10, 5, 5, 0, 10}));
    EXPECT_EQ(monsterKind(17).spirit, (std::array<std::int16_t, 5>{5, 20, 12, 18, 20}));
    EXPECT_EQ(monsterKind(18).spirit, (std::array<std::int16_t, 5>{8, 20, 12, 20, 20}));
    EXPECT_EQ(monsterKind(6).persuade, 40);
    EXPECT_EQ(monsterKind(6).spirit, (std::array<std::int16_t, 5>{}));
    // Bosses pay no gold; the rows past 23 are empty.
    for (int k : {21, 22, 23}) EXPECT_EQ(monsterKind(k).gold, 0) << k;
    for (int k : {0, 24, 30, 31}) EXPECT_TRUE(monsterKind(k).name.empty()) << k;

    int persuadable = 0;
    std::set<std::string_view> names;
    for (int k = 1; k <= KindCount; ++k) {
        persuadable += monsterKind(k).persuade != 0;
        names.insert(monsterKind(k).name);
    }
    EXPECT_EQ(persuadable, 5);
    EXPECT_EQ(names.size(), 23u);
}

TEST(Roster, FormationsUseOnlyFourSlotPatterns) {
    using P = std::array<bool, 3>;
    const std::set<P> allowed = {P{false, true, false}, P{true, false, false}, P{true, false, true},
                                 P{true, true, true}};
    for (int f = 0; f < FormationCount; ++f) {
        const auto kinds = formationKinds(f);
        const P pattern{kinds[0] != 0, kinds[1] != 0, kinds[2] != 0};
        EXPECT_TRUE(allowed.count(pattern)) << "formation " << f;
        for (int kind : kinds) EXPECT_LE(kind, KindCount);
    }
    EXPECT_EQ(formationKinds(8), (std::array<int, 3>{6, 9, 6}));
    EXPECT_EQ(formationKinds(13), (std::array<int, 3>{11, 0, 12}));
    EXPECT_EQ(formationKinds(24), (std::array<int, 3>{23, 0, 0}));
}
