#include "screens/title/TitleRules.h"

#include "state/Slots.h"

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
