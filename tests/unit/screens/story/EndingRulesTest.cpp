/*
 * Checks that ending::finishScenario moves Stage from 8 to 9 and adds 400 gold, leaving other
 * slots such as Level untouched.
 */
#include "screens/story/EndingRules.h"

#include "state/Slots.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(EndingRules, TheEndFinishesTheStageAndPaysFourHundredGoldWithoutWrapping) {
    const struct {
        // INT32_MAX - 100 plus 400 would overflow, so the sum stops at INT32_MAX; negative gold
        // still gains the full 400.
        std::int32_t gold, after;
    } cases[] = {{0, 400}, {1234, 1634}, {-500, -100}, {INT32_MAX - 100, INT32_MAX}, {INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        SaveData record;
        record.vars[slot::Stage] = 8;
        record.vars[slot::Gold] = c.gold;
        record.vars[slot::Level] = 12;
        SaveData expected = record;
        expected.vars[slot::Stage] = 9;
        expected.vars[slot::Gold] = c.after;
        ending::finishScenario(record);
        EXPECT_EQ(record.vars, expected.vars) << c.gold;
    }
}
