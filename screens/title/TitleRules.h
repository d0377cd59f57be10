#pragma once
// The continue: the record as it goes back to disk, and where the game
// resumes by its progress stage.
#include "state/SaveData.h"

#include <optional>

// The continue's first step on the record just read: a boss the hero was
// on his way to is forgotten (the fortress's spot calls it again).
void startContinue(SaveData& record);

enum class Resume { Opening, Town, Fortress, Ending };

// The place a stage resumes at; nothing for a stage that belongs to another
// scenario.
std::optional<Resume> resumeAt(int stage);
