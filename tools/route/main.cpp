// route: the `key` lines of a shortest walk between two cells of one floor
// of the fortress, for writing driver scripts that cross a floor.
//
//   route FLOOR X1 Y1 X2 Y2
//
// X and Y are counted as the fortress screen shows them (0, 0 is the first
// inside cell of the floor). The walk crosses floor and doors only: it never
// steps on stairs, locked doors or a cell with an event, except the last
// cell, which may be any of them. Steps in one direction are printed as one
// held key (`key CODE COUNT`). Exit status 1 when no such walk exists.
#include "platform/KeyCodes.h"
#include "screens/dungeon/FloorMap.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace {

struct Step {
    int key;
    int dCol;
    int dRow;
    const char* name;
};
constexpr std::array<Step, 4> Steps{{{keys::Left, -1, 0, "west"},
                                     {keys::Up, 0, -1, "north"},
                                     {keys::Right, 1, 0, "east"},
                                     {keys::Down, 0, 1, "south"}}};

bool passable(int code) { return code == dungeon::FloorCell || code == dungeon::Door; }

int usage() {
    std::fputs("usage: route FLOOR X1 Y1 X2 Y2\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return usage();
    long v[5];
    for (int i = 0; i < 5; ++i) {
        char* end = nullptr;
        v[i] = std::strtol(argv[i + 1], &end, 10);
        if (*end != '\0') return usage();
    }
    const long floor = v[0];
    if (!dungeon::isFloor(floor)) {
        std::fprintf(stderr, "route: no floor %ld (1 to %d)\n", floor, dungeon::FloorCount);
        return 2;
    }
    const dungeon::GridCell from = dungeon::cellOf(floor, v[1], v[2]);
    const dungeon::GridCell to = dungeon::cellOf(floor, v[3], v[4]);
    const long top = dungeon::floorTop(floor);
    auto onFloor = [&](dungeon::GridCell c) {
        return dungeon::MapGrid::inside(c) && c.row > top && c.row <= top + dungeon::FloorSize;
    };
    if (!onFloor(from) || !onFloor(to)) {
        std::fputs("route: a cell outside the floor\n", stderr);
        return 2;
    }

    const dungeon::MapGrid grid;
    auto id = [](dungeon::GridCell c) { return std::size_t((c.row - 1) * dungeon::GridColumnCount + (c.col - 1)); };
    std::vector<int> cameBy(std::size_t(dungeon::GridRowCount * dungeon::GridColumnCount),
                            -1);  // step index into the cell
    std::vector<bool> seen(cameBy.size(), false);
    std::deque<dungeon::GridCell> queue{from};
    seen[id(from)] = true;
    while (!queue.empty() && !seen[id(to)]) {
        const dungeon::GridCell c = queue.front();
        queue.pop_front();
        for (std::size_t s = 0; s < Steps.size(); ++s) {
            const dungeon::GridCell n{c.col + Steps[s].dCol, c.row + Steps[s].dRow};
            if (!onFloor(n) || seen[id(n)]) continue;
            if (!(n == to) && !passable(grid.at(n))) continue;
            seen[id(n)] = true;
            cameBy[id(n)] = int(s);
            queue.push_back(n);
        }
    }
    if (!seen[id(to)]) {
        std::fprintf(stderr, "route: no walk from %ld,%ld to %ld,%ld on floor %ld\n", v[1], v[2], v[3], v[4], floor);
        return 1;
    }

    std::vector<int> steps;
    for (dungeon::GridCell c = to; !(c == from);) {
        const Step& s = Steps[std::size_t(cameBy[id(c)])];
        steps.insert(steps.begin(), s.key);
        c = {c.col - s.dCol, c.row - s.dRow};
    }
    std::printf("# floor %ld: %ld,%ld to %ld,%ld, %zu steps\n", floor, v[1], v[2], v[3], v[4], steps.size());
    for (std::size_t i = 0; i < steps.size();) {
        std::size_t j = i;
        while (j < steps.size() && steps[j] == steps[i]) ++j;
        if (j - i == 1) std::printf("key %d\n", steps[i]);
        else std::printf("key %d %zu\n", steps[i], j - i);
        i = j;
    }
    return 0;
}
