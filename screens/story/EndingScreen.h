#pragma once
// シナリオ終了: the two ending pages, after which the game ends.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class EndingScreen;
}

class EndingScreen : public Screen {
    Q_OBJECT
public:
    explicit EndingScreen(Navigator& nav);
    ~EndingScreen() override;

    bool opening() override;

private:
    std::unique_ptr<Ui::EndingScreen> ui;
};
