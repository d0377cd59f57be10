/*
 * Shows the potion counts, the hero's panel and the event item list from the loaded record. A
 * click on a potion's picture drinks it, and that count and the panel are updated only when the
 * drink happened.
 */
#include "screens/character/ItemScreen.h"
#include "shell/Texts.h"

#include "screens/character/ItemRules.h"
#include "ui_ItemScreen.h"

ItemScreen::ItemScreen(Navigator& nav) : Screen(nav, ScreenId::Items), ui(std::make_unique<Ui::ItemScreen>()) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->戻るアイコン);
    // Pairs each potion picture with its count label and potion; the click handlers below capture
    // the label and the potion by value.
    const struct {
        Picture* picture;
        QLabel* count;
        Potion potion;
    } potions[] = {
        {ui->Image1, ui->回復薬A, Potion::A},      {ui->Image2, ui->回復薬B, Potion::B},
        {ui->Image3, ui->回復薬C, Potion::C},      {ui->Image4, ui->魔法薬A, Potion::MagicA},
        {ui->Image5, ui->魔法薬B, Potion::MagicB}, {ui->Image6, ui->魔法薬C, Potion::MagicC},
    };
    for (const auto& p : potions) {
        connect(p.picture, &Picture::clicked, this, [this, count = p.count, potion = p.potion] {
            const bool drunk = change(items::drink, potion, dice());
            if (!drunk) return;  // none left: nothing happens
            // The count is read back from the record after the drink, so it shows what the record
            // now holds.
            count->setNum(record().vars[size_t(potion::countSlot(potion))]);
            ui->キャラクター->refreshNumbers(record());
        });
    }
    connect(ui->戻るアイコン, &Picture::clicked, this, [this] { leave({Place::Status}); });
}

ItemScreen::~ItemScreen() = default;

bool ItemScreen::opening() {
    if (!loadRecord()) return false;
    ui->キャラクター->fill(record());
    QLabel* const counts[] = {ui->回復薬A, ui->回復薬B, ui->回復薬C, ui->魔法薬A, ui->魔法薬B, ui->魔法薬C};
    // Potions[i] must list the potions in the same order as these six labels, or counts land on
    // the wrong row.
    for (int i = 0; i < 6; ++i) counts[i]->setNum(record().vars[size_t(potion::countSlot(Potions[i]))]);
    QStringList lines;
    for (const std::string& item : items::eventItemLines(record())) lines << texts::name("item", item);
    // All 28 lines are joined, empty ones too, so each item keeps its own line.
    ui->イベントアイテム->setText(lines.join(QStringLiteral("\r\n")));
    // Screen readers read the items the list holds, without its empty rows.
    lines.removeAll(QString());
    ui->イベントアイテム->setAccessibleName(lines.isEmpty() ? tr("イベントアイテムはありません")
                                                            : tr("イベントアイテム：%1").arg(lines.join(tr("、"))));
    return true;
}
