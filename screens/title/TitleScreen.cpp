#include "screens/title/TitleScreen.h"

#include "platform/Dialogs.h"
#include "screens/title/TitleRules.h"
#include "shell/Navigator.h"
#include "ui_TitleScreen.h"

namespace {
const QString kNewGameRefused =
    QStringLiteral("キャラクターの新規作成は、シナリオ１「星詠みの騎士」で作成してください。");
const QString kWrongStage =
    QStringLiteral("保存データが一致しません！。シナリオ２のクリアデータを同一フォルダに移動してください。");

ScreenId screenOf(Resume r) {
    switch (r) {
    case Resume::Opening: return ScreenId::Opening;
    case Resume::Town: return ScreenId::Town;
    case Resume::Fortress: return ScreenId::Fortress;
    case Resume::Ending: return ScreenId::Ending;
    }
    return ScreenId::Title;
}
}  // namespace

TitleScreen::TitleScreen(Navigator& nav) : Screen(nav, ScreenId::Title), ui(std::make_unique<Ui::TitleScreen>()) {
    ui->setupUi(this);
    finishDesign();
    connect(ui->ボタンnewgame, &Picture::clicked, this, [this] { Dialogs::current().ok(this, kNewGameRefused); });
    connect(ui->ボタンcontinue, &Picture::clicked, this, &TitleScreen::continueGame);
    connect(ui->ボタンstaff, &Picture::clicked, this, [this] {
        this->nav().departing(this, ScreenId::Credits);
        this->nav().open(ScreenId::Credits);
        this->nav().discard(this);
    });
    connect(ui->ボタンabout, &Picture::clicked, this, [this] {
        setButtonsEnabled(false);
        this->nav().open(ScreenId::Version);
    });
    connect(ui->ボタンexit, &Picture::clicked, this, [this] { this->nav().end(); });
}

TitleScreen::~TitleScreen() = default;

void TitleScreen::resumed() {
    setButtonsEnabled(true);
    // Back from the version box: its button takes the focus again.
    moveFocusTo(ui->ボタンabout);
}

void TitleScreen::setButtonsEnabled(bool on) {
    for (Picture* b : {ui->ボタンnewgame, ui->ボタンcontinue, ui->ボタンstaff, ui->ボタンabout, ui->ボタンexit})
        b->setEnabled(on);
}

void TitleScreen::continueGame() {
    if (!loadRecord()) return;
    startContinue(record);
    // The record goes back to disk before the stage is looked at, so a
    // refused file has been rewritten too.
    if (!saveRecord()) return;
    const std::optional<Resume> where = resumeAt(record.vars[slot::Stage]);
    if (!where) {
        Dialogs::current().ok(this, kWrongStage);
        return;
    }
    handOver(screenOf(*where));
}
