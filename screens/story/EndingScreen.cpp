#include "screens/story/EndingScreen.h"

#include "shell/Navigator.h"
#include "state/Saturating.h"
#include "ui_EndingScreen.h"

namespace {
constexpr int kEndingReward = 400;  // gold for finishing the scenario
}

EndingScreen::EndingScreen(Navigator& nav) : Screen(nav, ScreenId::Ending), ui(std::make_unique<Ui::EndingScreen>()) {
    ui->setupUi(this);
    finishDesign();
    connect(ui->next4, &Picture::clicked, this, [this] {
        ui->next4->hide();
        ui->Image2->show();
        ui->Label2->hide();
        ui->Label1->show();
    });
    connect(ui->Image2, &Picture::clicked, this, [this] { this->nav().end(); });
}

EndingScreen::~EndingScreen() = default;

bool EndingScreen::opening() {
    if (!loadRecord()) return false;
    record.vars[slot::Stage] = stage::Finished;
    record.vars[slot::Gold] = saturatingAdd32(record.vars[slot::Gold], kEndingReward);
    // Stage and reward are on disk before the player reads a line.
    return saveRecord();
}
