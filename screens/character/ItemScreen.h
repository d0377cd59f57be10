#pragma once
// アイテム表示: the six potions, drunk outside battle, and the event items.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class ItemScreen;
}

class ItemScreen : public Screen {
    Q_OBJECT
public:
    explicit ItemScreen(Navigator& nav);
    ~ItemScreen() override;

    bool opening() override;
    bool holdsUnsavedProgress() const override { return recordChanged(); }

private:
    std::unique_ptr<Ui::ItemScreen> ui;
};
