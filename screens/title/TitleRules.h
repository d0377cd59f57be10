#pragma once
// The continue: the record as it goes back to disk, and where the game
// resumes by its progress stage.
#include "rules/Leaving.h"
#include "state/SaveData.h"

#include <optional>

// The continue's first step on the record just read: a boss the hero was
// on his way to is forgotten (the fortress's spot calls it again).
void startContinue(SaveData& record);

// The place a stage resumes at (the opening, the town, the fortress or the
// ending); nothing for a stage that belongs to another scenario.
std::optional<Place> resumeAt(int stage);
