#include "screens/story/CreditsScreen.h"

#include "shell/Navigator.h"
#include "ui_CreditsScreen.h"

CreditsScreen::CreditsScreen(Navigator& nav)
    : Screen(nav, ScreenId::Credits), ui(std::make_unique<Ui::CreditsScreen>()) {
    ui->setupUi(this);
    finishDesign();
    connect(ui->Image1, &Picture::clicked, this, [this] {
        this->nav().hide(this);
        this->nav().open(ScreenId::Title);
    });
}

CreditsScreen::~CreditsScreen() = default;
