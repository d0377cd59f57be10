/*
 * Fills the status sheet from the loaded record and wires its icons. Eight ability and element
 * icons open a dialog that explains them, three lead to the skill, spirit and item sheets, and 戻る
 * returns to the place the record's stage names. Opening runs weapon::updateTiers on the record
 * before the weapon's name is shown.
 */
#include "screens/character/StatusScreen.h"

#include "platform/Dialogs.h"
#include "rules/Gold.h"
#include "rules/WeaponName.h"
#include "screens/character/StatusRules.h"
#include "shell/Texts.h"
#include "shell/WeaponLabel.h"
#include "ui_StatusScreen.h"

#include <QCoreApplication>

namespace {
// Only marked for translation here; opening translates it in the context "StatusScreen".
const char* const HowToRead =
    QT_TRANSLATE_NOOP("StatusScreen", "戦闘能力のアイコンをクリックするとアイコンの意味が表示されます。");

// A statistic's value beside its name, punctuated as the language writes it.
QString statistic(int32_t value) { return StatusScreen::tr("：　%1").arg(value); }
}  // namespace

StatusScreen::StatusScreen(Navigator& nav) : Screen(nav, ScreenId::Status), ui(std::make_unique<Ui::StatusScreen>()) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->戻るアイコン);
    const struct {
        Picture* icon;
        const char* text;
    } explanations[] = {
        {ui->剣アイコン, QT_TRANSLATE_NOOP("StatusScreen", "剣を使っての攻撃力です。")},
        {ui->盾アイコン, QT_TRANSLATE_NOOP("StatusScreen", "基本防御力です。")},
        {ui->パンチアイコン, QT_TRANSLATE_NOOP("StatusScreen", "体術・掌技の攻撃力です。")},
        {ui->キックアイコン, QT_TRANSLATE_NOOP("StatusScreen", "体術・蹴技の攻撃力です。")},
        {ui->火属性アイコン, QT_TRANSLATE_NOOP("StatusScreen", "火の精霊力です。")},
        {ui->水属性アイコン, QT_TRANSLATE_NOOP("StatusScreen", "水の精霊力です。")},
        {ui->風属性アイコン, QT_TRANSLATE_NOOP("StatusScreen", "風の精霊力です。")},
        {ui->土属性アイコン, QT_TRANSLATE_NOOP("StatusScreen", "土の精霊力です。")},
    };
    for (const auto& e : explanations) {
        // Each text is translated once, when the screen is built, and the click handler captures
        // that result.
        const QString text = QCoreApplication::translate("StatusScreen", e.text);
        // What the click explains, screen readers read at once.
        e.icon->setAccessibleDescription(text);
        connect(e.icon, &Picture::clicked, this, [this, text] { Dialogs::current().ok(this, text); });
    }
    // Image1 leads to the skill sheet and Image2 to the spirit sheet.
    connect(ui->Image1, &Picture::clicked, this, [this] { leave({Place::Skills}); });
    connect(ui->Image2, &Picture::clicked, this, [this] { leave({Place::Spirit}); });
    connect(ui->アイテムアイコン, &Picture::clicked, this, [this] { leave({Place::Items}); });
    // The weapon tiers named at opening reach the file with the save of
    // each way out.
    connect(ui->戻るアイコン, &Picture::clicked, this,
            [this] { leave({status::backFrom(record().vars[slot::Stage])}); });
}

StatusScreen::~StatusScreen() = default;

bool StatusScreen::opening() {
    if (!loadRecord()) return false;
    const auto& v = record().vars;
    ui->キャラクター->fill(record());
    ui->経験値現在->setNum(v[slot::Experience]);
    ui->経験値最大->setNum(v[slot::NextLevelExperience]);
    ui->お金表示->setText(texts::show(Text("gold", gold::Caption, {TextArg::number(v[slot::Gold])})));
    QLabel* const statistics[] = {ui->腕力,   ui->知力,   ui->敏捷値, ui->体力, ui->魔力,
                                  ui->洞察力, ui->精神力, ui->集中力, ui->魅力};
    // The nine labels follow the record's slots from Strength on, one slot each, in this order.
    for (int i = 0; i < 9; ++i) statistics[i]->setText(statistic(v[size_t(slot::Strength + i)]));
    // The tiers are updated before weaponName reads the record, so the name shown comes from the
    // updated tiers.
    change(weapon::updateTiers);
    showWeaponName(ui->武器表示, texts::show(weapon::weaponName(record())));
    ui->武器攻撃力表示->setNum(v[slot::WeaponAttack]);
    // Unlike the numbers above, these four are computed by status::abilitiesOf, each rounded down.
    const status::Abilities a = status::abilitiesOf(record());
    ui->剣->setText(QString::number(a.sword));
    ui->盾->setText(QString::number(a.shield));
    ui->パンチ->setText(QString::number(a.punch));
    ui->キック->setText(QString::number(a.kick));
    ui->火->setNum(v[slot::FireLevel]);
    ui->水->setNum(v[slot::WaterLevel]);
    ui->風->setNum(v[slot::WindLevel]);
    ui->土->setNum(v[slot::EarthLevel]);
    ui->メッセージ->setText(QCoreApplication::translate("StatusScreen", HowToRead));
    return true;
}
