/*
 * Fills the spirit sheet from the loaded record: the five bonuses, the area, the held spirit's
 * name and, when there is one, the spirit's picture.
 */
#include "screens/character/SpiritScreen.h"
#include "shell/Texts.h"

#include "screens/character/SpiritRules.h"
#include "ui_SpiritScreen.h"

SpiritScreen::SpiritScreen(Navigator& nav) : Screen(nav, ScreenId::Spirit), ui(std::make_unique<Ui::SpiritScreen>()) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->戻るアイコン);
    connect(ui->戻るアイコン, &Picture::clicked, this, [this] { leave({Place::Status}); });
}

SpiritScreen::~SpiritScreen() = default;

bool SpiritScreen::opening() {
    if (!loadRecord()) return false;
    QLabel* const bonuses[] = {ui->付加攻撃力, ui->付加防御力, ui->付加敏捷値, ui->付加精神力, ui->付加魅力};
    // The five bonuses sit in consecutive slots from SpiritAttack, in the order of these labels.
    for (int i = 0; i < 5; ++i) bonuses[i]->setNum(record().vars[size_t(slot::SpiritAttack + i)]);
    const spirit::Shown shown = spirit::shownSpirit(record());
    ui->出現場所->setText(texts::name("place", shown.area));
    ui->精神体名前->setText(texts::name(shown.nameContext, shown.name));
    // With picture 0 no picture is shown. Otherwise the picture 精神体N is shown and takes the
    // translated name for screen readers.
    if (shown.picture != 0) {
        QWidget* picture = findChild<QWidget*>(QStringLiteral("精神体%1").arg(shown.picture));
        picture->setAccessibleName(ui->精神体名前->text());
        picture->show();
    }
    return true;
}
