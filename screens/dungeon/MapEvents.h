#pragma once
// The cells that tell the fortress's story: treasure, inscriptions,
// signboards and the three boss spots. Each writes one or two message lines
// and may set a one-time flag, raise the hero's values or call out a boss.
#include "rules/MessageLines.h"
#include "state/SaveData.h"

#include <array>
#include <cstdint>
#include <string>

namespace dungeon {

// What an event leaves on the screen besides its lines.
struct EventEffect {
    bool callsBoss = false;  // the boss button shows (the boss code is already in the record)
};

// Runs the event of a cell with `code` (treasure, inscription, signboard or
// boss spot) for a hero standing on it on `floor` in grid column `col`.
// The lines are empty when it starts. On a floor without such an event
// nothing happens.
EventEffect runCellEvent(int code, std::int64_t floor, std::int64_t col, SaveData& record, MessageLines& lines);

}  // namespace dungeon
