/*
 * Shows the two ending pages. Opening loads the record, applies finishScenario and saves before
 * either page is read. The second page's picture quits the game.
 */
#include "screens/story/EndingScreen.h"

#include "screens/story/EndingRules.h"
#include "ui_EndingScreen.h"

EndingScreen::EndingScreen(Navigator& nav) : Screen(nav, ScreenId::Ending), ui(std::make_unique<Ui::EndingScreen>()) {
    ui->setupUi(this);
    finishDesign();
    connect(ui->next4, &Picture::clicked, this, [this] {
        // Turns to the second page and moves focus to Image2, since next4, the button just
        // pressed, is hidden.
        ui->next4->hide();
        ui->Image2->show();
        ui->Label2->hide();
        ui->Label1->show();
        moveFocusTo(ui->Image2);
    });
    connect(ui->Image2, &Picture::clicked, this, [this] { leave({Place::Quit, false}); });
}

EndingScreen::~EndingScreen() = default;

bool EndingScreen::opening() {
    if (!loadRecord()) return false;
    change(ending::finishScenario);
    // Stage and reward are on disk before the player reads a line.
    return saveRecord();
}
