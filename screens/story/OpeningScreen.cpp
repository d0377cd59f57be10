#include "screens/story/OpeningScreen.h"

#include "ui_OpeningScreen.h"

OpeningScreen::OpeningScreen(Navigator& nav)
    : Screen(nav, ScreenId::Opening), ui(std::make_unique<Ui::OpeningScreen>()) {
    ui->setupUi(this);
    finishDesign();
    connect(ui->next1, &Picture::clicked, this, [this] {
        ui->Image1->hide();
        ui->Label1->hide();
        ui->next1->hide();
        ui->Image2->show();
        ui->Label2->show();
        ui->next2->show();
        // The page's own button takes the focus from the one that went away.
        moveFocusTo(ui->next2);
    });
    connect(ui->next2, &Picture::clicked, this, [this] { leave({Place::Town, false}); });
}

OpeningScreen::~OpeningScreen() = default;
