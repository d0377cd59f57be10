#pragma once
// タイトル: continuing the saved hero, the refused new game, the credits, the version box and quitting.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class TitleScreen;
}

class TitleScreen : public Screen {
    Q_OBJECT
public:
    explicit TitleScreen(Navigator& nav);
    ~TitleScreen() override;

    void resumed() override;

private:
    void continueGame();
    void setButtonsEnabled(bool on);

    std::unique_ptr<Ui::TitleScreen> ui;
};
