/*
 * Builds the map caption by walking the 5×5 window around the hero row by row, choosing the hero,
 * outside or cell symbol for each position.
 */
#include "screens/dungeon/MapView.h"

namespace dungeon {

std::string mapViewText(const MapGrid& grid, GridCell hero) {
    std::string text;
    // Room for 25 symbols of three UTF-8 bytes each plus four CR LF joins: 75 + 8 = 83 bytes.
    text.reserve(5 * 5 * 3 + 4 * 2);
    for (std::int64_t r = hero.row - 2; r <= hero.row + 2; ++r) {
        for (std::int64_t c = hero.col - 2; c <= hero.col + 2; ++c) {
            const GridCell cell{c, r};
            if (cell == hero) text += HeroSymbol;
            else if (!MapGrid::inside(cell)) text += OutsideSymbol;
            else text += CellSymbols[std::size_t(grid.at(cell))];
        }
        if (r != hero.row + 2) text += "\r\n";
    }
    return text;
}

}  // namespace dungeon
