#include "screens/character/SkillScreen.h"

#include "screens/character/SkillList.h"
#include "ui_SkillScreen.h"

SkillScreen::SkillScreen(Navigator& nav) : Screen(nav, ScreenId::Skills), ui(std::make_unique<Ui::SkillScreen>()) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->戻るアイコン);
    connect(ui->戻るアイコン, &Picture::clicked, this, [this] { leave({Place::Status}); });
}

SkillScreen::~SkillScreen() = default;

bool SkillScreen::opening() {
    if (!loadRecord()) return false;
    // The unlock comes first, so that row T shows in the opening that
    // unlocks it; the marker reaches the file when 戻る saves.
    change(skills::unlockDimensionGravity);
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    for (int row = 0; row < skills::RowCount; ++row) {
        const bool shown = skills::rowShown(record(), row);
        for (int part = 1; part <= 5; ++part)
            findChild<QWidget*>(QStringLiteral("技%1%2").arg(letters[row]).arg(part))->setVisible(shown);
    }
    return true;
}
