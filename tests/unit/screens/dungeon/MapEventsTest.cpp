/*
 * Exercises runCellEvent, which takes a cell code, a floor, a column, the save record and a set of
 * message lines, writes the messages and may change the record's vars, and returns an EventEffect
 * whose callsBoss says whether a boss fight starts. A treasure writes its find flag and raises its
 * stats once; on a later visit it shows the repeat line and leaves the record alone. Raises
 * saturate at INT_MAX. Inscriptions and signboards only print text chosen by floor and column. A
 * boss spot writes its boss code into PendingBoss until that boss's beaten slot holds the exact
 * beaten value.
 */
#include "screens/dungeon/MapEvents.h"

#include "screens/dungeon/FloorMap.h"
#include "state/Slots.h"

#include <gtest/gtest.h>

#include <climits>

using namespace dungeon;

namespace {
// Fills only the first two of the four message lines and leaves the rest empty; b defaults to
// empty for one-line messages.
MessageLines two(const char* a, const char* b = "") { return {a, b, "", ""}; }
}  // namespace

// Each row gives a floor, the slot that records the find and the value written there, the first
// and repeat messages, and the stat raises as (slot, amount) pairs.
TEST(MapEvents, EachTreasureOnceThenTheRepeatLine) {
    const struct {
        int floor, flagSlot, flag;
        MessageLines first, again;
        std::vector<std::pair<int, int>> raises;
    } finds[] = {
        {2,
         slot::SwordsmanMedal,
         55,
         two("宝箱を発見！", "「剣士の勲章」を手に入れた！"),
         two("宝箱を発見！", "だが、すでにアイテムはなかった・・・"),
         {{slot::Insight, 3}, {slot::Concentration, 3}}},
        {3,
         slot::FlameMagatama,
         25,
         two("宝箱を発見！", "「焔のまがだま」を手に入れた！"),
         two("宝箱を発見！", "だが、すでにアイテムはなかった・・・"),
         {{slot::FireLevel, 12}}},
        {4,
         slot::FortressKey,
         77,
         two("床に何かが光っっている。", "「要塞の鍵」を手に入れた！"),
         two("床に何かが光っっている。", "だが、気のせいだった・・・"),
         {}},
    };
    for (const auto& f : finds) {
        SaveData record;
        // Giving every slot a distinct value (slot 3 holds 103) makes any stray write show up in
        // the whole-array comparison below.
        for (int i = 0; i < slot::SlotCount; ++i) record.vars[std::size_t(i)] = 100 + i;
        SaveData before = record;
        MessageLines lines;
        EXPECT_FALSE(runCellEvent(Treasure, f.floor, 5, record, lines).callsBoss);
        EXPECT_EQ(lines, f.first) << "floor " << f.floor;
        // The expected record is built by hand: on floor 2, SwordsmanMedal becomes 55 and Insight
        // and Concentration each go up by 3 from their starting values.
        before.vars[std::size_t(f.flagSlot)] = f.flag;
        for (auto [s, by] : f.raises) before.vars[std::size_t(s)] += by;
        EXPECT_EQ(record.vars, before.vars) << "floor " << f.floor;

        MessageLines again;
        // The record now holds the flag value, so this visit must take the repeat path.
        runCellEvent(Treasure, f.floor, 5, record, again);
        EXPECT_EQ(again, f.again);
        EXPECT_EQ(record.vars, before.vars) << "nothing changes on a second visit";
    }
}

// Insight at INT_MAX - 1 plus 3 must stop at INT_MAX rather than wrap, Concentration already at
// INT_MAX stays put, and the find flag is still written.
TEST(MapEvents, RaisesStopAtTheTopOfTheRange) {
    SaveData record;
    record.vars[slot::Insight] = INT_MAX - 1;
    record.vars[slot::Concentration] = INT_MAX;
    MessageLines lines;
    runCellEvent(Treasure, 2, 11, record, lines);
    EXPECT_EQ(record.vars[slot::Insight], INT_MAX);
    EXPECT_EQ(record.vars[slot::Concentration], INT_MAX);
    EXPECT_EQ(record.vars[slot::SwordsmanMedal], 55);
}

// An empty MessageLines marks a spot that says nothing, such as column 15 on floor 3 or a treasure
// code on floor 1.
TEST(MapEvents, InscriptionsAndSignboards) {
    const struct {
        int code, floor, col;
        MessageLines lines;
    } cases[] = {
        {Inscription, 1, 6,
         two("鎧を着た兵士の死体が、沢山転がっている。", "任務をまっとうできなかった警備兵のようだ・・・。")},
        {Inscription, 2, 11, two("一際豪華な部屋だ。", "一目で位の高い人物の部屋だったのがわかる。")},
        {Inscription, 3, 12, two("「ここより剣闘士の入り口。", "すべての剣闘士に武運あることを。」")},
        {Inscription, 4, 2, two("張り紙がある・・・", "「兵士ロッカールーム」")},
        {Inscription, 5, 2, {}},
        {Signboard, 1, 8, two("看板・・・・・", "「ブリンダル要塞通行審査所」")},
        {Signboard, 2, 3, two("看板・・・・・", "「ブリンダル要塞兵士駐在所」")},
        {Signboard, 3, 3, two("看板・・・・・", "「ブリンダル要塞闘技場」")},
        {Signboard, 3, 18, two("看板・・・・・", "「闘技場換金所」")},
        {Signboard, 3, 15, {}},  // between the two: neither
        {Signboard, 4, 3, two("看板・・・・・", "「ブリンダル要塞兵士訓練所」")},
        {Signboard, 6, 3, {}},
        {Treasure, 1, 3, {}},
    };
    for (const auto& c : cases) {
        SaveData record;
        // Text events must leave every slot as it was.
        const SaveData before = record;
        MessageLines lines;
        runCellEvent(c.code, c.floor, c.col, record, lines);
        EXPECT_EQ(lines, c.lines) << "code " << c.code << " floor " << c.floor << " col " << c.col;
        EXPECT_EQ(record.vars, before.vars);
    }
}

// Each case sets the beaten slot to either its beaten value or one more, then checks the lines,
// the code left in PendingBoss and callsBoss.
TEST(MapEvents, BossSpotsCallTheirBossUntilItIsBeaten) {
    const struct {
        int floor, beatenSlot, beaten;
        bool isBeaten;
        MessageLines lines;
        int code;  // in the record afterwards
    } cases[] = {
        {1, slot::BossFloor1Beaten, 10, false, two("死体を掻き分け、何かが動めいた！"), 9},
        {1, slot::BossFloor1Beaten, 10, true, two("大蛇の死体が転がっている・・・。"), 0},
        {3, slot::BossFloor3Beaten, 37, false, two("闘技場の中央に何者かが立っている。", "何者かが襲い掛かってきた！"),
         10},
        {3, slot::BossFloor3Beaten, 37, true, two("ペンギンさんの死体が転がっている・・・。"), 0},
        {6, slot::BossFloor1Beaten, 10, true, two("大きな影が揺らめいた。", "何かが襲い掛かってきた！"), 11},
        {2, slot::BossFloor1Beaten, 10, false, {}, 0},
    };
    for (const auto& c : cases) {
        SaveData record;
        // Only the exact value counts as beaten: for floor 1, 11 in BossFloor1Beaten still calls
        // the boss.
        record.vars[std::size_t(c.beatenSlot)] = c.isBeaten ? c.beaten : c.beaten + 1;
        // Together with the floor-1 flag set by the row, both earlier bosses read as beaten for
        // the floor-6 case.
        if (c.floor == 6) record.vars[slot::BossFloor3Beaten] = 37;  // the last boss has no beaten flag
        MessageLines lines;
        const EventEffect e = runCellEvent(BossSpot, c.floor, 8, record, lines);
        EXPECT_EQ(lines, c.lines) << "floor " << c.floor;
        EXPECT_EQ(record.vars[slot::PendingBoss], c.code);
        // callsBoss is expected exactly when a nonzero code was written; a beaten boss or floor 2
        // leaves 0.
        EXPECT_EQ(e.callsBoss, c.code != 0);
    }
}
