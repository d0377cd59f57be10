#pragma once
// The map as the player sees it: five rows of five full-width symbols
// centred on the hero, the caption of one large label.
#include "screens/dungeon/FloorMap.h"

#include <array>
#include <string>
#include <string_view>

namespace dungeon {

// The symbol of each cell code (a locked door looks like any door).
inline constexpr std::array<std::string_view, 10> CellSymbols = {
    "　", "■", "□", "□", "＄", "？", "†", "▲", "▼", "☆",
};
inline constexpr std::string_view HeroSymbol = "♀";
// Anything beyond the grid's edge.
inline constexpr std::string_view OutsideSymbol = "　";

// Five lines of five symbols, the lines joined by CR LF, the hero in the
// centre. Cells beyond the grid on any side draw as blank space, so a
// position far outside the grid still draws.
std::string mapViewText(const MapGrid& grid, GridCell hero);

}  // namespace dungeon
