#include "screens/dungeon/MapView.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace dungeon;

namespace {
std::string lines(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) {
        if (!out.empty()) out += "\r\n";
        out += r;
    }
    return out;
}
}  // namespace

TEST(MapView, EntryOfFloorOneShowsTheTopLeftCorner) {
    // On the stairs up: nothing above row 1 or left of column 1, walls
    // around, the hero between two walls.
    const MapGrid grid;
    const std::string text = mapViewText(grid, cellOf(1, 0, 0));
    EXPECT_EQ(text, lines({"　　　　　", "　■■■■", "　■♀■　", "　■　■■", "　■　　□"}));
    EXPECT_EQ(text.size(), std::size_t(25 * 3 + 4 * 2));  // 29 characters: 25 symbols, 4 CR LF
}

TEST(MapView, ChosenCells) {
    const MapGrid grid;
    const struct {
        int floor, x, y;
        std::string text;
    } cases[] = {
        // The floor-1 boss spot and the inscription beside the hero; the
        // boss's symbol shows while he stands next to it.
        {1, 3, 10, lines({"■■■■■", "■　　　■", "　☆♀？□", "■　　　■", "■■■■■"})},
        // Floor 2's top edge: floor 1's margin row draws blank, never floor 1.
        {2, 0, 0, lines({"　　　　　", "　■■■■", "　■♀■■", "　■　■■", "　■　■■"})},
        // Floor 3 in the treasure room: signboard and locked door look like any sign and door.
        {3, 18, 2, lines({"　■　　＄", "　■　　　", "†□♀　　", "　■■■■", "　　　　　"})},
        // Floor 5 below its locked door.
        {5, 19, 2, lines({"　　　■■", "■■□■■", "　　♀■■", "　　　■■", "　　　■■"})},
        // Floor 6, bottom right: the wall, then the margin row and column.
        {6, 20, 20, lines({"　　　■　", "　　　■　", "　　♀■　", "■■■■　", "　　　　　"})},
        // The last boss's spot, just below the hero.
        {6, 6, 16, lines({"　　　　　", "■■■■■", "　■♀　■", "　■☆　□", "■■■■■"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapViewText(grid, cellOf(c.floor, c.x, c.y)), c.text)
            << "floor " << c.floor << " (" << c.x << ", " << c.y << ")";
}

TEST(MapView, TheHerosCellShowsAgainOnceHeStepsOff) {
    MapGrid grid;
    const GridCell door = cellOf(1, 2, 2);
    EXPECT_EQ(mapViewText(grid, door), lines({"▲■　　　", "　■■　■", "　　♀　　", "■■■　■", "■■　　　"}));
    EXPECT_EQ(mapViewText(grid, cellOf(1, 1, 2)), lines({"■▲■　　", "■　■■　", "■　♀□　", "■■■■　", "■■■　　"}));
    grid.set(door, FloorCell);  // opened: floor until the grid is built again
    EXPECT_EQ(mapViewText(grid, cellOf(1, 1, 2)), lines({"■▲■　　", "■　■■　", "■　♀　　", "■■■■　", "■■■　　"}));
}

TEST(MapView, PositionsBeyondTheGridDrawBlankAndNeverReadOutside) {
    const MapGrid grid;
    const std::string alone = lines({"　　　　　", "　　　　　", "　　♀　　", "　　　　　", "　　　　　"});
    for (GridCell hero : {GridCell{INT32_MAX + 2LL, INT32_MAX + 2LL}, GridCell{INT32_MIN + 2LL, 50},
                          GridCell{12, -2147483646LL}, GridCell{-3, -3}, GridCell{30, 70}, GridCell{12, 200}})
        EXPECT_EQ(mapViewText(grid, hero), alone) << hero.col << ", " << hero.row;
    // Half over the bottom-right edge: only the grid's own corner shows.
    EXPECT_EQ(mapViewText(grid, GridCell{25, 145}),
              lines({"■　　　　", "　　　　　", "　　♀　　", "　　　　　", "　　　　　"}));
}
