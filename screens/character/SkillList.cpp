#include "screens/character/SkillList.h"

#include "state/Slots.h"

#include <array>

namespace skills {
namespace {

// Learned values of slots 55..71 (みだれ斬り .. アースシェイク).
constexpr const auto& kLearned = slot::flag::SkillMastered;
constexpr int32_t kUnlocked = slot::flag::DimensionGravity;

// The marker slot of each row; 0 for the rows that always show.
constexpr std::array<int, kRows> kRowSlot = {
    0,  55, 56, 57, 58, 59, 60, 61, 62, 63,                // A..J
    0,  64, 65, 66, 67, 68, 69, 70, 71, slot::DimensionGravity,  // K..T
};

bool learned(const SaveData& record, int skillSlot) {
    return record.vars[size_t(skillSlot)] == learnedValue(skillSlot);
}

}  // namespace

int32_t learnedValue(int skillSlot) {
    if (skillSlot == slot::DimensionGravity) return kUnlocked;
    return kLearned.at(size_t(skillSlot - slot::SkillFirst));
}

bool unlockDimensionGravity(SaveData& record) {
    for (int s = slot::SkillFirst; s <= slot::SkillLast; ++s)
        if (!learned(record, s)) return false;
    record.vars[slot::DimensionGravity] = kUnlocked;
    return true;
}

bool rowShown(const SaveData& record, int row) {
    const int s = kRowSlot.at(size_t(row));
    return s == 0 || learned(record, s);
}

}  // namespace skills
