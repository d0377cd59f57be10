#include "screens/story/VersionScreen.h"

#include "shell/Navigator.h"
#include "ui_VersionScreen.h"

VersionScreen::VersionScreen(Navigator& nav)
    : Screen(nav, ScreenId::Version), ui(std::make_unique<Ui::VersionScreen>()) {
    ui->setupUi(this);
    finishDesign();
    connect(ui->Command1, &QPushButton::clicked, this, [this] {
        this->nav().hide(this);
        this->nav().open(ScreenId::Title);  // the title takes its buttons back
    });
}

VersionScreen::~VersionScreen() = default;
