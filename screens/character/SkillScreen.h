#pragma once
// スキル表示: the skills the hero has mastered, with their icons.
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class SkillScreen;
}

class SkillScreen : public Screen {
    Q_OBJECT
public:
    explicit SkillScreen(Navigator& nav);
    ~SkillScreen() override;

    bool opening() override;

private:
    std::unique_ptr<Ui::SkillScreen> ui;
};
