#include "screens/title/TitleRules.h"

#include "state/EventFlags.h"
#include "state/Slots.h"

void startContinue(SaveData& record) { record.vars[slot::PendingBoss] = boss::None; }

std::optional<Resume> resumeAt(int stage) {
    switch (stage) {
    case stage::FromPreviousScenario:
    case stage::FromPreviousScenarioToo: return Resume::Opening;
    case stage::InTown: return Resume::Town;
    case stage::InFortress: return Resume::Fortress;
    case stage::Finished: return Resume::Ending;
    default: return std::nullopt;
    }
}
