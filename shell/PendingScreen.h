#pragma once
// A screen whose rules are not in the game yet: a window with its caption
// that reads the record and, where the screen carries one, shows the hero's
// panel.
#include "shell/Screen.h"

class CharacterPanel;

class PendingScreen : public Screen {
    Q_OBJECT
public:
    PendingScreen(Navigator& nav, ScreenId id);
    bool opening() override;

private:
    CharacterPanel* panel_ = nullptr;
};
