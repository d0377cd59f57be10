#pragma once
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

private:
    void leave(ScreenId next);

    std::unique_ptr<Ui::ItemScreen> ui;
};
