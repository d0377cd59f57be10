/*
 * Tests the skill list rules on records that differ in the seventeen marker slots 55 through 71.
 * unlockDimensionGravity returns true only when every marker holds its exact expected value and
 * slot 72 is not yet 88; it then writes 88 into slot 72. rowShown reads the markers row by row,
 * and row 19 depends on slot 72 alone.
 */
#include "screens/character/SkillList.h"

#include <gtest/gtest.h>

namespace {
// The value each marker slot must hold, in order: slot 55 + i expects Learned[i].
constexpr int32_t Learned[] = {1, 52, 66, 40, 21, 23, 12, 9, 78, 32, 19, 70, 33, 26, 15, 81, 3};

// A record where all seventeen markers hold their expected values and every other slot keeps its
// default.
SaveData allLearned() {
    SaveData r;
    for (int i = 0; i < 17; ++i) r.vars[size_t(55 + i)] = Learned[i];
    return r;
}
}  // namespace

TEST(SkillList, DimensionGravityUnlocksWhenAllSeventeenAreLearned) {
    const struct {
        const char* what;
        int slot;  // a slot changed from the all-learned record (0 none)
        int32_t value;
        bool unlocks;
    } cases[] = {
        {"all seventeen", 0, 0, true},
        {"みだれ斬り missing", 55, 0, false},
        {"アースシェイク missing", 71, 0, false},
        {"a marker with another value", 55, 2, false},
        {"ドラゴンウィング with the value of the next slot", 70, 3, false},
        {"a negative marker", 63, -78, false},
    };
    for (const auto& c : cases) {
        SaveData r = allLearned();
        // A wrong value in one slot is enough to block the unlock. For example, slot 70 set to 3
        // holds Learned[16], the value meant for slot 71, so the right number in the wrong slot
        // still fails.
        if (c.slot) r.vars[size_t(c.slot)] = c.value;
        EXPECT_EQ(skills::unlockDimensionGravity(r), c.unlocks) << c.what;
        // A failed check leaves slot 72 at 0, so nothing is written unless the unlock happens.
        EXPECT_EQ(r.vars[72], c.unlocks ? 88 : 0) << c.what;
        // Row T shows in the same opening that unlocks it.
        EXPECT_EQ(skills::rowShown(r, 19), c.unlocks) << c.what;
    }
}

// With slot 72 already at 88, the call reports no new unlock, keeps the value and still shows row
// 19.
TEST(SkillList, AnUnlockIsNeverTakenBack) {
    SaveData r;
    r.vars[72] = 88;
    EXPECT_FALSE(skills::unlockDimensionGravity(r));
    EXPECT_EQ(r.vars[72], 88);
    EXPECT_TRUE(skills::rowShown(r, 19));
}

TEST(SkillList, RowsShowByTheirMarkers) {
    SaveData fresh;
    const SaveData learned = allLearned();
    // A fresh record shows only rows 0 and 10. The all-learned record shows every other row too,
    // except row 19, which waits for slot 72.
    for (int row = 0; row < skills::RowCount; ++row) {
        const bool always = row == 0 || row == 10;  // 剣技・霞 and 精霊の歌
        EXPECT_EQ(skills::rowShown(fresh, row), always) << row;
        if (row != 19) {
            EXPECT_TRUE(skills::rowShown(learned, row)) << row;
        }
    }
    // Each marker opens its own row only: C is みだれ打ち (slot 56), L is 精霊の鉄槌 (slot 64).
    SaveData one;
    // These two markers, set alone, open exactly rows 2 and 11 alongside the two that are always
    // shown.
    one.vars[56] = 52;
    one.vars[64] = 32;
    for (int row = 0; row < skills::RowCount; ++row)
        EXPECT_EQ(skills::rowShown(one, row), row == 0 || row == 10 || row == 2 || row == 11) << row;
}
