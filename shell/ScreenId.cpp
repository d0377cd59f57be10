#include "shell/ScreenId.h"

#include <QCoreApplication>

namespace {
struct Entry {
    ScreenId id;
    const char* name;
    const char* caption;
};
constexpr Entry Screens[] = {
    {ScreenId::Title, "タイトル", "KORVALIS"},
    {ScreenId::Opening, "オープニング", QT_TRANSLATE_NOOP("screen", "オープニング")},
    {ScreenId::Town, "エルサーナ城下町", QT_TRANSLATE_NOOP("screen", "エルサーナ城下町")},
    {ScreenId::Fortress, "ブリンダル", QT_TRANSLATE_NOOP("screen", "忘れられた砦「ブリンダル」")},
    {ScreenId::Battle, "戦闘", QT_TRANSLATE_NOOP("screen", "戦闘")},
    {ScreenId::Status, "ステータス", QT_TRANSLATE_NOOP("screen", "ステータス")},
    {ScreenId::Items, "アイテム表示", QT_TRANSLATE_NOOP("screen", "アイテム表示")},
    {ScreenId::Skills, "スキル表示", QT_TRANSLATE_NOOP("screen", "スキル表示")},
    {ScreenId::Spirit, "精神体", QT_TRANSLATE_NOOP("screen", "精神体ステータス")},
    {ScreenId::Ending, "シナリオ終了", QT_TRANSLATE_NOOP("screen", "シナリオ終了")},
    {ScreenId::Credits, "スタッフ", QT_TRANSLATE_NOOP("screen", "スタッフ")},
    {ScreenId::Version, "バージョン", QT_TRANSLATE_NOOP("screen", "バージョン情報")},
};
const Entry& entry(ScreenId id) {
    for (const Entry& e : Screens)
        if (e.id == id) return e;
    return Screens[0];
}
}  // namespace

QString screenName(ScreenId id) { return QString::fromUtf8(entry(id).name); }
QString screenCaption(ScreenId id) { return QCoreApplication::translate("screen", entry(id).caption); }

ScreenId screenAt(Place place) {
    switch (place) {
    case Place::Title: return ScreenId::Title;
    case Place::Opening: return ScreenId::Opening;
    case Place::Town: return ScreenId::Town;
    case Place::Fortress: return ScreenId::Fortress;
    case Place::Battle: return ScreenId::Battle;
    case Place::Status: return ScreenId::Status;
    case Place::Items: return ScreenId::Items;
    case Place::Skills: return ScreenId::Skills;
    case Place::Spirit: return ScreenId::Spirit;
    case Place::Ending: return ScreenId::Ending;
    case Place::Quit: break;
    }
    return ScreenId::Title;
}
