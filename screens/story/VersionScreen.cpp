#include "screens/story/VersionScreen.h"

#include "shell/Navigator.h"
#include "ui_VersionScreen.h"

VersionScreen::VersionScreen(Navigator& nav)
    : Screen(nav, ScreenId::Version), ui(std::make_unique<Ui::VersionScreen>()) {
    ui->setupUi(this);
    finishDesign();
    connect(ui->Command1, &QPushButton::clicked, this, &VersionScreen::backToTitle);
}

VersionScreen::~VersionScreen() = default;

void VersionScreen::backToTitle() {
    nav().hide(this);
    nav().open(ScreenId::Title);  // the title takes its buttons back
}

// Closing the box with its frame is its OK.
void VersionScreen::closedByFrame() { backToTitle(); }
