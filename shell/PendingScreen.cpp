/*
 * Builds a 640×480 screen; the five screens that carry the hero's panel load the save record on
 * opening and fill it, and the others open at once.
 */
#include "shell/PendingScreen.h"

#include "shell/CharacterPanel.h"

namespace {
bool carriesPanel(ScreenId id) {
    return id == ScreenId::Town || id == ScreenId::Fortress || id == ScreenId::Battle || id == ScreenId::Status ||
           id == ScreenId::Items;
}
}  // namespace

PendingScreen::PendingScreen(Navigator& nav, ScreenId id) : Screen(nav, id) {
    setObjectName(screenName(id));
    resize(640, 480);
    if (carriesPanel(id)) {
        panel_ = new CharacterPanel(this);
        panel_->move(16, 16);
    }
    // Last, because it fixes the screen at its current size, so the resize above must come first.
    finishDesign();
}

bool PendingScreen::opening() {
    if (!panel_) return true;
    // A failed load has already told the player; false makes the navigator discard this screen and
    // go back to the title.
    if (!loadRecord()) return false;
    panel_->fill(record);
    return true;
}
