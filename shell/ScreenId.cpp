/*
 * Maps each ScreenId to its names and caption through one table, and each Place to the screen that
 * shows it. The table holds the Japanese sources, marked with QT_TRANSLATE_NOOP in context
 * "screen" so translation tools collect them, and translation happens only at lookup time.
 * screenName returns the raw UTF-8 identifier, while the spoken name and the caption go through
 * the installed translator.
 */
#include "shell/ScreenId.h"

#include <QCoreApplication>

namespace {
struct Entry {
    ScreenId id;
    const char* name;  // also what a screen reader says, translated
    // The Title's caption is not marked for translation, so the tools never collect it and it
    // normally shows as written.
    const char* caption;
};
constexpr Entry Screens[] = {
    {ScreenId::Title, QT_TRANSLATE_NOOP("screen", "タイトル"), "KORVALIS"},
    {ScreenId::Opening, QT_TRANSLATE_NOOP("screen", "オープニング"), QT_TRANSLATE_NOOP("screen", "オープニング")},
    {ScreenId::Town, QT_TRANSLATE_NOOP("screen", "エルサーナ城下町"), QT_TRANSLATE_NOOP("screen", "エルサーナ城下町")},
    {ScreenId::Fortress, QT_TRANSLATE_NOOP("screen", "ブリンダル"),
     QT_TRANSLATE_NOOP("screen", "忘れられた砦「ブリンダル」")},
    {ScreenId::Battle, QT_TRANSLATE_NOOP("screen", "戦闘"), QT_TRANSLATE_NOOP("screen", "戦闘")},
    {ScreenId::Status, QT_TRANSLATE_NOOP("screen", "ステータス"), QT_TRANSLATE_NOOP("screen", "ステータス")},
    {ScreenId::Items, QT_TRANSLATE_NOOP("screen", "アイテム表示"), QT_TRANSLATE_NOOP("screen", "アイテム表示")},
    {ScreenId::Skills, QT_TRANSLATE_NOOP("screen", "スキル表示"), QT_TRANSLATE_NOOP("screen", "スキル表示")},
    {ScreenId::Spirit, QT_TRANSLATE_NOOP("screen", "精神体"), QT_TRANSLATE_NOOP("screen", "精神体ステータス")},
    {ScreenId::Ending, QT_TRANSLATE_NOOP("screen", "シナリオ終了"), QT_TRANSLATE_NOOP("screen", "シナリオ終了")},
    {ScreenId::Credits, QT_TRANSLATE_NOOP("screen", "スタッフ"), QT_TRANSLATE_NOOP("screen", "スタッフ")},
    {ScreenId::Version, QT_TRANSLATE_NOOP("screen", "バージョン"), QT_TRANSLATE_NOOP("screen", "バージョン情報")},
    {ScreenId::Help, QT_TRANSLATE_NOOP("screen", "ヘルプ"), QT_TRANSLATE_NOOP("screen", "ヘルプ")},
};
// Searches the thirteen entries in order. An identifier missing from the table falls back to the
// Title's entry rather than failing.
const Entry& entry(ScreenId id) {
    for (const Entry& e : Screens)
        if (e.id == id) return e;
    return Screens[0];
}
}  // namespace

QString screenName(ScreenId id) { return QString::fromUtf8(entry(id).name); }
// Translates the same name source that screenName returns untranslated, so the log keeps the
// Japanese identifier while screen readers hear the player's language.
QString screenSpokenName(ScreenId id) { return QCoreApplication::translate("screen", entry(id).name); }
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
    case Place::Credits: return ScreenId::Credits;
    case Place::Version: return ScreenId::Version;
    case Place::Help: return ScreenId::Help;
    // Below and Quit name no screen. They, and any value outside the enum, fall through to the
    // Title.
    case Place::Below:
    case Place::Quit: break;
    }
    return ScreenId::Title;
}
