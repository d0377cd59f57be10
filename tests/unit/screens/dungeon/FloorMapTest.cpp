/*
 * Tests the floor table and the coordinate helpers built on it. FloorRows holds FloorCount floors
 * of 24 rows each, starting at floorTop(f), with one digit per cell as the cell code. cellOf turns
 * a floor's shown X and Y into a 1-based grid cell. MapGrid keeps an editable copy of the table
 * that build() restores, and inside() bounds it to 24 columns by 144 rows.
 */
#include "screens/dungeon/FloorMap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace dungeon;

namespace {
// Reads the code straight from the table, not from a MapGrid. The 1-based row and column become
// 0-based indexes, and the digit character minus '0' gives the code.
int codeAt(int floor, int x, int y) {
    const GridCell c = cellOf(floor, x, y);
    return FloorRows[std::size_t(c.row - 1)][std::size_t(c.col - 1)] - '0';
}
}  // namespace

// Within each floor's 24-by-24 block, row 24 and column 24 must be margin 0. Rows 1 and 23 and
// columns 1 and 23 must be wall 1. The margin test runs first, so a cell on both a wall line and
// the margin is checked as margin.
TEST(FloorMap, EveryFloorIsClosedByItsWallWithAMarginOutside) {
    for (int f = 1; f <= FloorCount; ++f) {
        for (int k = 1; k <= FloorSize; ++k) {
            const std::string_view row = FloorRows[std::size_t(floorTop(f) + k - 1)];
            ASSERT_EQ(row.size(), std::size_t(GridColumnCount)) << "floor " << f << " row " << k;
            for (int c = 1; c <= GridColumnCount; ++c) {
                const char ch = row[std::size_t(c - 1)];
                ASSERT_TRUE(ch >= '0' && ch <= '9') << "floor " << f << " row " << k << " col " << c;
                // Cells inside the wall ring are not checked here; the next test covers them.
                if (k == 24 || c == 24) {
                    EXPECT_EQ(ch, '0') << "margin, floor " << f << " row " << k << " col " << c;
                } else if (k == 1 || k == 23 || c == 1 || c == 23) {
                    EXPECT_EQ(ch, '1') << "outer wall, floor " << f << " row " << k << " col " << c;
                }
            }
        }
    }
}

TEST(FloorMap, SpecialCellsLieWhereThePlayerMeetsThem) {
    struct Special {
        int floor, code, x, y;
    };
    const Special cells[] = {
        {1, StairsUp, 0, 0},     {1, StairsDown, 0, 5},  {1, Door, 2, 2},         {1, Door, 5, 10},
        {1, Door, 7, 10},        {1, BossSpot, 2, 10},   {1, Inscription, 4, 10}, {1, Signboard, 6, 10},
        {2, StairsDown, 0, 0},   {2, StairsUp, 0, 6},    {2, Signboard, 1, 3},    {2, Inscription, 9, 18},
        {2, Treasure, 9, 20},    {3, StairsUp, 0, 0},    {3, StairsDown, 0, 6},   {3, Door, 2, 3},
        {3, Signboard, 1, 3},    {3, Signboard, 16, 2},  {3, LockedDoor, 17, 2},  {3, Treasure, 20, 0},
        {3, Inscription, 10, 7}, {3, BossSpot, 10, 12},  {4, StairsDown, 0, 0},   {4, StairsUp, 0, 6},
        {4, Signboard, 1, 3},    {4, Treasure, 0, 8},    {4, Inscription, 0, 18}, {5, StairsUp, 0, 0},
        {5, StairsDown, 3, 0},   {5, LockedDoor, 19, 1}, {6, StairsUp, 3, 0},     {6, BossSpot, 6, 17},
    };
    // Counts each special code per floor. Doors are left out here because they are counted
    // separately per floor below.
    std::map<std::pair<int, int>, int> expected;  // (floor, code) -> count, doors apart
    for (const Special& s : cells) {
        EXPECT_EQ(codeAt(s.floor, s.x, s.y), s.code) << "floor " << s.floor << " (" << s.x << ", " << s.y << ")";
        if (s.code != Door) ++expected[{s.floor, s.code}];
    }
    // Nothing else special anywhere: every other cell is floor, wall or door.
    std::map<std::pair<int, int>, int> found;
    std::vector<int> doors(FloorCount + 1, 0);
    // Shown X and Y from 0 to 20 cover the 21 by 21 cells inside the walls. Shown X 0 is column 2,
    // and X 20 is column 22.
    for (int f = 1; f <= FloorCount; ++f)
        for (int y = 0; y <= 20; ++y)
            for (int x = 0; x <= 20; ++x) {
                const int code = codeAt(f, x, y);
                if (code == Door) ++doors[std::size_t(f)];
                else if (code != FloorCell && code != Wall) ++found[{f, code}];
            }
    EXPECT_EQ(found, expected);
    // Index 0 stays unused. Floors 1 through 6 hold 3, 18, 1, 6, 13 and 36 doors.
    EXPECT_EQ(doors, (std::vector<int>{0, 3, 18, 1, 6, 13, 36}));
}

// The grid starts as a copy of the table. set() changes one cell, and build() reads the table
// again, so a door opened with set returns to Door.
TEST(FloorMap, TheGridIsTheTableAndRebuildingClosesOpenedDoors) {
    MapGrid grid;
    const GridCell door = cellOf(1, 2, 2);
    EXPECT_EQ(grid.at(door), Door);
    EXPECT_EQ(grid.at({1, 1}), Wall);
    // Cell (24, 144) is the margin corner of the last floor, which reads as floor code.
    EXPECT_EQ(grid.at({24, 144}), FloorCell);
    grid.set(door, FloorCell);
    EXPECT_EQ(grid.at(door), FloorCell);
    grid.build();
    EXPECT_EQ(grid.at(door), Door);
}

// Columns 1 to 24 and rows 1 to 144 are accepted. Values past the 32-bit range in either field are
// still rejected.
TEST(FloorMap, InsideMeansTheGridAndNothingBeyond) {
    EXPECT_TRUE(MapGrid::inside({1, 1}));
    EXPECT_TRUE(MapGrid::inside({24, 144}));
    for (GridCell c : {GridCell{0, 1}, GridCell{1, 0}, GridCell{25, 1}, GridCell{1, 145}, GridCell{-5, -5},
                       GridCell{2147483649LL, 2}, GridCell{2, -2147483646LL}})
        EXPECT_FALSE(MapGrid::inside(c)) << c.col << ", " << c.row;
}

// Stored Y is row - 2 - 24 × (floor - 1). For example, row 50 on floor 3 gives 50 - 2 - 48 = 0,
// and row 142 on floor 6 gives 142 - 2 - 120 = 20.
TEST(FloorMap, ShownAndStoredCoordinates) {
    // X 0 Y 0 of floor 3 is grid column 2, row 50; stored Y counts over all floors.
    EXPECT_EQ(cellOf(3, 0, 0), (GridCell{2, 50}));
    EXPECT_EQ(shownX(2), 0);
    EXPECT_EQ(shownY(50, 3), 0);
    EXPECT_EQ(shownY(142, 6), 20);
}
