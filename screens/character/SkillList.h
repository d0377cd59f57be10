#pragma once
// The skill list's rules: which of its twenty rows (A..T) show, and the
// unlock of ディメンショングラビティ once the seventeen other skills that
// the battle teaches are all learned.
#include "state/SaveData.h"

namespace skills {

inline constexpr int RowCount = 20;  // A..T

// Writes the unlock marker of slot 72 when every learned marker holds its
// value (state/EventFlags.h); returns true when it did.
bool unlockDimensionGravity(SaveData& record);

// Whether row `row` (0 = A .. 19 = T) is listed. A and K always are.
bool rowShown(const SaveData& record, int row);

}  // namespace skills
