#include "screens/town/TownScreen.h"
#include "shell/Texts.h"

#include "shell/Navigator.h"
#include "ui_TownScreen.h"

namespace {}  // namespace

TownScreen::TownScreen(Navigator& nav)
    : Screen(nav, ScreenId::Town), ui(std::make_unique<Ui::TownScreen>()), town_(record) {
    ui->setupUi(this);
    finishDesign();
    setEscapeButton(ui->戻るアイコン);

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
    connect(ui->寝る, &QPushButton::clicked, this, [this] {
        town_.sleep();
        showTown();
    });
    connect(ui->寄付, &QPushButton::clicked, this, [this] {
        town_.donate(dice());
        showTown();
    });
    Picture* const goods[] = {ui->薬A, ui->薬B, ui->薬C, ui->魔法薬A, ui->魔法薬B, ui->魔法薬C};
    for (int i = 0; i < 6; ++i)
        connect(goods[i], &Picture::clicked, this, [this, i] {
            town_.buy(i);
            showTown();
        });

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
    if (!loadRecord()) return false;
    town_.open();
    ui->人物欄->fill(record);
    showTown();
    return true;
}

void TownScreen::disableTownMenu() {
    for (Picture* p : {ui->Image2, ui->Image3, ui->Image4, ui->Image5, ui->Image7, ui->image8}) p->setEnabled(false);
}

void TownScreen::resetTownMenu() {
    ui->メッセージボックス->hide();
    ui->場所ボックス->hide();
    for (Picture* p : {ui->Image2, ui->Image3, ui->Image4, ui->Image5, ui->Image7, ui->image8}) p->setEnabled(true);
}

void TownScreen::showTown() {
    using town::Service;
    const Service service = town_.service();
    QWidget* const focusedBefore = focusWidget();
    if (town_.menuEnabled()) resetTownMenu();
    else disableTownMenu();

    ui->エルサーナ宿屋->setVisible(service == Service::Inn);
    ui->寝る->setVisible(town_.bedOffered());
    ui->道具屋->setVisible(service == Service::Shop);
    ui->寺院->setVisible(service == Service::Temple);
    ui->寄付->setVisible(service == Service::Temple);
    ui->戻るアイコン->setVisible(service != Service::None);
    ui->出る->setVisible(service != Service::None);

    const bool shop = service == Service::Shop;
    QWidget* const goodsWidgets[] = {ui->薬A,     ui->薬A個数,     ui->金1,       ui->薬B,     ui->薬B個数,     ui->金2,
                                     ui->薬C,     ui->薬C個数,     ui->金3,       ui->魔法薬A, ui->魔法薬A個数, ui->金4,
                                     ui->魔法薬B, ui->魔法薬B個数, ui->金5,       ui->魔法薬C, ui->魔法薬C個数, ui->金6,
                                     ui->品物台,  ui->値段見出し,  ui->所持見出し};
    for (QWidget* w : goodsWidgets) w->setVisible(shop);
    QLabel* const counts[] = {ui->薬A個数, ui->薬B個数, ui->薬C個数, ui->魔法薬A個数, ui->魔法薬B個数, ui->魔法薬C個数};
    for (size_t i = 0; i < town::ShopGoods.size(); ++i) counts[i]->setNum(town_.goodsCount(int(i)));

    ui->場所ボックス->setText(texts::show(town_.place()));
    ui->場所ボックス->setVisible(!town_.place().empty());
    ui->メッセージボックス->setText(texts::show(town_.message()));
    ui->メッセージボックス->setVisible(!town_.message().empty());
    ui->お金表示->setText(texts::show(town_.goldLine()));
    ui->人物欄->refreshNumbers(record);
    keepFocus(focusedBefore);
}

void TownScreen::keepFocus(QWidget* before) {
    // The keyboard follows the player into a service and back out to its
    // icon when the control that held the focus went away or rests (and
    // not to whatever control follows it).
    QWidget* f = focusWidget();
    if (f && f == before && f != this && f->isVisible() && f->isEnabled()) return;
    QWidget* next = serviceIcon_ ? serviceIcon_ : ui->Image4;
    switch (town_.service()) {
    case town::Service::Shop: next = ui->薬A; break;
    case town::Service::Inn: next = ui->寝る->isVisible() ? ui->寝る : static_cast<QWidget*>(ui->戻るアイコン); break;
    case town::Service::Temple: next = ui->寄付; break;
    case town::Service::None: break;
    }
    if (next->isVisible() && next->isEnabled()) next->setFocus(Qt::OtherFocusReason);
}
