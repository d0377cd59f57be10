/*
 * Marks the record finished, then adds the reward to its gold through saturatingAdd32.
 */
#include "screens/story/EndingRules.h"

#include "rules/Arithmetic.h"
#include "state/Slots.h"

namespace ending {

void finishScenario(SaveData& record) {
    record.vars[slot::Stage] = stage::Finished;
    record.vars[slot::Gold] = saturatingAdd32(record.vars[slot::Gold], Reward);
}

}  // namespace ending
