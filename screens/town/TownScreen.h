#pragma once
// エルサーナ城下町: the inn, the item shop, the temple and the ways out.
#include "screens/town/TownRules.h"
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class TownScreen;
}

class TownScreen : public Screen {
    Q_OBJECT
public:
    explicit TownScreen(Navigator& nav);
    ~TownScreen() override;

    bool opening() override;

private:
    // Shows the town as the rules have it: menu or service, messages, the
    // gold line, the goods' counts and the hero's numbers.
    void showTown();
    void disableTownMenu();
    void resetTownMenu();
    void keepFocus(QWidget* before);

    std::unique_ptr<Ui::TownScreen> ui;
    town::Town town_;
    Picture* serviceIcon_ = nullptr;  // the icon of the service last entered
};
