#pragma once
// ヘルプ: the help page, a box over whatever screen is in front (F1, or the
// title's ヘルプ): the keys of every screen, the fortress map's symbols and
// how a skill is composed. Hidden rather than discarded when closed; the
// screen below keeps its focus.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class HelpScreen;
}

class HelpScreen : public Screen {
    Q_OBJECT
public:
    explicit HelpScreen(Navigator& nav);
    ~HelpScreen() override;

    void closedByFrame() override;

protected:
    void retranslate() override;

private:
    void closePage();
    void showTables();

    std::unique_ptr<Ui::HelpScreen> ui;
};
