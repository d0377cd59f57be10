#include "shell/CharacterPanel.h"

#include "state/SaveData.h"
#include "ui_CharacterPanel.h"

#include <QCoreApplication>

CharacterPanel::CharacterPanel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CharacterPanel>()) {
    ui->setupUi(this);
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::fill(const SaveData& record) {
    Picture* const portraits[] = {ui->顔絵表示1, ui->顔絵表示2, ui->顔絵表示3, ui->顔絵表示4, ui->顔絵表示5,
                                  ui->顔絵表示6, ui->顔絵表示7, ui->顔絵表示8, ui->顔絵表示9};
    const int portrait = record.vars[slot::Portrait];
    for (int i = 0; i < 9; ++i) portraits[i]->setVisible(portrait == i + 1);

    // A name too long for its line ends in "…"; the whole one is the panel's hint.
    const QString name = QString::fromStdString(record.heroName.text());
    ui->名前->setText(name);
    setToolTip(name);
    switch (record.vars[slot::Gender]) {
    case 0: ui->性別->setText(QCoreApplication::translate("CharacterPanel", "性別 : 男")); break;
    case 1: ui->性別->setText(QCoreApplication::translate("CharacterPanel", "性別 : 女")); break;
    default: break;  // the design caption stays
    }
    refreshNumbers(record);
}

void CharacterPanel::refreshNumbers(const SaveData& record) {
    ui->レベル->setNum(record.vars[slot::Level]);
    ui->現在HP表示->setNum(record.vars[slot::Hp]);
    ui->最大HP表示->setNum(record.vars[slot::MaxHp]);
    ui->現在MP表示->setNum(record.vars[slot::Mp]);
    ui->最大MP表示->setNum(record.vars[slot::MaxMp]);
}
