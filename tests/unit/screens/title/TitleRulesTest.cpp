/*
 * Checks that resumeAt maps a saved stage to the place Continue resumes at (5 and 6 the opening, 7
 * town, 8 fortress, 9 ending, every other value none), and that startContinue clears only
 * PendingBoss.
 */
#include "screens/title/TitleRules.h"

#include "state/Slots.h"

#include <gtest/gtest.h>

TEST(TitleRules, StageDecidesWhereAContinueResumes) {
    const struct {
        int stage;
        std::optional<Place> where;
    } cases[] = {
        {5, Place::Opening}, {6, Place::Opening}, {7, Place::Town},  {8, Place::Fortress}, {9, Place::Ending},
        {4, std::nullopt},   {10, std::nullopt},  {0, std::nullopt}, {-7, std::nullopt},   {2147483647, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(resumeAt(c.stage), c.where) << "stage " << c.stage;
}

TEST(TitleRules, AContinueForgetsThePendingBossAndNothingElse) {
    SaveData record;
    // A boss code left pending must be dropped while Stage and Gold keep their saved values.
    record.vars[slot::PendingBoss] = 11;
    record.vars[slot::Stage] = 8;
    record.vars[slot::Gold] = 123;
    SaveData expected = record;
    expected.vars[slot::PendingBoss] = 0;
    startContinue(record);
    EXPECT_EQ(record.vars, expected.vars);
}
