#pragma once
// The save record as a table for people: every slot with what it means and
// its value, flags marked set or not, then the hero and where he stands.
// `korvalis --show` prints it.
#include "state/SaveData.h"
#include "state/Text.h"

#include <functional>
#include <string>

// The stage in words ("in town", "in the fortress, floor 3", ...), as a text
// to show in the game's language.
Text stageText(int stage, int floor);

// How the report says a text: in the game's language (the program passes
// the shell's translation, shell/Texts.h), by default in the source words.
using SayText = std::function<std::string(const Text&)>;

// The whole table, UTF-8, one line a slot.
std::string describeRecord(const SaveData& record, const SayText& say = {});

// How many terminal columns UTF-8 text takes (wide for East Asian text).
int displayWidth(const std::string& utf8);
