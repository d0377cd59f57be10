#pragma once
// ステータス: the hero's sheet, his weapon's name and the ways to the other sheets.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class StatusScreen;
}

class StatusScreen : public Screen {
    Q_OBJECT
public:
    explicit StatusScreen(Navigator& nav);
    ~StatusScreen() override;

    bool opening() override;

private:
    std::unique_ptr<Ui::StatusScreen> ui;
};
