#pragma once
// 精神体: the spirit the hero holds and the bonuses it gives.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class SpiritScreen;
}

class SpiritScreen : public Screen {
    Q_OBJECT
public:
    explicit SpiritScreen(Navigator& nav);
    ~SpiritScreen() override;

    bool opening() override;

private:
    std::unique_ptr<Ui::SpiritScreen> ui;
};
