#pragma once
// The save record as a table for people: every slot with what it means and
// its value, flags marked set or not, then the hero and where he stands.
// `korvalis --show` prints it.
#include "state/SaveData.h"

#include <string>

// The stage in words ("in town", "in the fortress, floor 3", ...).
std::string stageInWords(int stage, int floor);

// The whole table, UTF-8, one line a slot.
std::string describeRecord(const SaveData& record);

// How many terminal columns UTF-8 text takes (wide for East Asian text).
int displayWidth(const std::string& utf8);
