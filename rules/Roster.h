#pragma once
// The monsters of the fortress: the kinds, the formations they stand in and
// the rule that picks a formation from the floor or the pending boss.
#include "state/Text.h"
#include <array>
#include <cstdint>
#include <string_view>

namespace roster {

// Element words.
namespace element {
inline constexpr std::string_view Fire = KV_TEXT("element", "火");
inline constexpr std::string_view Water = KV_TEXT("element", "水");
inline constexpr std::string_view Wind = KV_TEXT("element", "風");
inline constexpr std::string_view Earth = KV_TEXT("element", "土");
inline constexpr std::string_view Hard = KV_TEXT("element", "硬");  // hard-shelled monsters
inline constexpr std::string_view Body = KV_TEXT("element", "体");  // martial skills
inline constexpr std::string_view None = KV_TEXT("element", "無");  // skills without element
}  // namespace element

struct MonsterKind {
    std::string_view name;  // shown in messages and on the target buttons
    std::string_view attackName;
    std::string_view element;
    std::int16_t attack = 0;
    std::int16_t defence = 0;
    std::int16_t hp = 0;
    std::int16_t persuade = 0;  // 0: cannot be persuaded
    std::int16_t exp = 0;
    std::int16_t gold = 0;
    // Bonuses of the kind's spirit, in the order of the record's slots 44..48.
    std::array<std::int16_t, 5> spirit{};
};

inline constexpr int KindCount = 23;       // kinds 1..23 are defined
inline constexpr int TableRowCount = 30;   // rows 24..30 stay empty
inline constexpr int FormationCount = 25;  // formations 0..24
inline constexpr int SlotCount = 3;

// Row `kind` (1..30) of the monster table; an empty row for 24..30 and for
// any number outside the table.
const MonsterKind& monsterKind(int kind);

// The kinds standing in slots 1..3 of a formation (0 = empty slot); all
// empty for a number outside 0..24.
std::array<int, SlotCount> formationKinds(int formation);

// The formation of an encounter group (floor 1..6) for a draw r of 1..10;
// 0 for any other group.
int formationForGroup(int group, int r);

// The boss code of the record (boss::GreatSnake, Penguin, WaterKing) overrides the group's formation;
// other codes keep it.
int applyBossOverride(int formation, int bossCode);

// Boss formations (22, 23, 24) cannot be fled: the escape icon is hidden.
bool isBossFormation(int formation);

}  // namespace roster
