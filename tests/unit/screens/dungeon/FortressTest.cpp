#include "screens/dungeon/Fortress.h"

#include "FakeFortressHost.h"
#include "state/Slots.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <queue>

using namespace dungeon;

namespace {

// The arrows as the fortress takes them, and any other key (no direction).
using Key = std::optional<Direction>;
const Key Left = Direction::West, Up = Direction::North, Right = Direction::East, Down = Direction::South;
const Key LetterA = std::nullopt;

// A fortress opened on a record that stands on `floor` at X, Y.
struct Opened {
    Opened(std::int64_t floor, std::int32_t x, std::int32_t y) : host(record), fortress(record) {
        record.vars[slot::Floor] = std::int32_t(floor);
        record.vars[slot::PosX] = x;
        record.vars[slot::PosY] = std::int32_t(y + (floor >= 1 && floor <= 6 ? 24 * (floor - 1) : 0));
        record.vars[slot::Stage] = 7;
        fortress.open();
        host.fortress = &fortress;
    }
    GridCell shown() const { return {shownX(fortress.hero().col), shownY(fortress.hero().row, fortress.floorNo())}; }
    SaveData record;
    FakeFortressHost host;
    Fortress fortress;
};

std::string centreRow(const std::string& map) {
    const auto first = map.find("\r\n") + 2;
    const auto second = map.find("\r\n", first) + 2;
    return map.substr(second, map.find("\r\n", second) - second);
}

// The arrow presses of a shortest walk to `goal` on the hero's floor, past
// no other stairs and through locked doors only when `alsoOpen` says so.
// Floor 1's stairs down lie behind its boss spot, inscription and sign.
std::vector<Key> walkTo(const Fortress& f, GridCell goal, int alsoOpen = -1) {
    const GridCell start = f.hero();
    const struct {
        Key key;
        int dc, dr;
    } moves[] = {{Left, -1, 0}, {Up, 0, -1}, {Right, 1, 0}, {Down, 0, 1}};
    std::map<std::pair<std::int64_t, std::int64_t>, std::pair<GridCell, Key>> came;
    std::queue<GridCell> todo;
    todo.push(start);
    came[{start.col, start.row}] = {start, LetterA};
    if (start == goal) {  // step off and back on
        for (const auto& m : moves) {
            const GridCell n{start.col + m.dc, start.row + m.dr};
            if (MapGrid::inside(n) && f.grid().at(n) == FloorCell)
                for (const auto& back : moves)
                    if (back.dc == -m.dc && back.dr == -m.dr) return {m.key, back.key};
        }
        return {};
    }
    while (!todo.empty()) {
        const GridCell c = todo.front();
        todo.pop();
        if (c == goal) break;
        for (const auto& m : moves) {
            const GridCell n{c.col + m.dc, c.row + m.dr};
            if (!MapGrid::inside(n) || came.count({n.col, n.row})) continue;
            const int code = f.grid().at(n);
            if (code == Wall || code == StairsUp || code == StairsDown) {
                if (!(n == goal)) continue;
            } else if (code == LockedDoor && code != alsoOpen) {
                continue;
            }
            came[{n.col, n.row}] = {c, m.key};
            todo.push(n);
        }
    }
    std::vector<Key> keys;
    if (!came.count({goal.col, goal.row})) return keys;
    for (GridCell c = goal; !(c == start);) {
        const auto& [from, key] = came.at({c.col, c.row});
        keys.insert(keys.begin(), key);
        c = from;
    }
    return keys;
}

}  // namespace

TEST(Fortress, LoadPlacesTheHeroAndShowsWhereHeStands) {
    Opened o(2, 3, 5);
    EXPECT_EQ(o.fortress.hero(), cellOf(2, 3, 5));
    EXPECT_EQ(o.fortress.xLabel(), "X = 3");
    EXPECT_EQ(o.fortress.yLabel(), "Y = 5");
    EXPECT_EQ(o.fortress.floorLabel(), "地下 2 階");
    EXPECT_EQ(o.record.vars[slot::Stage], 8);
    EXPECT_EQ(o.fortress.mapText(), o.fortress.mapViewText());
    EXPECT_EQ(o.fortress.state(), FortressState::Exploring);
}

TEST(Fortress, LoadResetsANegativePositionButNotTheFloor) {
    Opened o(3, 7, -30);  // stored Y -30 + 48 = 18 is not negative: stays
    EXPECT_EQ(o.record.vars[slot::PosY], 18);
    Opened n(3, -1, 5);
    EXPECT_EQ(n.record.vars[slot::PosX], 0);
    EXPECT_EQ(n.record.vars[slot::PosY], 0);
    EXPECT_EQ(n.fortress.floorNo(), 3);
    EXPECT_EQ(n.fortress.hero(), (GridCell{2, 2}));  // above floor 3's block until the next key
    EXPECT_EQ(n.fortress.yLabel(), "Y = -48");
}

TEST(Fortress, EveryStairLinkByWalking) {
    // From the entry down to floor 6 and back up to the town, on foot.
    Opened o(1, 0, 0);
    o.record.vars[slot::FortressKey] = 77;  // floor 5's stairs down lie behind the locked door
    const struct {
        int floor, x, y;  // the stairs
        bool down;
        int toFloor, toX, toY;
    } links[] = {
        {1, 0, 5, true, 2, 0, 5},  {2, 0, 0, true, 3, 0, 0},  {3, 0, 6, true, 4, 0, 6},  {4, 0, 0, true, 5, 0, 0},
        {5, 3, 0, true, 6, 3, 0},  {6, 3, 0, false, 5, 3, 0}, {5, 0, 0, false, 4, 0, 0}, {4, 0, 6, false, 3, 0, 6},
        {3, 0, 0, false, 2, 0, 0}, {2, 0, 6, false, 1, 0, 6},
    };
    for (const auto& l : links) {
        ASSERT_EQ(o.fortress.floorNo(), l.floor);
        const std::vector<Key> path = walkTo(o.fortress, cellOf(l.floor, l.x, l.y), LockedDoor);
        ASSERT_FALSE(path.empty()) << "no way to the stairs of floor " << l.floor;
        o.host.answers.assign(path.size(), true);  // only the last step asks
        for (Key key : path) o.fortress.press(key, o.host.dice(), o.host);
        EXPECT_EQ(o.fortress.floorNo(), l.toFloor);
        EXPECT_EQ(o.shown(), (GridCell{l.toX, l.toY})) << "from floor " << l.floor;
        EXPECT_EQ(o.fortress.floorLabel(), "地下 " + std::to_string(l.toFloor) + " 階");
        EXPECT_EQ(centreRow(o.fortress.mapText()).find("♀"), std::size_t(6)) << "the map follows";
    }
    // Floor 1's stairs up lead out.
    const std::vector<Key> path = walkTo(o.fortress, cellOf(1, 0, 0));
    o.host.answers.assign(path.size(), true);
    for (Key key : path) o.fortress.press(key, o.host.dice(), o.host);
    EXPECT_EQ(o.fortress.exit(), Exit{Place::Town});
}

TEST(Fortress, AWallBumpStaysButStillRolls) {
    Opened o(1, 0, 1);
    const std::string before = o.fortress.mapText();
    o.host.queued = {0.0};  // 1 in 50
    o.fortress.press(Left, o.host.dice(), o.host);
    EXPECT_EQ(o.shown(), (GridCell{0, 1}));
    EXPECT_EQ(o.fortress.xLabel(), "X = 0");  // stepped back from the wall
    EXPECT_EQ(o.fortress.mapText(), before);
    EXPECT_EQ(o.host.rolls, 1);
    EXPECT_EQ(o.fortress.messages()[0], "モンスターと遭遇した！");
    EXPECT_TRUE(o.fortress.battleButtonShown());
    EXPECT_TRUE(o.fortress.locked());
    EXPECT_EQ(o.fortress.state(), FortressState::BattlePending);
}

TEST(Fortress, RollsAnnounceOnlyOnTheirOne) {
    const struct {
        double r;
        bool door;
        int roll;
    } cases[] = {{0.0, false, 1}, {0.0199, false, 1}, {0.02, false, 2}, {0.9999, false, 50},
                 {0.0, true, 1},  {0.3333, true, 1},  {0.34, true, 2},  {0.9999, true, 3}};
    for (const auto& c : cases) {
        Opened o(1, 1, 2);  // beside the door at (2, 2), floor on the left
        o.host.queued = {c.r};
        o.fortress.press(c.door ? Right : Left, o.host.dice(), o.host);
        EXPECT_EQ(o.fortress.encounterRoll(), c.roll) << c.r;
        EXPECT_EQ(o.fortress.battleButtonShown(), c.roll == 1) << c.r;
        const auto& m = o.fortress.messages();
        if (c.door) {
            EXPECT_EQ(m[0], "扉を開けました。");
            EXPECT_EQ(m[1], c.roll == 1 ? "モンスターと遭遇した！" : "");
        } else {
            EXPECT_EQ(m[0], c.roll == 1 ? "モンスターと遭遇した！" : "");
        }
    }
}

TEST(Fortress, ADoorOpensUntilTheGridIsBuiltAgain) {
    Opened o(1, 1, 2);
    o.fortress.press(Right, o.host.dice(), o.host);
    EXPECT_EQ(o.shown(), (GridCell{2, 2}));
    EXPECT_EQ(o.fortress.grid().at(cellOf(1, 2, 2)), FloorCell);
    o.fortress.press(Left, o.host.dice(), o.host);
    EXPECT_EQ(centreRow(o.fortress.mapText()), "■　♀　　");
    o.fortress.open();  // the screen opened again
    EXPECT_EQ(o.fortress.grid().at(cellOf(1, 2, 2)), Door);
}

TEST(Fortress, LockedDoorsBeforeAndAfterTheirFlags) {
    const struct {
        int floor, x, y;
        Key key;  // the cell before the door and the arrow towards it
        int flagSlot, flag;
        std::string first, second;
    } doors[] = {
        {3, 18, 2, Left, slot::BossFloor3Beaten, 37, "扉を開けました。", ""},
        {5, 19, 2, Up, slot::FortressKey, 77, "扉には鍵が掛かっている。", "要塞の鍵で扉が開いた。"},
    };
    for (const auto& d : doors) {
        Opened locked(d.floor, d.x, d.y);
        locked.record.vars[std::size_t(d.flagSlot)] = d.flag - 1;  // any other value: still locked
        locked.fortress.press(d.key, locked.host.dice(), locked.host);
        EXPECT_EQ(locked.shown(), (GridCell{d.x, d.y})) << "floor " << d.floor;
        EXPECT_EQ(locked.fortress.xLabel(), "X = " + std::to_string(d.x));
        EXPECT_EQ(locked.fortress.yLabel(), "Y = " + std::to_string(d.y));
        EXPECT_EQ(locked.fortress.messages()[0], "扉には鍵が掛かっている。");
        EXPECT_EQ(locked.fortress.messages()[1], "");
        EXPECT_EQ(locked.host.rolls, 0);

        Opened open(d.floor, d.x, d.y);
        open.record.vars[std::size_t(d.flagSlot)] = d.flag;
        open.host.queued = {0.0};  // the door roll hits
        open.fortress.press(d.key, open.host.dice(), open.host);
        EXPECT_EQ(open.fortress.grid().at(open.fortress.hero()), FloorCell) << "floor " << d.floor;
        EXPECT_NE(open.shown(), (GridCell{d.x, d.y}));
        EXPECT_EQ(open.fortress.messages()[0], d.first);
        EXPECT_EQ(open.fortress.messages()[1], "モンスターと遭遇した！");  // in place of the key line
        EXPECT_EQ(open.host.rolls, 1);
        Opened quiet(d.floor, d.x, d.y);
        quiet.record.vars[std::size_t(d.flagSlot)] = d.flag;
        quiet.fortress.press(d.key, quiet.host.dice(), quiet.host);
        EXPECT_EQ(quiet.fortress.messages()[1], d.second);
    }
}

TEST(Fortress, ALockedDoorSendsBackByTheLastArrowNotTheWayIn) {
    // Standing in floor 3's doorway (where a battle started after it had
    // opened, with a record that has lost the flag): a bump north, then a
    // key that is no arrow acts on the door and steps back south.
    Opened o(3, 17, 2);
    o.fortress.press(Up, o.host.dice(), o.host);  // wall
    EXPECT_EQ(o.fortress.lastDirection(), Direction::North);
    o.fortress.press(LetterA, o.host.dice(), o.host);
    EXPECT_EQ(o.shown(), (GridCell{17, 3}));
    EXPECT_EQ(o.fortress.messages()[0], "扉には鍵が掛かっている。");
}

TEST(Fortress, TheStepsOfAKeyPressInOrder) {
    // A key that is no arrow: the map is redrawn and the lines emptied
    // before the hint shows; then it acts on the hero's own cell.
    Opened o(1, 2, 6);
    o.host.queued = {0.0};
    o.fortress.press(Left, o.host.dice(), o.host);  // a wall, and a monster: the line is up
    ASSERT_EQ(o.fortress.messages()[0], "モンスターと遭遇した！");
    o.fortress.press(LetterA, o.host.dice(), o.host);
    EXPECT_EQ(o.host.log, (std::vector<std::string>{"inform カーソルキーで移動します | 　■♀　　"}));
    EXPECT_EQ(o.fortress.messages()[0], "");
    EXPECT_EQ(o.host.rolls, 2);                   // on floor it rolls again
    EXPECT_TRUE(o.fortress.battleButtonShown());  // walking never hides a button
    EXPECT_TRUE(o.fortress.locked());
}

TEST(Fortress, StairsUpSaveFirstThenAsk) {
    Opened o(2, 0, 5);  // above floor 2's stairs up
    o.record.vars[slot::Gold] = 99;
    o.host.answers = {false};
    o.fortress.press(Down, o.host.dice(), o.host);
    // The save holds the position read at the opening, not the stairs; the
    // question is asked with the hero shown on the stairs.
    ASSERT_EQ(o.host.log.size(), 2u);
    EXPECT_EQ(o.host.log[0], "save");
    EXPECT_EQ(o.host.log[1], "ask 町に戻る前に内容保存をお勧めします！階段をのぼりますか？ | 　■♀■■");
    EXPECT_EQ(o.host.saved[0].vars[slot::PosY], 24 + 5);
    EXPECT_EQ(o.host.saved[0].vars[slot::Gold], 99);
    EXPECT_EQ(o.shown(), (GridCell{0, 6}));  // No: on the stairs
    EXPECT_EQ(o.fortress.floorNo(), 2);
    // A key that is no arrow asks again, after another save.
    o.host.answers = {true};
    o.fortress.press(LetterA, o.host.dice(), o.host);
    EXPECT_EQ(o.host.saved.size(), 2u);
    EXPECT_EQ(o.fortress.floorNo(), 1);
    EXPECT_EQ(o.shown(), (GridCell{0, 6}));
    EXPECT_EQ(o.fortress.floorLabel(), "地下 1 階");
}

TEST(Fortress, TheClimbFromFloorOneSavesTheEntryAndLeavesForTownAfterThePress) {
    Opened o(1, 0, 1);
    o.host.answers = {true};
    o.fortress.press(Up, o.host.dice(), o.host);
    // Only the recommended save runs inside the press; the way to the town
    // is the screen's to take once press() has returned.
    EXPECT_EQ(o.host.log, (std::vector<std::string>{
                              "save", "ask 町に戻る前に内容保存をお勧めします！階段をのぼりますか？ | 　■♀■　"}));
    ASSERT_EQ(o.host.saved.size(), 1u);
    EXPECT_EQ(o.host.saved[0].vars[slot::PosY], 1);
    EXPECT_EQ(o.fortress.exit(), Exit{Place::Town});
    EXPECT_EQ(o.record.vars[slot::Floor], 1);
    EXPECT_EQ(o.record.vars[slot::PosX], 0);
    EXPECT_EQ(o.record.vars[slot::PosY], 0);
    EXPECT_EQ(o.record.vars[slot::Stage], 8);  // the town sets its own
    // The next press starts afresh: nowhere to go.
    o.fortress.press(Down, o.host.dice(), o.host);
    EXPECT_FALSE(o.fortress.exit());
}

TEST(Fortress, AClimbWhoseSaveFailsStaysOnTheStairs) {
    Opened o(1, 0, 1);
    o.host.answers = {true};
    o.fortress.press(Up, o.host.dice(), o.host);
    ASSERT_EQ(o.fortress.exit(), Exit{Place::Town});
    o.fortress.stay();  // the screen's leaving save failed
    EXPECT_FALSE(o.fortress.exit());
    EXPECT_EQ(o.fortress.floorNo(), 1);
    EXPECT_EQ(o.fortress.hero(), cellOf(1, 0, 0));
    EXPECT_EQ(o.fortress.floorLabel(), "地下 1 階");
    EXPECT_EQ(centreRow(o.fortress.mapText()), "　■♀■　");
}

TEST(Fortress, StairsDownAskWithoutSaving) {
    Opened o(1, 0, 6);
    o.host.answers = {false, true};
    o.fortress.press(Up, o.host.dice(), o.host);
    EXPECT_EQ(o.host.log, (std::vector<std::string>{"ask 階段をくだりますか？ | 　■♀■■"}));
    EXPECT_EQ(o.fortress.hero(), cellOf(1, 0, 5));
    o.fortress.press(LetterA, o.host.dice(), o.host);  // asks again
    EXPECT_EQ(o.fortress.floorNo(), 2);
    EXPECT_EQ(o.shown(), (GridCell{0, 5}));
    EXPECT_EQ(o.fortress.grid().at(o.fortress.hero()), FloorCell);
    EXPECT_TRUE(o.host.saved.empty());
}

TEST(Fortress, PositionGuardBringsAHeroAboveHisFloorBack) {
    Opened o(4, 5, 0);
    o.record.vars[slot::PosY] = 3;  // a row of floor 1 while the floor says 4
    o.fortress.open();
    EXPECT_EQ(o.fortress.hero(), (GridCell{7, 5}));
    o.fortress.press(Down, o.host.dice(), o.host);
    EXPECT_EQ(o.record.vars[slot::PosY], 72);  // Y 0 of floor 4, in the record
    EXPECT_EQ(o.shown(), (GridCell{5, 1}));
    EXPECT_EQ(o.fortress.yLabel(), "Y = 1");
}

TEST(Fortress, FarOutsideTheGridNothingBreaksAndTheNextKeyBringsHimBack) {
    const struct {
        std::int64_t floor;
        std::int32_t x, y;
    } files[] = {
        {1, INT32_MAX, INT32_MAX},
        {1, INT32_MAX, 0},
        {6, 0, INT32_MAX - 200},
        {1, 0, 143},
        {0, 0, 0},
        {-5, 3, 3},
        {7, 0, 0},
        {INT32_MAX, 5, 5},
        {INT32_MIN, 0, 0},
        {99, 22, 150},
    };
    for (const auto& f : files) {
        Opened o(f.floor, f.x, f.y);
        const std::string text = o.fortress.mapText();
        EXPECT_EQ(text.size(), std::size_t(83));
        for (Key key : {Right, LetterA, Down, Left, Up, Up}) o.fortress.press(key, o.host.dice(), o.host);
        EXPECT_TRUE(MapGrid::inside(o.fortress.hero())) << f.floor << " " << f.x << " " << f.y;
        EXPECT_EQ(o.fortress.floorNo(), f.floor);
        o.fortress.leaveFor(Place::Status);
        EXPECT_EQ(o.record.vars[slot::Floor], std::int32_t(f.floor));
    }
    // The outside-grid guard leaves the labels and the record alone.
    Opened o(1, INT32_MAX, 4);
    o.fortress.press(Right, o.host.dice(), o.host);
    EXPECT_EQ(o.fortress.hero(), (GridCell{2, 2}));
    EXPECT_EQ(o.fortress.xLabel(), "X = 2147483648");
    EXPECT_EQ(o.record.vars[slot::PosX], INT32_MAX);
    EXPECT_EQ(o.fortress.mapText(), o.fortress.mapViewText());
}

TEST(Fortress, AFloorBeyondTheRangeStillCountsStairs) {
    // A hand-edited floor far above 6 on floor 1's map: the stairs count
    // from it without wrapping round.
    Opened o(INT32_MAX, 0, 6);
    o.host.answers = {true};
    o.fortress.press(Up, o.host.dice(), o.host);
    EXPECT_EQ(o.fortress.floorNo(), std::int64_t(INT32_MAX) + 1);
    o.fortress.leaveFor(Place::Quit);
    EXPECT_EQ(o.record.vars[slot::Floor], INT32_MAX);
}

TEST(Fortress, SaveAndLeaveStoresWhereTheMapIsCentred) {
    Opened o(2, 4, 8);
    o.record.vars[slot::Stage] = 3;
    o.fortress.leaveFor(Place::Status);
    EXPECT_EQ(o.fortress.exit(), Exit{Place::Status});
    EXPECT_EQ(o.record.vars[slot::Stage], 8);
    EXPECT_EQ(o.record.vars[slot::Floor], 2);
    EXPECT_EQ(o.record.vars[slot::PosX], 4);
    EXPECT_EQ(o.record.vars[slot::PosY], 24 + 8);
    o.fortress.stay();
    o.fortress.press(Right, o.host.dice(), o.host);
    o.fortress.leaveFor(Place::Battle);
    EXPECT_EQ(o.record.vars[slot::PosX], 5);
    EXPECT_TRUE(o.host.saved.empty());  // the screen saves as it leaves
}

TEST(Fortress, BossSpotWaitsThenTheBattleButtonJoins) {
    Opened o(1, 3, 10);
    o.fortress.press(Left, o.host.dice(), o.host);
    EXPECT_EQ(o.fortress.state(), FortressState::BossWaiting);
    EXPECT_EQ(o.record.vars[slot::PendingBoss], 9);
    EXPECT_FALSE(o.fortress.locked());
    EXPECT_EQ(o.host.rolls, 0);  // events never roll
    o.host.queued = {0.0};
    o.fortress.press(Right, o.host.dice(), o.host);
    EXPECT_EQ(o.fortress.messages()[0], "モンスターと遭遇した！");
    EXPECT_TRUE(o.fortress.bossButtonShown());
    EXPECT_EQ(o.fortress.state(), FortressState::BattlePending);
    EXPECT_EQ(o.record.vars[slot::PendingBoss], 9);
    o.fortress.leaveFor(Place::Battle);
    EXPECT_EQ(o.record.vars[slot::PendingBoss], 9);  // the battle is the boss's
}

TEST(Fortress, TheBossButtonClearsHidesAndSaves) {
    Opened o(6, 6, 16);
    o.fortress.press(Down, o.host.dice(), o.host);
    ASSERT_TRUE(o.fortress.bossButtonShown());
    o.fortress.startBossBattle();
    EXPECT_EQ(o.fortress.exit(), Exit{Place::Battle});
    EXPECT_FALSE(o.fortress.bossButtonShown());
    o.fortress.stay();                          // its save failed
    EXPECT_TRUE(o.fortress.bossButtonShown());  // try again
    o.fortress.startBossBattle();
    EXPECT_FALSE(o.fortress.bossButtonShown());
    EXPECT_EQ(o.fortress.messages(), MessageLines{});
    EXPECT_EQ(o.record.vars[slot::PendingBoss], 11);
    EXPECT_EQ(o.record.vars[slot::PosY], 120 + 17);
}

// The map in words: the hero's floor and position and the cell in each of
// the four directions, the one beyond the grid's edge included; it follows
// him after a step and sees an opened door as floor.
TEST(Fortress, SurroundingsTellWhatLiesInEachDirection) {
    using N = Neighbour;
    const struct {
        int floor, x, y;
        N north, east, south, west;
    } table[] = {
        {1, 0, 1, N::StairsUp, N::Wall, N::Floor, N::Wall},
        {1, 1, 2, N::Wall, N::Door, N::Wall, N::Floor},
        {1, 0, 6, N::StairsDown, N::Wall, N::Floor, N::Wall},
        {1, 3, 10, N::Floor, N::Inscription, N::Floor, N::Boss},
        {1, 22, 0, N::Floor, N::Outside, N::Floor, N::Wall},
        {2, 9, 19, N::Inscription, N::Floor, N::Treasure, N::Floor},
        {3, 18, 2, N::Floor, N::Floor, N::Wall, N::LockedDoor},
    };
    for (const auto& row : table) {
        Opened o(row.floor, row.x, row.y);
        EXPECT_EQ(o.fortress.surroundings(),
                  (Surroundings{row.floor, row.x, row.y, row.north, row.east, row.south, row.west}))
            << "floor " << row.floor << " X " << row.x << " Y " << row.y;
    }
    Opened walked(1, 1, 2);
    walked.fortress.press(Right, walked.host.dice(), walked.host);
    const Surroundings s = walked.fortress.surroundings();
    EXPECT_EQ((GridCell{s.x, s.y}), (GridCell{2, 2}));
    EXPECT_EQ(s.west, N::Floor);
    walked.fortress.press(Left, walked.host.dice(), walked.host);
    EXPECT_EQ(walked.fortress.surroundings().east, N::Floor);  // the door stays open
}

// The whole map in words stands cell for cell where the map draws its
// symbols: a locked door drawn as a door, the dark beyond the grid blank,
// the hero in the middle.
TEST(Fortress, ViewTellsEveryCellTheMapShows) {
    using N = Neighbour;
    const std::map<N, std::string> drawn = {
        {N::Floor, "　"},     {N::Wall, "■"},         {N::Door, "□"},      {N::LockedDoor, "□"},
        {N::Treasure, "＄"},  {N::Inscription, "？"}, {N::Signboard, "†"}, {N::StairsUp, "▲"},
        {N::StairsDown, "▼"}, {N::Boss, "☆"},         {N::Outside, "　"},
    };
    const struct { int floor, x, y; } places[] = {{1, 0, 0}, {1, 3, 10}, {2, 9, 19}, {3, 18, 2}, {1, 20, 20}};
    for (const auto& at : places) {
        Opened o(at.floor, at.x, at.y);
        std::string map = o.fortress.mapText();
        std::erase_if(map, [](char c) { return c == '\r' || c == '\n'; });
        const auto view = o.fortress.view();
        ASSERT_EQ(map.size(), view.size() * 3);  // every symbol is three bytes of UTF-8
        for (std::size_t i = 0; i < view.size(); ++i)
            EXPECT_EQ(map.substr(i * 3, 3), i == view.size() / 2 ? std::string("♀") : drawn.at(view[i]))
                << "floor " << at.floor << " X " << at.x << " Y " << at.y << ", cell " << i;
    }
}

// What closing the window would lose: a step away, not a step there and
// back (the door he opened is no progress).
TEST(Fortress, UnsavedOnlyWhileTheHeroStandsElsewhere) {
    Opened o(1, 1, 2);
    EXPECT_FALSE(o.fortress.unsaved());
    o.fortress.press(Right, o.host.dice(), o.host);
    EXPECT_TRUE(o.fortress.unsaved());
    o.fortress.press(Left, o.host.dice(), o.host);
    EXPECT_FALSE(o.fortress.unsaved());
}
