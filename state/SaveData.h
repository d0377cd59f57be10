#pragma once
// The save record: the whole state of a game. Every open screen keeps its
// own copy, filled from kv_data when it opens and written back whole before
// it hands over to the next screen.
#include "state/HeroName.h"
#include "state/Slots.h"

#include <array>
#include <cstdint>

struct SaveData {
    std::array<std::int32_t, slot::SlotCount> vars{};
    HeroName heroName;
    // Noise columns around every value; what is read from them is never
    // used, and every save draws them anew.
    std::array<std::int16_t, slot::SlotCount> fillerA{};
    std::array<std::int16_t, slot::SlotCount> fillerB{};
};
