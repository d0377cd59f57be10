#include "screens/dungeon/FortressScreen.h"

#include "platform/Dialogs.h"
#include "platform/Gamepads.h"
#include "screens/dungeon/MapFont.h"
#include "shell/KeyActions.h"
#include "shell/Texts.h"
#include "ui_FortressScreen.h"

#include <QKeyEvent>

#include <utility>

namespace {
QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString said(dungeon::Neighbour n) {
    using dungeon::Neighbour;
    switch (n) {
    case Neighbour::Floor: return FortressScreen::tr("床");
    case Neighbour::Wall: return FortressScreen::tr("壁");
    case Neighbour::Door: return FortressScreen::tr("扉");
    case Neighbour::LockedDoor: return FortressScreen::tr("鍵の掛かった扉");
    case Neighbour::StairsUp: return FortressScreen::tr("上り階段");
    case Neighbour::StairsDown: return FortressScreen::tr("下り階段");
    case Neighbour::Treasure: return FortressScreen::tr("宝箱");
    case Neighbour::Inscription: return FortressScreen::tr("碑文");
    case Neighbour::Signboard: return FortressScreen::tr("立て札");
    case Neighbour::Boss: return FortressScreen::tr("星の印");
    case Neighbour::Outside: return FortressScreen::tr("何もない闇");
    }
    return {};
}

// The whole map the player sees, in words, row by row from the north.
QString wholeMap(const dungeon::Fortress& fortress) {
    const auto cells = fortress.view();
    QStringList rows;
    for (std::size_t row = 0; row < std::size_t(dungeon::ViewSide); ++row) {
        QStringList words;
        for (std::size_t col = 0; col < std::size_t(dungeon::ViewSide); ++col) {
            const std::size_t i = row * std::size_t(dungeon::ViewSide) + col;
            words << (i == cells.size() / 2 ? FortressScreen::tr("主人公") : said(cells[i]));
        }
        rows << FortressScreen::tr("北から%1行目、西から順に：%2")
                    .arg(row + 1)
                    .arg(words.join(FortressScreen::tr("、")));
    }
    return FortressScreen::tr("見えている地図。") + rows.join(FortressScreen::tr("。")) + FortressScreen::tr("。");
}

// The map in words: floor, position and the four directions.
QString described(const dungeon::Surroundings& s) {
    return FortressScreen::tr("地下%1階、X = %2、Y = %3。北は%4、東は%5、南は%6、西は%7です。")
        .arg(s.floor)
        .arg(s.x)
        .arg(s.y)
        .arg(said(s.north), said(s.east), said(s.south), said(s.west));
}
}  // namespace

FortressScreen::FortressScreen(Navigator& nav)
    : Screen(nav, ScreenId::Fortress),
      ui(std::make_unique<Ui::FortressScreen>()),
      fortress_(model<dungeon::Fortress>()) {
    ui->setupUi(this);
    finishDesign();
    // Screen readers read the map in words (its description), not its symbols.
    ui->マップメイン画面->setAccessibleName(tr("地図"));

    // The screen holds the focus until the player tabs to a button, so that
    // Enter and Space keep their hint.
    holdFocusOnOpening();
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    connect(ui->決定ボタン, &QPushButton::clicked, this, [this] { saveAndLeave(Place::Battle); });
    connect(ui->ボス戦闘へ, &QPushButton::clicked, this, [this] {
        fortress_.startBossBattle();
        followFortress();
    });
    connect(ui->Image1, &Picture::clicked, this, [this] { saveAndLeave(Place::Status); });
    connect(ui->Image2, &Picture::clicked, this, [this] { saveAndLeave(Place::Quit); });
}

FortressScreen::~FortressScreen() = default;

bool FortressScreen::opening() {
    // The design's proportional face gives way to the fixed-pitch one, so
    // the five columns of the map line up.
    ui->マップメイン画面->setFont(fortressMapFont());
    if (!loadRecord()) return false;
    fortress_.open();
    ui->キャラクター欄->fill(record());
    showFortress();
    tellNews();
    // The map sits in the middle of its frame.
    ui->マップメイン画面->adjustSize();
    ui->マップメイン画面->move(ui->マップ枠->geometry().center() - ui->マップメイン画面->rect().center());
    return true;
}

void FortressScreen::showFortress() {
    ui->マップメイン画面->setText(fromUtf8(fortress_.mapText()));
    ui->マップメイン画面->setAccessibleDescription(described(fortress_.surroundings()));
    ui->横座標label->setText(fromUtf8(fortress_.xLabel()));
    ui->縦座標label->setText(fromUtf8(fortress_.yLabel()));
    ui->階数label->setText(texts::show(fortress_.floorLabel()));
    QLabel* const lines[] = {ui->メッセージ1, ui->メッセージ2, ui->メッセージ3, ui->メッセージ4};
    for (std::size_t i = 0; i < 4; ++i) lines[i]->setText(texts::show(fortress_.messages()[i]));
    // A button that comes up for a monster or a boss takes the focus, so
    // that Enter starts the fight; the arrows still walk on.
    for (auto [button, shown] : {std::pair{ui->ボス戦闘へ, fortress_.bossButtonShown()},
                                 std::pair{ui->決定ボタン, fortress_.battleButtonShown()}}) {
        const bool appears = shown && button->isHidden();
        button->setVisible(shown);
        if (appears) moveFocusTo(button);
    }
    // lockScreen: while a battle waits the map shows greyed and the pictures rest.
    const bool open = !fortress_.locked();
    ui->Image1->setEnabled(open);
    ui->Image2->setEnabled(open);
    ui->マップメイン画面->setEnabled(open);
}

bool FortressScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return Screen::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The keys a keyboard player finds his way with are no steps: Tab and
    // Shift+Tab move between the buttons, Esc does nothing here, F2 reads
    // the map aloud, and Ctrl and Alt, alone or with a key, make the game's
    // shortcuts. Enter and
    // Space press the button that holds the focus. Every other key, and
    // Enter and Space while no button holds the focus, is the map's: the
    // arrows walk, the rest give the hint.
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    case Qt::Key_F2:
        // The whole map in words, for a player who does not see it.
        if (!key->isAutoRepeat()) announce(described(fortress_.surroundings()) + u'\n' + wholeMap(fortress_));
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return true;
    default: break;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const Action action = actionOfKey(key->key());
    if (action.is(Action::Kind::Confirm) && pressFocusedButton(key->isAutoRepeat())) return true;
    // Held keys repeat: every press the platform delivers is one step.
    if (left_) return true;
    keyPressed(action.is(Action::Kind::Move) ? std::optional(action.direction) : std::nullopt);
    return true;
}

bool FortressScreen::pressFocusedButton(bool repeated) {
    QWidget* focused = focusWidget();
    auto* picture = qobject_cast<Picture*>(focused);
    auto* button = qobject_cast<QPushButton*>(focused);
    if (!(button || (picture && picture->isButton())) || !focused->isVisible() || !focused->isEnabled()) return false;
    if (left_ || repeated) return true;  // a held key presses once
    if (button) button->click();
    else picture->click();
    return true;
}

void FortressScreen::keyPressed(std::optional<Direction> arrow) {
    fortress_.press(arrow, dice(), *this);
    followFortress();
}

void FortressScreen::saveAndLeave(Place to) {
    fortress_.leaveFor(to);
    followFortress();
}

void FortressScreen::followFortress() {
    // What the player sees stays up behind a box the save may open.
    showFortress();
    const NextExit& exit = fortress_.exit();
    if (exit && leave(*exit)) {
        left_ = true;
        return;
    }
    if (exit) {
        fortress_.stay();
        showFortress();
    }
    tellNews();
}

void FortressScreen::tellNews() {
    // The lines of the message box, then where the hero stands now.
    QStringList news;
    for (const Text& line : fortress_.messages())
        if (!line.empty()) news << texts::show(line);
    news << ui->マップメイン画面->accessibleDescription();
    announce(news.join(QLatin1Char('\n')));
}

void FortressScreen::inform(const Text& text) {
    showFortress();
    // The hint names the pad's controls to a player who holds one.
    const Text& shown = text == dungeon::text::KeyHint && pads::inHand() ? dungeon::text::PadHint : text;
    Dialogs::current().ok(this, texts::show(shown));
}

bool FortressScreen::ask(const Text& text) {
    showFortress();
    return Dialogs::current().yesNo(this, texts::show(text));
}

bool FortressScreen::save() {
    showFortress();
    return saveRecord();
}
