#include "screens/character/SkillList.h"

#include "state/EventFlags.h"
#include "state/Slots.h"

#include <array>

namespace skills {
namespace {

// The marker slot of each row; 0 for the rows that always show. B..J and
// L..S list the seventeen learned skills in the order of their slots.
constexpr int S = slot::SkillFirst;
constexpr std::array<int, RowCount> RowSlots = {
    0, S + 0, S + 1,  S + 2,  S + 3,  S + 4,  S + 5,  S + 6,  S + 7,  S + 8,                   // A..J
    0, S + 9, S + 10, S + 11, S + 12, S + 13, S + 14, S + 15, S + 16, slot::DimensionGravity,  // K..T
};
static_assert(S + 16 == slot::SkillLast);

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
    const int s = RowSlots.at(size_t(row));
    return s == 0 || hasLearned(record, s);
}

}  // namespace skills
