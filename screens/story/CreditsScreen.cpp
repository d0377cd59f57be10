#include "screens/story/CreditsScreen.h"

#include "ui_CreditsScreen.h"

CreditsScreen::CreditsScreen(Navigator& nav)
    : Screen(nav, ScreenId::Credits), ui(std::make_unique<Ui::CreditsScreen>()) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->Image1);
    connect(ui->Image1, &Picture::clicked, this, &CreditsScreen::backToTitle);
}

CreditsScreen::~CreditsScreen() = default;

void CreditsScreen::backToTitle() { leave({Place::Title, false}); }

void CreditsScreen::retranslate() { ui->retranslateUi(this); }

// Closing the credits with the frame returns to the title, as their button does.
void CreditsScreen::closedByFrame() { backToTitle(); }
