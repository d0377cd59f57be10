#pragma once
// エルサーナ城下町: the inn, the item shop, the temple and the ways out.
#include "screens/town/TownRules.h"
#include "shell/Screen.h"

#include <array>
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
    bool holdsUnsavedProgress() const override { return town_.paidSinceOpening(); }

private:
    // Shows the town as the rules have it: menu or service, messages, the
    // gold line, the goods' counts and the hero's numbers.
    void showTown();
    void disableTownMenu();
    void resetTownMenu();
    void keepFocus(QWidget* before);
    // The six icons of the town's menu.
    QList<QWidget*> menu() const;
    // Where the keyboard goes in the service that is open (out of one: to
    // the icon that opened it).
    QWidget* focusTarget() const;

    std::unique_ptr<Ui::TownScreen> ui;
    town::Town town_;
    Picture* serviceIcon_ = nullptr;   // the icon of the service last entered
    std::array<Picture*, 6> goods_{};  // the shop's goods, in the order of town::ShopGoods
    std::array<QString, 6> goodsNames_;
};
