/*
 * Holds the item screen's two rules. Drinking a potion defers to rules/Potions.h with reseeding
 * asked for. The event item list is built by testing each row of a fixed table against its record
 * slot.
 */
#include "screens/character/ItemRules.h"

#include "rules/Potions.h"
#include "state/EventFlags.h"
#include "state/Slots.h"
#include "state/Text.h"

#include <array>

namespace items {
namespace {

// One possible content of one list line: the item `name` shows when record slot `slot` holds
// exactly `value`.
struct EventItem {
    int line;  // 1-based line of the list
    int slot;
    int32_t value;
    const char* name;
};

// A slot that holds one of its values shows that value's item on its line.
// Lines 1 to 4 come from the earlier scenarios.
constexpr EventItem EventItems[] = {
    {1, slot::OldEventItem1, 2, KV_TEXT("item", "精霊の血判状")},
    {1, slot::OldEventItem1, 7, KV_TEXT("item", "精霊の鍵")},
    {1, slot::OldEventItem1, 13, KV_TEXT("item", "精霊の石版（水の紋）")},
    {2, slot::OldEventItem2, 1, KV_TEXT("item", "人狩りの刀")},
    {2, slot::OldEventItem2, 25, KV_TEXT("item", "精霊の石版（火の紋）")},
    {3, slot::OldEventItem3, 1, KV_TEXT("item", "首狩りの鎌")},
    {3, slot::OldEventItem3, 62, KV_TEXT("item", "精霊の石版（風の紋）")},
    {4, slot::OldEventItem4, 29, KV_TEXT("item", "盗賊頭のペンダント")},
    {4, slot::OldEventItem4, 31, KV_TEXT("item", "精霊の石版（土の紋）")},
    {5, slot::BossFloor1Beaten, flag::BossFloor1Beaten, KV_TEXT("item", "大蛇のうろこ")},
    {6, slot::SwordsmanMedal, flag::SwordsmanMedal, KV_TEXT("item", "剣士の勲章")},
    {7, slot::BossFloor3Beaten, flag::BossFloor3Beaten, KV_TEXT("item", "換金所の鍵")},
    {8, slot::FlameMagatama, flag::FlameMagatama, KV_TEXT("item", "焔のまがだま")},
    {9, slot::FortressKey, flag::FortressKey, KV_TEXT("item", "要塞の鍵")},
};

}  // namespace

bool drink(SaveData& record, Potion p, const Dice& dice) {
    // Only whether a potion was drunk leaves here; the rest of the result that potion::drink gives
    // is dropped.
    return potion::drink(record, p, dice, potion::Reseed::Yes).drunk;
}

std::array<std::string, EventLineCount> eventItemLines(const SaveData& record) {
    std::array<std::string, EventLineCount> lines;
    for (const EventItem& item : EventItems)
        if (record.vars[size_t(item.slot)] == item.value) lines[size_t(item.line - 1)] = item.name;
    return lines;
}

}  // namespace items
