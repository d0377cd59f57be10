#include "screens/character/SpiritRules.h"

#include "rules/Roster.h"
#include "state/Slots.h"
#include "state/Text.h"

#include <span>
#include <string_view>

namespace spirit {
namespace {

struct Kind {
    int32_t kind;
    std::string_view name;
    int picture;
};
struct Area {
    const char* text;
    std::span<const Kind> kinds;
    const char* nameContext;  // the translators' context of the kinds' names
};

// Spirits from the other scenarios of the series, each numbered in the
// monster roster of the place where it was taken.
constexpr Kind CaveKinds[] = {
    {3, KV_TEXT("spirit", "ウィルオーウィスプ"), 3}, {6, KV_TEXT("spirit", "慈悲のあらわれ"), 6},
    {7, KV_TEXT("spirit", "情熱のあらわれ"), 7},     {8, KV_TEXT("spirit", "精神のあらわれ"), 8},
    {14, KV_TEXT("spirit", "ニンフ"), 14},
};
constexpr Kind HideoutKinds[] = {
    {2, KV_TEXT("spirit", "盗賊"), 15},           {3, KV_TEXT("spirit", "殺戮者"), 16},
    {4, KV_TEXT("spirit", "盾に隠れた盗賊"), 17}, {5, KV_TEXT("spirit", "堕落した剣士"), 18},
    {6, KV_TEXT("spirit", "堕落した僧侶"), 19},   {7, KV_TEXT("spirit", "堕落した戦士"), 20},
    {8, KV_TEXT("spirit", "堕落した魔術師"), 21}, {9, KV_TEXT("spirit", "用心棒"), 22},
    {10, KV_TEXT("spirit", "闇に潜む盗賊"), 23},
};

// A spirit taken in this fortress bears the name of its monster in the
// battle's roster.
Kind fromRoster(int32_t kind, int picture) { return {kind, roster::monsterKind(kind).name, picture}; }

Area areaOf(int32_t code) {
    static const Kind fortress[] = {fromRoster(10, 24), fromRoster(15, 25), fromRoster(17, 26), fromRoster(18, 27)};
    if (code == spiritPlace::Hideout) return {KV_TEXT("place", "盗賊団のアジト"), HideoutKinds, "spirit"};
    if (code == spiritPlace::Fortress) return {KV_TEXT("place", "ブリンダル要塞"), fortress, "monster"};
    return {KV_TEXT("place", "精霊の洞窟"), CaveKinds, "spirit"};
}

}  // namespace

Shown shownSpirit(const SaveData& record) {
    const Area area = areaOf(record.vars[slot::SpiritPlace]);
    Shown shown{area.text, {}, 0, area.nameContext};
    const int32_t kind = record.vars[slot::SpiritKind];
    if (kind == 0) {
        shown.name = "----------";
        return shown;
    }
    for (const Kind& k : area.kinds)
        if (k.kind == kind) {
            shown.name = std::string(k.name);
            shown.picture = k.picture;
        }
    return shown;
}

}  // namespace spirit
