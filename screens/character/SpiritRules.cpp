#include "screens/character/SpiritRules.h"

#include "state/Slots.h"

#include <span>

namespace spirit {
namespace {

struct Kind {
    int32_t kind;
    const char* name;
    int picture;
};
struct Area {
    const char* text;
    std::span<const Kind> kinds;
};

// Spirits from the other scenarios of the series and from this one, each
// numbered in the monster roster of the place where it was taken.
constexpr Kind kCave[] = {
    {3, "ウィルオーウィスプ", 3}, {6, "慈悲のあらわれ", 6}, {7, "情熱のあらわれ", 7},
    {8, "精神のあらわれ", 8},     {14, "ニンフ", 14},
};
constexpr Kind kHideout[] = {
    {2, "盗賊", 15},         {3, "殺戮者", 16},         {4, "盾に隠れた盗賊", 17},
    {5, "堕落した剣士", 18}, {6, "堕落した僧侶", 19},   {7, "堕落した戦士", 20},
    {8, "堕落した魔術師", 21}, {9, "用心棒", 22},       {10, "闇に潜む盗賊", 23},
};
constexpr Kind kFortress[] = {
    {10, "ペンギンちゃん", 24}, {15, "リザードマン", 25}, {17, "魔水の岩の精", 26}, {18, "魔水の精", 27},
};

constexpr int32_t kHideoutCode = 3;
constexpr int32_t kFortressCode = 4;

Area areaOf(int32_t code) {
    if (code == kHideoutCode) return {"盗賊団のアジト", kHideout};
    if (code == kFortressCode) return {"ブリンダル要塞", kFortress};
    return {"精霊の洞窟", kCave};
}

}  // namespace

Shown shownSpirit(const SaveData& record) {
    const Area area = areaOf(record.vars[slot::SpiritPlace]);
    Shown shown{area.text, {}, 0};
    const int32_t kind = record.vars[slot::SpiritKind];
    if (kind == 0) {
        shown.name = "----------";
        return shown;
    }
    for (const Kind& k : area.kinds)
        if (k.kind == kind) {
            shown.name = k.name;
            shown.picture = k.picture;
        }
    return shown;
}

}  // namespace spirit
