/*
 * Turns a stepped-on treasure, inscription, signboard or boss cell into message lines and record
 * changes, found in small per-floor tables by the floor number (and, for signboards, the grid
 * column). Each table is searched in order and the first matching entry wins; a floor with no
 * entry writes no lines and returns the default effect. A treasure sets its flag slot on the first
 * visit and raises its stats, and later visits show the "already" line. A boss spot stores its
 * battle code and reports callsBoss, so that Fortress::press shows the boss button, unless the
 * boss's beaten flag is set.
 */
#include "screens/dungeon/MapEvents.h"

#include "rules/Arithmetic.h"
#include "screens/dungeon/FloorMap.h"
#include "state/EventFlags.h"
#include "state/Slots.h"

#include <initializer_list>

namespace dungeon {
namespace {

// A stat slot and the amount added to it once, when the find is first taken.
struct Raise {
    int slot;
    int by;
};

// A find that happens once per game: its flag holds `taken` afterwards.
struct Find {
    int floor;
    int flagSlot;
    int taken;
    const char* first;
    const char* found;
    const char* already;
    std::initializer_list<Raise> raises;
};

// The search stops at the first entry for the floor, so a second treasure cell on the same floor
// repeats the same find. Floor 4's key raises nothing: only its flag is set, and
// Fortress::lockedDoor compares that flag to open floor 5's locked door.
const Find Finds[] = {
    {2,
     slot::SwordsmanMedal,
     flag::SwordsmanMedal,
     KV_TEXT("fortress", "宝箱を発見！"),
     KV_TEXT("fortress", "「剣士の勲章」を手に入れた！"),
     KV_TEXT("fortress", "だが、すでにアイテムはなかった・・・"),
     {{slot::Insight, 3}, {slot::Concentration, 3}}},
    {3,
     slot::FlameMagatama,
     flag::FlameMagatama,
     KV_TEXT("fortress", "宝箱を発見！"),
     KV_TEXT("fortress", "「焔のまがだま」を手に入れた！"),
     KV_TEXT("fortress", "だが、すでにアイテムはなかった・・・"),
     {{slot::FireLevel, 12}}},
    {4,
     slot::FortressKey,
     flag::FortressKey,
     KV_TEXT("fortress", "床に何かが光っっている。"),
     KV_TEXT("fortress", "「要塞の鍵」を手に入れた！"),
     KV_TEXT("fortress", "だが、気のせいだった・・・"),
     {}},
};

struct Lines {
    int floor;
    const char* first;
    const char* second;
};

const Lines Inscriptions[] = {
    {1, KV_TEXT("fortress", "鎧を着た兵士の死体が、沢山転がっている。"),
     KV_TEXT("fortress", "任務をまっとうできなかった警備兵のようだ・・・。")},
    {2, KV_TEXT("fortress", "一際豪華な部屋だ。"), KV_TEXT("fortress", "一目で位の高い人物の部屋だったのがわかる。")},
    {3, KV_TEXT("fortress", "「ここより剣闘士の入り口。"), KV_TEXT("fortress", "すべての剣闘士に武運あることを。」")},
    {4, KV_TEXT("fortress", "張り紙がある・・・"), KV_TEXT("fortress", "「兵士ロッカールーム」")},
};

// Floor 3 has two signboards, told apart by the side of grid column 15
// they stand on.
enum class Side { Any, LeftOf15, RightOf15 };
struct Sign {
    int floor;
    Side side;
    const char* name;
};

const char SignHeader[] = KV_TEXT("fortress", "看板・・・・・");
// Floor 3's entries are tried in order: a column below 15 matches the first and a column above 15
// the second; a signboard at column 15 matches neither, and no lines are written.
const Sign Signs[] = {
    {1, Side::Any, KV_TEXT("fortress", "「ブリンダル要塞通行審査所」")},
    {2, Side::Any, KV_TEXT("fortress", "「ブリンダル要塞兵士駐在所」")},
    {3, Side::LeftOf15, KV_TEXT("fortress", "「ブリンダル要塞闘技場」")},
    {3, Side::RightOf15, KV_TEXT("fortress", "「闘技場換金所」")},
    {4, Side::Any, KV_TEXT("fortress", "「ブリンダル要塞兵士訓練所」")},
};

// A boss spot calls out its boss until the battle screen has recorded the
// win (the last boss has no such flag: beating him ends the scenario).
struct Boss {
    int floor;
    int beatenSlot;  // -1: never beaten here
    int beaten;
    int code;  // the boss battle for the battle screen
    const char* call1;
    const char* call2;
    const char* corpse;
};

// Floor 3's beaten flag is the same one Fortress::lockedDoor checks for floor 3's locked door.
// With beatenSlot -1, floor 6's boss is called on every visit, so its corpse line is never shown.
const Boss Bosses[] = {
    {1, slot::BossFloor1Beaten, flag::BossFloor1Beaten, boss::GreatSnake,
     KV_TEXT("fortress", "死体を掻き分け、何かが動めいた！"), "",
     KV_TEXT("fortress", "大蛇の死体が転がっている・・・。")},
    {3, slot::BossFloor3Beaten, flag::BossFloor3Beaten, boss::Penguin,
     KV_TEXT("fortress", "闘技場の中央に何者かが立っている。"), KV_TEXT("fortress", "何者かが襲い掛かってきた！"),
     KV_TEXT("fortress", "ペンギンさんの死体が転がっている・・・。")},
    {6, -1, 0, boss::WaterKing, KV_TEXT("fortress", "大きな影が揺らめいた。"),
     KV_TEXT("fortress", "何かが襲い掛かってきた！"), ""},
};

// `col` is the grid column, not the shown X, which is two less.
bool onSide(Side side, std::int64_t col) {
    switch (side) {
    case Side::Any: return true;
    case Side::LeftOf15: return col < 15;
    case Side::RightOf15: return col > 15;
    }
    return false;
}

}  // namespace

EventEffect runCellEvent(int code, std::int64_t floor, std::int64_t col, SaveData& record, MessageLines& lines) {
    auto& vars = record.vars;
    switch (code) {
    case Treasure:
        for (const Find& f : Finds) {
            if (f.floor != floor) continue;
            lines[0] = Text("fortress", f.first);
            // Only the exact `taken` value counts as taken; any other value in the slot lets the
            // find happen.
            if (vars[std::size_t(f.flagSlot)] == f.taken) {
                lines[1] = Text("fortress", f.already);
            } else {
                lines[1] = Text("fortress", f.found);
                vars[std::size_t(f.flagSlot)] = f.taken;
                for (const Raise& r : f.raises)
                    vars[std::size_t(r.slot)] = saturatingAdd32(vars[std::size_t(r.slot)], r.by);
            }
            return {};
        }
        return {};
    case Inscription:
        for (const Lines& l : Inscriptions) {
            if (l.floor != floor) continue;
            lines[0] = Text("fortress", l.first);
            lines[1] = Text("fortress", l.second);
            return {};
        }
        return {};
    case Signboard:
        for (const Sign& s : Signs) {
            if (s.floor != floor || !onSide(s.side, col)) continue;
            lines[0] = Text("fortress", SignHeader);
            lines[1] = Text("fortress", s.name);
            return {};
        }
        return {};
    case BossSpot:
        for (const Boss& b : Bosses) {
            if (b.floor != floor) continue;
            if (b.beatenSlot >= 0 && vars[std::size_t(b.beatenSlot)] == b.beaten) {
                lines[0] = Text("fortress", b.corpse);
                return {};
            }
            // The battle screen reads this slot to know which boss to fight.
            vars[slot::PendingBoss] = b.code;
            lines[0] = Text("fortress", b.call1);
            lines[1] = Text("fortress", b.call2);
            return {.callsBoss = true};
        }
        return {};
    default: return {};
    }
}

}  // namespace dungeon
