#include "screens/character/SkillList.h"

#include "state/EventFlags.h"
#include "state/Slots.h"

#include <array>

namespace skills {
namespace {

// The marker slot of each row; 0 for the rows that always show.
constexpr std::array<int, kRows> kRowSlot = {
    0, 55, 56, 57, 58, 59, 60, 61, 62, 63,                      // A..J
    0, 64, 65, 66, 67, 68, 69, 70, 71, slot::DimensionGravity,  // K..T
};

bool hasLearned(const SaveData& record, int skillSlot) {
    return record.vars[size_t(skillSlot)] == flag::skillMastered(skillSlot);
}

}  // namespace

bool unlockDimensionGravity(SaveData& record) {
    for (int s = slot::SkillFirst; s <= slot::SkillLast; ++s)
        if (!hasLearned(record, s)) return false;
    record.vars[slot::DimensionGravity] = flag::DimensionGravity;
    return true;
}

bool rowShown(const SaveData& record, int row) {
    const int s = kRowSlot.at(size_t(row));
    return s == 0 || hasLearned(record, s);
}

}  // namespace skills
