/*
 * The hero panel fills its labels from the save record, and refreshNumbers rewrites only level, HP
 * and MP. On first construction, an accessibility factory is installed once. For this class it
 * returns PanelAccessible, which lists its children from readWidgets() at each query, so screen
 * readers follow whichever portrait is visible at the time.
 */
#include "shell/CharacterPanel.h"

#include "state/SaveData.h"
#include "ui_CharacterPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include <algorithm>

namespace {
// The panel as assistive tools see it: a group named for the hero whose
// children are what it says, one text a value; the headings, slashes and
// maxima beside the numbers are in those texts already.
class PanelAccessible : public QAccessibleWidget {
public:
    // The group's name comes from the panel's accessible name, which fill() sets to the hero's
    // name.
    explicit PanelAccessible(CharacterPanel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    // read() is recomputed on every call, so the count and the indices stay right when the
    // portrait changes.
    int childCount() const override { return int(read().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> widgets = read();
        if (index < 0 || index >= int(widgets.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(widgets[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> widgets = read();
        // A null child is matched against no widget, because readWidgets never holds a null
        // pointer, so it yields -1.
        const auto it = std::find(widgets.begin(), widgets.end(), child ? child->object() : nullptr);
        return it == widgets.end() ? -1 : int(it - widgets.begin());
    }

private:
    std::vector<QWidget*> read() const { return static_cast<CharacterPanel*>(widget())->readWidgets(); }
};

QAccessibleInterface* accessiblePanel(const QString& className, QObject* object) {
    // For any other class this returns nullptr, leaving the interface to Qt's other factories or
    // its defaults.
    if (className == QLatin1String("CharacterPanel") && object && object->isWidgetType())
        return new PanelAccessible(static_cast<CharacterPanel*>(object));
    return nullptr;
}
}  // namespace

CharacterPanel::CharacterPanel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CharacterPanel>()) {
    // The static local makes the factory install run exactly once per process, however many panels
    // are built.
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePanel);
        return true;
    }();
    (void)installed;
    ui->setupUi(this);
    Picture* const portraits[] = {ui->顔絵表示1, ui->顔絵表示2, ui->顔絵表示3, ui->顔絵表示4, ui->顔絵表示5,
                                  ui->顔絵表示6, ui->顔絵表示7, ui->顔絵表示8, ui->顔絵表示9};
    for (Picture* p : portraits) p->setAccessibleName(tr("主人公の顔"));
}

QString CharacterPanel::hpText(int hp, int maxHp) { return tr("ＨＰ：%1／%2").arg(hp).arg(maxHp); }

QString CharacterPanel::mpText(int mp, int maxMp) { return tr("ＭＰ：%1／%2").arg(mp).arg(maxMp); }

std::vector<QWidget*> CharacterPanel::readWidgets() const {
    std::vector<QWidget*> out;
    for (Picture* p : {ui->顔絵表示1, ui->顔絵表示2, ui->顔絵表示3, ui->顔絵表示4, ui->顔絵表示5, ui->顔絵表示6,
                       ui->顔絵表示7, ui->顔絵表示8, ui->顔絵表示9})
        if (!p->isHidden()) out.push_back(p);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->名前, ui->性別, ui->レベル, ui->現在HP表示, ui->現在MP表示})
        out.push_back(w);
    return out;
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::fill(const SaveData& record) {
    Picture* const portraits[] = {ui->顔絵表示1, ui->顔絵表示2, ui->顔絵表示3, ui->顔絵表示4, ui->顔絵表示5,
                                  ui->顔絵表示6, ui->顔絵表示7, ui->顔絵表示8, ui->顔絵表示9};
    const int portrait = record.vars[slot::Portrait];
    // Portrait slot values 1..9 show the matching picture, so a value of 3 shows 顔絵表示3. Any other
    // value hides all nine.
    for (int i = 0; i < 9; ++i) portraits[i]->setVisible(portrait == i + 1);

    // A name too long for its line ends in "…"; the whole one is the panel's hint.
    const QString name = QString::fromStdString(record.heroName.text());
    ui->名前->setText(name);
    setToolTip(name);
    setAccessibleName(tr("%1の状態").arg(name));
    // Only 0 and 1 set a caption. Any other value keeps the text from the design.
    switch (record.vars[slot::Gender]) {
    case 0: ui->性別->setText(QCoreApplication::translate("CharacterPanel", "性別 : 男")); break;
    case 1: ui->性別->setText(QCoreApplication::translate("CharacterPanel", "性別 : 女")); break;
    default: break;  // the design caption stays
    }
    refreshNumbers(record);
}

void CharacterPanel::refreshNumbers(const HeroNumbers& n) {
    ui->レベル->setNum(n.level);
    ui->現在HP表示->setNum(n.hp);
    ui->最大HP表示->setNum(n.maxHp);
    ui->現在MP表示->setNum(n.mp);
    ui->最大MP表示->setNum(n.maxMp);
    ui->レベル->setAccessibleName(tr("レベル：%1").arg(n.level));
    // With hp 87 and maxHp 160, the current-HP label is read with both numbers in one text.
    ui->現在HP表示->setAccessibleName(hpText(n.hp, n.maxHp));
    ui->現在MP表示->setAccessibleName(mpText(n.mp, n.maxMp));
}
