/*
 * Clears a pending boss when continuing, and maps a saved progress stage to the place where play
 * resumes.
 */
#include "screens/title/TitleRules.h"

#include "state/EventFlags.h"
#include "state/Slots.h"

void startContinue(SaveData& record) { record.vars[slot::PendingBoss] = boss::None; }

std::optional<Place> resumeAt(int stage) {
    switch (stage) {
    case stage::FromPreviousScenario:
    case stage::FromPreviousScenarioToo: return Place::Opening;
    case stage::InTown: return Place::Town;
    case stage::InFortress: return Place::Fortress;
    case stage::Finished: return Place::Ending;
    // Any other stage gives nothing; the title then refuses the save or the hero being brought in.
    default: return std::nullopt;
    }
}
