#pragma once
// The numbers of the hero's panel that change while a screen is open: the
// level, HP and MP with their maxima.
#include "state/SaveData.h"

#include <cstdint>

struct HeroNumbers {
    std::int32_t level = 0;
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    std::int32_t mp = 0;
    std::int32_t maxMp = 0;

    static HeroNumbers of(const SaveData& record) {
        const auto& v = record.vars;
        return {v[slot::Level], v[slot::Hp], v[slot::MaxHp], v[slot::Mp], v[slot::MaxMp]};
    }
    friend bool operator==(const HeroNumbers&, const HeroNumbers&) = default;
};
