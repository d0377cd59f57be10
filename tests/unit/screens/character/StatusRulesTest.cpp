/*
 * Tests the status screen rules. abilitiesOf combines six stat slots into four 64-bit abilities.
 * Each ability sums its fractional terms exactly and floors once at the end. backFrom maps the
 * stage value to the screen that the back action leads to.
 */
#include "screens/character/StatusRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Builds a record with only the six stat slots set and everything else left at its default.
SaveData withStats(int32_t strength, int32_t agility, int32_t vitality, int32_t insight, int32_t concentration,
                   int32_t weapon) {
    SaveData r;
    r.vars[slot::Strength] = strength;
    r.vars[slot::Agility] = agility;
    r.vars[slot::Vitality] = vitality;
    r.vars[slot::Insight] = insight;
    r.vars[slot::Concentration] = concentration;
    r.vars[slot::WeaponAttack] = weapon;
    return r;
}
}  // namespace

// The maximum case shows why 64 bits are needed. The sword ability is 8/3 of INT32_MAX =
// 5726623058.67, which floors to 5726623058 and would not fit in 32 bits. With every stat at -5,
// sword is -5/3 - 15 - 5/3 = -18.33, which floors to -19, below the -18 a rounding toward zero
// would give.
TEST(StatusRules, AbilitiesAreExactQuotientsRoundedDown) {
    const struct {
        SaveData record;
        int64_t sword, shield, punch, kick;
    } cases[] = {
        // 剣 = 12/3 + 5 + 20 + 10/3 = 32.33
        {withStats(20, 15, 9, 10, 12, 5), 32, 21, 27, 22},
        // Two thirds that add up to a whole: 1/3 + 2/3 = 1, not 0.999...
        {withStats(0, 0, 0, 2, 1, 0), 1, 1, 1, 1},
        // Halves: 盾 = 3/2 + 3/2 + 0 + 0 = 3
        {withStats(3, 0, 3, 0, 0, 0), 3, 3, 3, 0},
        {withStats(0, 0, 0, 0, 0, 0), 0, 0, 0, 0},
        // Negative values round down, not toward zero: 剣 = -1/3 → -1
        {withStats(0, 0, 0, 0, -1, 0), -1, -1, -1, -1},
        {withStats(-5, -5, -5, -5, -5, -5), -14, -9, -9, -9},
        // The largest values neither wrap nor lose precision.
        {withStats(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX), 5726623058, 3579139411,
         3579139411, 3579139411},
    };
    for (const auto& c : cases) {
        const status::Abilities a = status::abilitiesOf(c.record);
        EXPECT_EQ(a.sword, c.sword);
        EXPECT_EQ(a.shield, c.shield);
        EXPECT_EQ(a.punch, c.punch);
        EXPECT_EQ(a.kick, c.kick);
    }
}

// Stage 7 leads to the town and stage 8 to the fortress. Every other value, including 0, negatives
// and INT32_MAX, falls back to the title.
TEST(StatusRules, BackLeadsWhereTheStageSays) {
    EXPECT_EQ(status::backFrom(7), Place::Town);
    EXPECT_EQ(status::backFrom(8), Place::Fortress);
    for (int32_t other : {0, 5, 6, 9, -8, INT32_MAX}) EXPECT_EQ(status::backFrom(other), Place::Title) << other;
}
