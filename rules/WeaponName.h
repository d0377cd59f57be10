#pragma once
// The hero's sword has no item of its own: its name grows with him. Five
// statistics each pick a word from a fixed list; the list positions (tiers)
// live in the record (slots 28..32), and the town derives the weapon's
// attack from them. The status sheet and the battle both name the weapon
// when they open, with this one rule.
#include "state/SaveData.h"
#include "state/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace weapon {

inline constexpr int WordCount = 5;

// The tier that word `word` (0..4) gets from its statistic: the number of
// its thresholds that the statistic exceeds (strictly), or `stored` when it
// exceeds none. A tier falls as well as rises.
int tierFor(int word, int32_t statistic, int32_t stored);

// Word `word` at `tier`; empty when the tier lies outside the list.
std::string_view wordAt(int word, int32_t tier);

// The name the five tiers spell: word 1..4 and word 5 in parentheses.
std::string nameOf(const int32_t (&tiers)[WordCount]);

// The parts of a name nameOf spelt, where it may break between lines: its
// four words and the fifth with its parentheses. Other text is one part.
std::vector<std::string> partsOf(std::string_view name);

// The rule a screen that names the weapon runs as it opens: slots 28..32
// of the record from its statistics. The tiers reach kv_data with the
// screen's next save.
void updateTiers(SaveData& record);

// The weapon's name the record's tiers spell: in Japanese nameOf them; each
// word a name of its list ("weapon1".."weapon5"), their order the
// translation of the pattern.
Text weaponName(const SaveData& record);

}  // namespace weapon
