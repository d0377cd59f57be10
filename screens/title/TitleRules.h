#pragma once
// Where a continued game resumes, by its progress stage.
#include <optional>

enum class Resume { Opening, Town, Fortress, Ending };

// The place a stage resumes at; nothing for a stage that belongs to another
// scenario.
std::optional<Resume> resumeAt(int stage);
