#pragma once
// The twelve screens of the game and the help page over them: identifier
// and window caption.
#include "rules/Leaving.h"

#include <QString>

enum class ScreenId {
    Title,     // タイトル
    Opening,   // オープニング
    Town,      // エルサーナ城下町
    Fortress,  // ブリンダル
    Battle,    // 戦闘
    Status,    // ステータス
    Items,     // アイテム表示
    Skills,    // スキル表示
    Spirit,    // 精神体
    Ending,    // シナリオ終了
    Credits,   // スタッフ
    Version,   // バージョン
    Help,      // ヘルプ
};

inline constexpr ScreenId AllScreens[] = {
    ScreenId::Title,   ScreenId::Opening, ScreenId::Town,   ScreenId::Fortress, ScreenId::Battle,
    ScreenId::Status,  ScreenId::Items,   ScreenId::Skills, ScreenId::Spirit,   ScreenId::Ending,
    ScreenId::Credits, ScreenId::Version, ScreenId::Help,
};

// The screen's identifier, as scripts and the log name it.
QString screenName(ScreenId id);
// The screen's accessible name: its identifier in the player's language.
QString screenSpokenName(ScreenId id);
// The window caption.
QString screenCaption(ScreenId id);
// A box opens as a small window over the game's window (the version
// screen, the help page); every other screen fills the game's window.
constexpr bool opensAsBox(ScreenId id) { return id == ScreenId::Version || id == ScreenId::Help; }
// The credits, the version box and the help page are hidden when left, and
// shown again as they were; every other screen is discarded and opens afresh.
constexpr bool hiddenOnLeaving(ScreenId id) {
    return id == ScreenId::Credits || id == ScreenId::Version || id == ScreenId::Help;
}

// The screen that shows a place (Below and Quit have none: the title).
ScreenId screenAt(Place place);
