#pragma once
// バージョン: the version box, hidden rather than discarded when left.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class VersionScreen;
}

class VersionScreen : public Screen {
    Q_OBJECT
public:
    explicit VersionScreen(Navigator& nav);
    ~VersionScreen() override;

    void closedByFrame() override;

protected:
    void retranslate() override;

private:
    void backToTitle();
    void showSaveFolder();

    std::unique_ptr<Ui::VersionScreen> ui;
};
