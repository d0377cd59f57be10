/*
 * The screen wires each clickable town widget to a call on the Town rules, then redraws everything
 * from the rules' state with showTown. Results are also handed to announce() for screen readers.
 * The icon of the last service entered is kept so the keyboard can return to it. Focus handling in
 * showTown and keepFocus decides where the keyboard lands whenever controls appear, hide or become
 * disabled.
 */
#include "screens/town/TownScreen.h"

#include "shell/CharacterPanel.h"
#include "shell/Texts.h"
#include "ui_TownScreen.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {}  // namespace

TownScreen::TownScreen(Navigator& nav)
    : Screen(nav, ScreenId::Town), ui(std::make_unique<Ui::TownScreen>()), town_(model<town::Town>()) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->戻るアイコン);

    // serviceIcon_ is remembered so focusTarget can send the keyboard back to this icon when the
    // player leaves the service.
    connect(ui->Image4, &Picture::clicked, this, [this] {
        town_.enterInn();
        serviceIcon_ = ui->Image4;
        showTown();
    });
    connect(ui->Image5, &Picture::clicked, this, [this] {
        town_.enterShop();
        serviceIcon_ = ui->Image5;
        showTown();
    });
    connect(ui->image8, &Picture::clicked, this, [this] {
        town_.enterTemple();
        serviceIcon_ = ui->image8;
        showTown();
    });
    connect(ui->戻るアイコン, &Picture::clicked, this, [this] {
        town_.leaveService();
        showTown();
    });
    // The results are told to screen readers as they show: the message, and
    // what the payment changed.
    connect(ui->寝る, &QPushButton::clicked, this, [this] {
        // The rules act first and the screen redraws next, so the announcement reads the new
        // message and the new gold line from the widgets.
        const bool rested = town_.sleep();
        showTown();
        QStringList news{texts::show(town_.message())};
        if (rested) {
            const HeroNumbers hero = HeroNumbers::of(record());
            news << ui->お金表示->text() << CharacterPanel::hpText(hero.hp, hero.maxHp)
                 << CharacterPanel::mpText(hero.mp, hero.maxMp);
        }
        announce(news.join(u'\n'));
    });
    connect(ui->寄付, &QPushButton::clicked, this, [this] {
        // Only the message and the gold are announced. Which spirit bonus the die raised is not
        // told.
        const bool given = town_.donate(dice());
        showTown();
        QStringList news{texts::show(town_.message())};
        if (given) news << ui->お金表示->text();
        announce(news.join(u'\n'));
    });
    goods_ = {ui->薬A, ui->薬B, ui->薬C, ui->魔法薬A, ui->魔法薬B, ui->魔法薬C};
    for (std::size_t i = 0; i < goods_.size(); ++i) {
        // The design's accessible name is captured once, here. showTown later overwrites each
        // goods widget's accessible name with its price and count, so reading the name back there
        // would keep stacking those parts.
        goodsNames_[i] = goods_[i]->accessibleName();
        connect(goods_[i], &Picture::clicked, this, [this, i] {
            // A refused purchase neither redraws nor announces anything.
            if (!town_.buy(int(i))) return;
            showTown();
            announce(tr("%1を買いました（%2個）。").arg(goodsNames_[i]).arg(town_.goodsCount(int(i))) + u'\n' +
                     ui->お金表示->text());
        });
    }

    // The ways out: the rules set the slots and say where; the screen leaves.
    const std::pair<Picture*, Place> ways[] = {
        {ui->Image2, Place::Status}, {ui->Image7, Place::Fortress}, {ui->Image3, Place::Quit}};
    for (const auto& [icon, place] : ways)
        connect(icon, &Picture::clicked, this, [this, place = place] {
            town_.leaveFor(place);
            leave(*town_.exit());
        });
}

TownScreen::~TownScreen() = default;

bool TownScreen::opening() {
    // If the record fails to load, the screen does not open. open() runs before fill so the panel
    // shows the recomputed stage and weapon attack.
    if (!loadRecord()) return false;
    town_.open();
    ui->人物欄->fill(record());
    showTown();
    return true;
}

void TownScreen::disableTownMenu() {
    for (QWidget* p : menu()) p->setEnabled(false);
}

void TownScreen::resetTownMenu() {
    // The boxes are hidden here, but showTown sets their visibility again from the texts further
    // down.
    ui->メッセージボックス->hide();
    ui->場所ボックス->hide();
    for (QWidget* p : menu()) p->setEnabled(true);
}

void TownScreen::showTown() {
    using town::Service;
    const Service service = town_.service();
    // This is taken before any widget changes, so keepFocus can tell whether the focus survived
    // the redraw.
    QWidget* const focusedBefore = focusWidget();
    // When no service is open, the menu is enabled again. Otherwise it is disabled at the end,
    // after the focus has moved away from it.
    if (town_.menuEnabled()) resetTownMenu();

    const bool shop = service == Service::Shop;
    std::vector<std::pair<QWidget*, bool>> shown = {
        {ui->エルサーナ宿屋, service == Service::Inn},
        {ui->寝る, town_.bedOffered()},
        {ui->道具屋, shop},
        {ui->寺院, service == Service::Temple},
        {ui->寄付, service == Service::Temple},
        {ui->戻るアイコン, service != Service::None},
        {ui->出る, service != Service::None},
    };
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->薬A,     ui->薬A個数, ui->金1,         ui->薬B,         ui->薬B個数, ui->金2,        ui->薬C,
             ui->薬C個数, ui->金3,     ui->魔法薬A,     ui->魔法薬A個数, ui->金4,     ui->魔法薬B,    ui->魔法薬B個数,
             ui->金5,     ui->魔法薬C, ui->魔法薬C個数, ui->金6,         ui->品物台,  ui->値段見出し, ui->所持見出し})
        shown.emplace_back(w, shop);
    // What comes up shows first and takes the focus from what goes away or
    // rests, so that the focus goes straight where the player is, never
    // through another control on its way.
    for (const auto& [w, on] : shown)
        if (on) w->show();
    const bool menuRests = !town_.menuEnabled();
    // Focus held by the screen itself is left alone. The std::find with {f, false} matches a
    // widget that the list is about to hide.
    if (QWidget* f = focusWidget(); f && f != this) {
        const bool goesAway = std::find(shown.begin(), shown.end(), std::pair{f, false}) != shown.end() ||
                              (menuRests && menu().contains(f));
        // Widgets that come up are already shown at this point, so the target usually passes the
        // visibility check.
        if (QWidget* next = focusTarget(); goesAway && next->isVisible() && next->isEnabled())
            next->setFocus(Qt::OtherFocusReason);
    }
    for (const auto& [w, on] : shown)
        if (!on) w->hide();
    // Disabling comes after the focus move, for the same reason that hiding comes after showing.
    if (menuRests) disableTownMenu();

    QLabel* const counts[] = {ui->薬A個数, ui->薬B個数, ui->薬C個数, ui->魔法薬A個数, ui->魔法薬B個数, ui->魔法薬C個数};
    for (size_t i = 0; i < town::ShopGoods.size(); ++i) {
        counts[i]->setNum(town_.goodsCount(int(i)));
        // Screen readers hear each of the goods with its price and how many the hero carries.
        goods_[i]->setAccessibleName(tr("%1、%2ＧＯＬＤ、%3個持っています")
                                         .arg(goodsNames_[i])
                                         .arg(town::ShopGoods[i].price)
                                         .arg(town_.goodsCount(int(i))));
    }

    ui->場所ボックス->setText(texts::show(town_.place()));
    // A box appears only when its text is non-empty. The temple names no place, so the place box
    // stays hidden there.
    ui->場所ボックス->setVisible(!town_.place().empty());
    ui->メッセージボックス->setText(texts::show(town_.message()));
    ui->メッセージボックス->setVisible(!town_.message().empty());
    ui->お金表示->setText(texts::show(town_.goldLine()));
    ui->人物欄->refreshNumbers(record());
    // This runs last, because showing, hiding and disabling may all have moved the focus.
    keepFocus(focusedBefore);
}

QList<QWidget*> TownScreen::menu() const {
    return {ui->Image2, ui->Image3, ui->Image4, ui->Image5, ui->Image7, ui->image8};
}

QWidget* TownScreen::focusTarget() const {
    switch (town_.service()) {
    case town::Service::Shop: return ui->薬A;
    // After the single try at the bed, 寝る is hidden, so focus falls to the back icon.
    case town::Service::Inn: return ui->寝る->isVisible() ? ui->寝る : static_cast<QWidget*>(ui->戻るアイコン);
    case town::Service::Temple: return ui->寄付;
    case town::Service::None: break;
    }
    // Before any service has been entered, the inn icon stands in.
    return serviceIcon_ ? serviceIcon_ : ui->Image4;
}

void TownScreen::keepFocus(QWidget* before) {
    // The keyboard follows the player into a service and back out to its
    // icon when the control that held the focus went away or rests (and
    // not to whatever control follows it).
    QWidget* f = focusWidget();
    // Focus that is unchanged and still usable stays where it is. Otherwise it goes to the target,
    // but only if the target can take it.
    if (f && f == before && f != this && f->isVisible() && f->isEnabled()) return;
    QWidget* next = focusTarget();
    if (next->isVisible() && next->isEnabled()) next->setFocus(Qt::OtherFocusReason);
}
