#pragma once
// スタッフ: the credits, hidden rather than discarded when left.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class CreditsScreen;
}

class CreditsScreen : public Screen {
    Q_OBJECT
public:
    explicit CreditsScreen(Navigator& nav);
    ~CreditsScreen() override;

    void closedByFrame() override;

protected:
    void retranslate() override;

private:
    void backToTitle();

    std::unique_ptr<Ui::CreditsScreen> ui;
};
