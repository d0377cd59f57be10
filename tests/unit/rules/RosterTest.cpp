/*
 * Checks the encounter tables: which formation each floor draws for a die face 1..10, how a boss
 * code replaces it, which monster kinds fill a formation's three slots, and each kind's stats. A
 * slot holding 0 is empty, and formations 22 and up belong to the bosses.
 */
#include "rules/Roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

using namespace roster;

// The kinds each floor's monsters come from (kinds 21..23 are the bosses).
struct FloorKinds {
    // A floor and the inclusive range of kind numbers its draws may contain.
    int floor, first, last;
};
// Floors 1..6 share kinds 1..20 without overlap, and floor 3 has only kind 10.
constexpr FloorKinds Floors[] = {{1, 1, 4}, {2, 5, 9}, {3, 10, 10}, {4, 11, 14}, {5, 15, 17}, {6, 18, 20}};

TEST(Roster, EachFloorDrawsOnlyItsOwnKindsAndNeverABoss) {
    std::map<int, int> floorOf;  // formation -> the floor that draws it
    for (const FloorKinds& f : Floors) {
        std::set<int> drawnKinds;
        for (int r = 1; r <= 10; ++r) {
            const int formation = formationForGroup(f.floor, r);
            EXPECT_FALSE(isBossFormation(formation)) << "floor " << f.floor << " r " << r;
            // emplace keeps the first floor recorded, so a formation drawn again on another floor
            // shows up as a mismatch.
            const auto [at, fresh] = floorOf.emplace(formation, f.floor);
            EXPECT_EQ(at->second, f.floor) << "formation " << formation << " drawn on two floors";
            for (int kind : formationKinds(formation)) {
                if (kind == 0) continue;
                EXPECT_GE(kind, f.first) << "floor " << f.floor << " r " << r;
                EXPECT_LE(kind, f.last) << "floor " << f.floor << " r " << r;
                drawnKinds.insert(kind);
            }
        }
        // Every kind of the floor is met there.
        EXPECT_EQ(drawnKinds.size(), size_t(f.last - f.first + 1)) << "floor " << f.floor;
    }
    // The floors between them draw every formation but the three bosses'.
    EXPECT_EQ(floorOf.size(), size_t(FormationCount - 3));
}

TEST(Roster, DrawsFollowTheDie) {
    // The draws a wrong weight would move: the first and last of each
    // floor and the formations met on a single face of the die.
    const struct {
        int floor, r, formation;
    } cases[] = {{1, 1, 0},  {1, 6, 4},   {1, 10, 3}, {2, 1, 5},   {2, 6, 6},  {2, 10, 9}, {3, 1, 10}, {3, 10, 12},
                 {4, 1, 13}, {4, 10, 15}, {5, 1, 16}, {5, 10, 18}, {6, 1, 20}, {6, 5, 19}, {6, 10, 21}};
    // Floor 1 on face 1 gives formation 0, so 0 is both a real draw and the result for a floor or
    // face out of range.
    for (const auto& c : cases) EXPECT_EQ(formationForGroup(c.floor, c.r), c.formation) << c.floor << " " << c.r;
    // Outside the six floors and the faces 1..10 the draw is formation 0.
    for (const auto& [floor, r] : {std::pair{0, 1}, {7, 1}, {-1, 5}, {1, 0}, {1, 11}, {6, -3}})
        EXPECT_EQ(formationForGroup(floor, r), 0) << floor << " " << r;
}

TEST(Roster, BossCodeOverridesTheGroup) {
    const struct {
        int formation, boss, expected;
    } cases[] = {{1, 9, 22}, {14, 10, 23}, {0, 11, 24}, {3, 0, 3}, {3, 8, 3}, {3, 12, 3}, {3, -9, 3}};
    // Boss codes 9, 10 and 11 replace any formation with 22, 23 and 24; any other code leaves the
    // formation unchanged.
    for (const auto& c : cases) EXPECT_EQ(applyBossOverride(c.formation, c.boss), c.expected) << c.boss;
    for (int f = 0; f < FormationCount; ++f) EXPECT_EQ(isBossFormation(f), f >= 22) << f;
    // Each boss formation holds its boss alone.
    for (const auto& [code, kind] : {std::pair{9, 21}, {10, 22}, {11, 23}}) {
        // Boss code 9 leads to kind 21, code 10 to kind 22 and code 11 to kind 23.
        const auto kinds = formationKinds(applyBossOverride(0, code));
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kind), 1) << code;
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 0), 2) << code;
    }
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
    // A kind can be persuadable yet have all five spirit values at zero, as kind 6 does.
    EXPECT_EQ(monsterKind(6).spirit, (std::array<std::int16_t, 5>{}));
    // Bosses pay no gold; the rows past 23 are empty.
    for (int k : {21, 22, 23}) EXPECT_EQ(monsterKind(k).gold, 0) << k;
    // Rows out of range, from 0 up to at least 31, still return a kind, but with an empty name.
    for (int k : {0, 24, 30, 31}) EXPECT_TRUE(monsterKind(k).name.empty()) << k;

    int persuadable = 0;
    std::set<std::string_view> names;
    // Kinds 1..KindCount each have a distinct name, and exactly five of them can be persuaded.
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
    // Only four slot patterns occur: the middle alone, the left alone, left and right, or all
    // three. So a lone monster never stands on the right, and two never stand side by side.
    for (int f = 0; f < FormationCount; ++f) {
        const auto kinds = formationKinds(f);
        const P pattern{kinds[0] != 0, kinds[1] != 0, kinds[2] != 0};
        EXPECT_TRUE(allowed.count(pattern)) << "formation " << f;
        for (int kind : kinds) EXPECT_LE(kind, KindCount);
    }
    // A kind may fill two slots, as kind 6 does in formation 8.
    EXPECT_EQ(formationKinds(8), (std::array<int, 3>{6, 9, 6}));
    EXPECT_EQ(formationKinds(13), (std::array<int, 3>{11, 0, 12}));
    EXPECT_EQ(formationKinds(24), (std::array<int, 3>{23, 0, 0}));
}
