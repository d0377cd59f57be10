#pragma once
// The fortress ブリンダル: six floors of 24 x 24 cells, stacked top to bottom
// into one grid of 144 rows and 24 columns. Rows and columns count from 1.
// The hero's position is held in grid coordinates, so one floor down is a
// step of 24 rows; the screen shows X and Y counted from the floor's own
// top-left inside cell.
#include <array>
#include <cstdint>
#include <string_view>

namespace dungeon {

inline constexpr int FloorCount = 6;
inline constexpr int FloorSize = 24;                         // rows and columns of one floor block
inline constexpr int GridRowCount = FloorCount * FloorSize;  // 144
inline constexpr int GridColumnCount = FloorSize;            // 24

// What a cell holds.
enum Code : int {
    FloorCell = 0,
    Wall = 1,
    Door = 2,
    LockedDoor = 3,
    Treasure = 4,
    Inscription = 5,
    Signboard = 6,
    StairsUp = 7,
    StairsDown = 8,
    BossSpot = 9,
};

// The six floors, one string of 24 digits a grid row.
extern const std::array<std::string_view, GridRowCount> FloorRows;

// A cell of the grid (column, row), wide enough for any position a save
// file can hold.
struct GridCell {
    std::int64_t col = 0;
    std::int64_t row = 0;
    bool operator==(const GridCell&) const = default;
};

// The cells of all six floors. An opened door becomes floor until the grid
// is built again.
class MapGrid {
public:
    MapGrid() { build(); }
    // Fills every cell from FloorRows: all doors closed, all locks locked.
    void build();

    static bool inside(GridCell c) {
        return c.col >= 1 && c.col <= GridColumnCount && c.row >= 1 && c.row <= GridRowCount;
    }
    // The code of a cell inside the grid.
    int at(GridCell c) const { return cells_[index(c)]; }
    void set(GridCell c, int code) { cells_[index(c)] = std::int16_t(code); }

private:
    static std::size_t index(GridCell c) { return std::size_t((c.row - 1) * GridColumnCount + (c.col - 1)); }
    std::array<std::int16_t, GridRowCount * GridColumnCount> cells_{};
};

// Coordinates as the screen shows them and the save file keeps them:
//   X = column - 2, Y = row - 2 - 24 (floor - 1), stored Y = row - 2.
inline bool isFloor(std::int64_t floor) { return floor >= 1 && floor <= FloorCount; }
inline std::int64_t floorTop(std::int64_t floor) { return FloorSize * (floor - 1); }
inline std::int64_t shownX(std::int64_t col) { return col - 2; }
inline std::int64_t shownY(std::int64_t row, std::int64_t floor) { return row - 2 - floorTop(floor); }
// The grid cell of X and Y on a floor.
inline GridCell cellOf(std::int64_t floor, std::int64_t x, std::int64_t y) { return {x + 2, y + 2 + floorTop(floor)}; }

}  // namespace dungeon
