#pragma once
// オープニング: the two pages of the opening story, which lead to the town.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class OpeningScreen;
}

class OpeningScreen : public Screen {
    Q_OBJECT
public:
    explicit OpeningScreen(Navigator& nav);
    ~OpeningScreen() override;

private:
    std::unique_ptr<Ui::OpeningScreen> ui;
};
