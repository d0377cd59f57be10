#include "screens/story/VersionScreen.h"

#include "ui_VersionScreen.h"

#include <QDir>
#include <QFileInfo>

VersionScreen::VersionScreen(Navigator& nav)
    : Screen(nav, ScreenId::Version), ui(std::make_unique<Ui::VersionScreen>()) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->Command1);
    showSaveFolder();
    connect(ui->Command1, &QPushButton::clicked, this, &VersionScreen::backToTitle);
}

VersionScreen::~VersionScreen() = default;

void VersionScreen::backToTitle() {
    leave({Place::Title, false});  // the title takes its buttons back
}

void VersionScreen::retranslate() {
    ui->retranslateUi(this);
    showSaveFolder();
}

// Closing the box with its frame is its OK.
void VersionScreen::closedByFrame() { backToTitle(); }

// The save folder in use, so that the player can find his kv_data: a path
// too long for the box loses its middle, and its hint shows it whole.
void VersionScreen::showSaveFolder() {
    const QString folder = QDir::toNativeSeparators(QFileInfo(QString::fromStdString(savePath())).absolutePath());
    QLabel* label = ui->保存フォルダ;
    label->setText(label->fontMetrics().elidedText(folder, Qt::ElideMiddle, label->width()));
    label->setToolTip(folder);
    label->setAccessibleName(folder);
}
