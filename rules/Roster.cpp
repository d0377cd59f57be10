/*
 * Holds the fortress's fixed monster data in three tables and answers lookups into them. An
 * encounter passes through them in order: Groups turns a floor and a draw into a formation number,
 * applyBossOverride may replace it with a boss formation, Formations gives the kind in each of the
 * three slots, and Kinds gives each kind's row. Each table lookup checks its range and falls back
 * to an empty row, an all-empty formation or 0 rather than indexing outside a table.
 */
#include "rules/Roster.h"

#include "state/EventFlags.h"
#include "state/Text.h"

namespace roster {
namespace {

using S = std::array<std::int16_t, 5>;
using namespace element;

// Rows 1..23; attack, defence, hp, persuade, exp, gold, spirit bonuses.
const std::array<MonsterKind, KindCount> Kinds = {{
    {KV_TEXT("monster", "大ネズミ"), KV_TEXT("attack", "噛みつき"), Earth, 60, 60, 50, 0, 25, 5, S{}},
    {KV_TEXT("monster", "空飛ぶ蛙"), KV_TEXT("attack", "体当たり"), Wind, 70, 60, 65, 0, 28, 8, S{}},
    {KV_TEXT("monster", "空飛ぶ魚"), KV_TEXT("attack", "体当たり"), Water, 85, 60, 60, 0, 38, 15, S{}},
    {KV_TEXT("monster", "壺に隠れたタコ"), KV_TEXT("attack", "吸盤の足"), Hard, 90, 200, 60, 0, 50, 18, S{}},
    {KV_TEXT("monster", "甲羅に覆われた魚"), KV_TEXT("attack", "体当たり"), Hard, 80, 300, 150, 0, 60, 28, S{}},
    {KV_TEXT("monster", "湧き出た亡者"), KV_TEXT("attack", "霊弾"), Water, 75, 75, 75, 40, 58, 24, S{}},
    {KV_TEXT("monster", "水トカゲ"), KV_TEXT("attack", "噛みつき"), Water, 75, 90, 70, 0, 78, 30, S{}},
    {KV_TEXT("monster", "魔水に咲く花"), KV_TEXT("attack", "魔法弾"), Earth, 80, 95, 70, 0, 75, 30, S{}},
    {KV_TEXT("monster", "とり憑く霊魂"), KV_TEXT("attack", "霊弾"), Earth, 80, 100, 80, 0, 86, 50, S{}},
    {KV_TEXT("monster", "ペンギンちゃん"), KV_TEXT("attack", "ペンギンビンタ"), Water, 90, 100, 60, 60, 92, 50,
     S{10, 5, 5, 0, 10}},
    {KV_TEXT("monster", "吹き上がる亡者"), KV_TEXT("attack", "悪霊の弾丸"), Water, 90, 90, 80, 0, 90, 68, S{}},
    {KV_TEXT("monster", "魔水に生まれた悪霊"), KV_TEXT("attack", "悪霊の弾丸"), Water, 100, 80, 200, 0, 120, 90, S{}},
    {KV_TEXT("monster", "寄生蛇"), KV_TEXT("attack", "噛みつき"), Earth, 100, 90, 100, 0, 150, 120, S{}},
    {KV_TEXT("monster", "殺戮ダコ"), KV_TEXT("attack", "鋭い足"), Water, 100, 90, 100, 0, 160, 120, S{}},
    {KV_TEXT("monster", "リザードマン"), KV_TEXT("attack", "斬りつけ"), Water, 110, 90, 200, 100, 180, 160,
     S{10, 15, 15, 0, 0}},
    {KV_TEXT("monster", "魔水に棲む鮫"), KV_TEXT("attack", "鋭い牙"), Water, 130, 100, 120, 0, 200, 50, S{}},
    {KV_TEXT("monster", "魔水の岩の精"), KV_TEXT("attack", "魔法の弾丸"), Earth, 130, 100, 200, 80, 210, 70,
     S{5, 20, 12, 18, 20}},
    {KV_TEXT("monster", "魔水の精"), KV_TEXT("attack", "魔法の弾丸"), Water, 135, 100, 130, 90, 190, 60,
     S{8, 20, 12, 20, 20}},
    {KV_TEXT("monster", "シーサーペント"), KV_TEXT("attack", "津波"), Water, 150, 90, 300, 0, 250, 80, S{}},
    {KV_TEXT("monster", "ブルードラゴン"), KV_TEXT("attack", "ウォーターブレス"), Water, 165, 160, 500, 0, 700, 220,
     S{}},
    {KV_TEXT("monster", "大蛇"), KV_TEXT("attack", "噛みつき"), Earth, 80, 80, 200, 0, 100, 0, S{}},
    {KV_TEXT("monster", "ペンギンさん"), KV_TEXT("attack", "ペンギンパンチ"), Water, 100, 100, 250, 0, 500, 0, S{}},
    {KV_TEXT("monster", "魔水の王"), KV_TEXT("attack", "無数の蛇"), Water, 180, 180, 980, 0, 800, 0, S{}},
}};

// Returned for kinds outside 1..23, so callers read zero statistics, empty names and no spirit
// bonuses; as a static object, the reference monsterKind hands out stays valid.
const MonsterKind EmptyRow{};

// Indexed by formation 0..24, each entry holding the kind in slots 1..3 with 0 for an empty slot:
// formation 13, {11, 0, 12}, puts kind 11 in slot 1 and kind 12 in slot 3. Formations 22..24 hold
// kinds 21..23, the rows that give no gold.
const std::array<std::array<int, SlotCount>, FormationCount> Formations = {{
    {0, 4, 0},  {1, 1, 1},   {2, 0, 2},   {3, 0, 3},    {2, 3, 2},   {0, 5, 0},  {5, 0, 5},  {7, 7, 7},    {6, 9, 6},
    {8, 0, 8},  {0, 10, 0},  {10, 0, 10}, {10, 10, 10}, {11, 0, 12}, {0, 13, 0}, {0, 14, 0}, {15, 15, 15}, {16, 16, 16},
    {0, 17, 0}, {18, 0, 18}, {0, 19, 0},  {20, 0, 0},   {0, 21, 0},  {0, 22, 0}, {23, 0, 0},
}};

// Row group-1, column r-1, values are formation numbers; none is 22..24, so boss formations arise
// only through applyBossOverride. Group 2 with r = 6 gives formation 6, two kind-5 monsters.
const std::array<std::array<int, 10>, 6> Groups = {{
    {0, 0, 0, 1, 1, 4, 2, 2, 3, 3},
    {5, 5, 5, 7, 7, 6, 8, 8, 9, 9},
    {10, 10, 10, 11, 11, 11, 11, 11, 12, 12},
    {13, 13, 13, 14, 14, 14, 14, 14, 15, 15},
    {16, 16, 16, 17, 17, 17, 17, 17, 18, 18},
    {20, 20, 20, 20, 19, 19, 19, 19, 19, 21},
}};

}  // namespace

const MonsterKind& monsterKind(int kind) {
    if (kind < 1 || kind > KindCount) return EmptyRow;
    // Kinds are 1-based and the array 0-based: kind 1 is Kinds[0].
    return Kinds[kind - 1];
}

std::array<int, SlotCount> formationKinds(int formation) {
    // The value-initialised array means three empty slots, so placeFormation places nobody.
    if (formation < 0 || formation >= FormationCount) return {};
    return Formations[formation];
}

int formationForGroup(int group, int r) {
    if (group < 1 || group > 6 || r < 1 || r > 10) return 0;
    return Groups[group - 1][r - 1];
}

// Only the three boss codes matter; a boss replaces whatever formation the floor's draw produced.
int applyBossOverride(int formation, int bossCode) {
    switch (bossCode) {
    case boss::GreatSnake: return 22;
    case boss::Penguin: return 23;
    case boss::WaterKing: return 24;
    default: return formation;
    }
}

// True exactly for the three formations applyBossOverride returns.
bool isBossFormation(int formation) { return formation >= 22 && formation <= 24; }

}  // namespace roster
