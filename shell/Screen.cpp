#include "shell/Screen.h"

#include "platform/AccessibleExtents.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Looks.h"
#include "platform/Picture.h"
#include "platform/Rng.h"
#include "shell/KeyActions.h"
#include "shell/Navigator.h"
#include "shell/Texts.h"
#include "state/SaveFile.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
// The property that marks a screen's announcer (Screen::announce).
const char* const Announcer = "korvalisAnnouncer";

// Quitting while the screen holds progress not yet saved: staying is the
// first choice, which Enter and Esc take.
const char* const UnsavedQuestion =
    QT_TRANSLATE_NOOP("Screen", "まだ保存していない進行があります。保存せずに終了しますか？");
const char* const StayChoice = QT_TRANSLATE_NOOP("Screen", "ゲームに戻る");
const char* const QuitChoice = QT_TRANSLATE_NOOP("Screen", "保存せずに終了");

// Assistive tools see the game's window as a window named by the caption
// of the screen it shows, which a screen reader announces when it changes;
// a screen inside it is a pane of it, a box a window of its own.
QAccessibleInterface* accessibleScreen(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("GameWindow")) return new QAccessibleWidget(w, QAccessible::Window);
    if (w->property(Announcer).toBool()) return new QAccessibleWidget(w, QAccessible::Notification);
    if (className == QLatin1String("Screen"))
        return new QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Pane);
    return nullptr;
}
}  // namespace

// Made inside the game's window (not shown yet), so that it never has a
// window of its own; a box is a window that belongs to the game's window.
Screen::Screen(Navigator& nav, ScreenId id)
    : QWidget(nav.window(), opensAsBox(id) ? Qt::Dialog : Qt::Widget), nav_(nav), id_(id) {
    static const bool installed = [] {
        Picture::installAccessibility();
        QAccessible::installFactory(accessibleScreen);
        // Last, so that it is asked first and wraps what the others make.
        accessibility::reportDesktopPixels();
        return true;
    }();
    (void)installed;
}

Screen* Screen::holding(QObject* w) {
    for (; w; w = w->parent()) {
        if (auto* s = qobject_cast<Screen*>(w)) return s;
        // A window of its own (a message box) is no part of the screen below it.
        if (w->isWidgetType() && static_cast<QWidget*>(w)->isWindow()) return nullptr;
    }
    return nullptr;
}

void Screen::finishDesign() {
    fonts::applyTo(this);
    looks::dress(this);
    setFixedSize(size());
    setWindowTitle(screenCaption(id_));
    setAccessibleName(screenSpokenName(id_));
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) b->setFocusPolicy(Qt::TabFocus);
}

void Screen::setEscapeButton(Picture* back) { escape_ = back; }

void Screen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (holdsFocus_ && !focusWidget()) setFocus(Qt::ActiveWindowFocusReason);
}

namespace {
bool reachable(const QWidget* w, const QWidget* screen) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(screen) && w->isEnabled();
}
}  // namespace

void Screen::moveFocusTo(QWidget* control) {
    if (!control || (qobject_cast<QAbstractButton*>(control) && !Picture::keyboardInUse())) return;
    control->setFocus(Qt::OtherFocusReason);
}

bool Screen::focusNextPrevChild(bool next) {
    if (focusScope_.empty()) return QWidget::focusNextPrevChild(next);
    std::vector<QWidget*> ring;
    for (QWidget* w : focusScope_)
        if (reachable(w, this)) ring.push_back(w);
    if (ring.empty()) return true;
    const auto at = std::find(ring.begin(), ring.end(), focusWidget());
    const std::ptrdiff_t n = std::ptrdiff_t(ring.size());
    std::ptrdiff_t i = at == ring.end() ? (next ? -1 : 0) : at - ring.begin();
    i = ((i + (next ? 1 : -1)) % n + n) % n;
    ring[std::size_t(i)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Screen::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        setWindowTitle(screenCaption(id_));
        setAccessibleName(screenSpokenName(id_));
        if (!isWindow() && isVisible()) window()->setWindowTitle(windowTitle());
        // The language's faces first, so that a text laid out anew is
        // measured with the face that draws it.
        fonts::applyTo(this);
        retranslate();
        return;
    }
    if (e->type() != QEvent::ActivationChange || !isWindow() || !isActiveWindow() || !Picture::keyboardInUse()) return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = focusWidget()) focused->update();
}

bool Screen::focusToward(Direction direction) {
    QWidget* from = focusWidget();
    if (!from || from == this) return false;
    const QPoint c = from->mapTo(this, from->rect().center());
    QWidget* best = nullptr;
    long bestScore = std::numeric_limits<long>::max();
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == from || !reachable(w, this)) continue;
        if (!focusScope_.empty() && std::find(focusScope_.begin(), focusScope_.end(), w) == focusScope_.end()) continue;
        const QPoint d = w->mapTo(this, w->rect().center()) - c;
        // Within a quarter turn of the arrow: distance along it, and twice
        // the distance across it, so that the neighbour in the same row or
        // column wins over a nearer one aside.
        int along = 0, across = 0;
        switch (direction) {
        case Direction::West: along = -d.x(), across = d.y(); break;
        case Direction::East: along = d.x(), across = d.y(); break;
        case Direction::North: along = -d.y(), across = d.x(); break;
        case Direction::South: along = d.y(), across = d.x(); break;
        }
        if (along <= 0 || std::abs(across) > along) continue;
        const long score = long(along) + 2L * std::abs(across);
        if (score < bestScore) bestScore = score, best = w;
    }
    if (!best) return false;
    best->setFocus(Qt::TabFocusReason);
    return true;
}

void Screen::keyPressEvent(QKeyEvent* e) {
    const Action action = actionOfKey(e->key());
    switch (action.kind) {
    case Action::Kind::Confirm:
        // A push button takes Space by itself; Enter comes here.
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isVisible() && b->isEnabled()) {
            if (!e->isAutoRepeat()) b->click();
            return;
        }
        break;
    case Action::Kind::Back:
        if (escape_ && escape_->isVisible() && escape_->isEnabled()) {
            if (e->isAutoRepeat()) return;
            if (auto* picture = qobject_cast<Picture*>(escape_)) picture->click();
            else if (auto* button = qobject_cast<QAbstractButton*>(escape_)) button->click();
            return;
        }
        break;
    case Action::Kind::Move:
        if (focusToward(action.direction)) return;
        break;
    case Action::Kind::Choose:
    case Action::Kind::None: break;
    }
    QWidget::keyPressEvent(e);
}

void Screen::announce(const QString& text) {
    if (text.isEmpty()) return;
    if (!announcer_) {
        // A pixel at the corner that draws nothing and takes no input.
        announcer_ = new QWidget(this);
        announcer_->setProperty(Announcer, true);
        announcer_->setGeometry(0, 0, 1, 1);
        announcer_->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcer_->setAttribute(Qt::WA_NoSystemBackground);
        announcer_->setFocusPolicy(Qt::NoFocus);
        announcer_->lower();
    }
    announcer_->hide();
    announcer_->setAccessibleName(text);
    announcer_->show();
    if (!focusWidget() || focusWidget() == this) setAccessibleDescription(text);
}

bool Screen::loadRecord() {
    std::optional<SaveFileError> error;
    if (SaveFile(nav_.savePath()).load(record_, error)) {
        onDisk_ = record_;
        return true;
    }
    Dialogs::current().ok(this, texts::show(error->text()));
    return false;
}

bool Screen::saveRecord() {
    std::optional<SaveFileError> error;
    if (SaveFile(nav_.savePath()).save(record_, fillerDraw, error)) {
        nav_.note(QStringLiteral("save"));
        onDisk_ = record_;
        return true;
    }
    Dialogs::current().ok(this, texts::show(error->text()));
    return false;
}

const Dice& Screen::dice() {
    static const Dice game{[] { return Rng::shared().rnd(); }, [] { Rng::shared().reseedFromClock(); }};
    return game;
}

bool Screen::leave(Exit exit) {
    if (exit.save && !saveRecord()) return false;
    if (exit.to == Place::Quit) {
        nav_.end();
        return true;
    }
    if (exit.to == Place::Below) {
        if (hiddenOnLeaving(id_)) nav_.hide(this);
        else nav_.discard(this);
        // The screen below takes the keyboard back where it had it.
        if (Screen* below = nav_.front()) below->window()->activateWindow();
        return true;
    }
    const ScreenId next = screenAt(exit.to);
    nav_.departing(this, next);
    if (opensAsBox(next)) {
        // This screen stays under the box.
    } else if (hiddenOnLeaving(id_)) {
        nav_.hide(this);
    } else {
        nav_.discard(this);
    }
    nav_.open(next);
    return true;
}

const std::string& Screen::savePath() const { return nav_.savePath(); }

void Screen::note(const QString& line) const { nav_.note(line); }

void Screen::getOthersReady() { nav_.warmUpWhileWaitingOn(this); }

bool Screen::recordChanged() const { return record_.vars != onDisk_.vars || !(record_.heroName == onDisk_.heroName); }

bool Screen::mayQuitWithoutSaving() {
    if (!holdsUnsavedProgress()) return true;
    return Dialogs::current().choice(this, tr(UnsavedQuestion), {tr(StayChoice), tr(QuitChoice)}, 0) == 1;
}

void Screen::closedByFrame() {
    if (mayQuitWithoutSaving()) nav_.end();
}

void Screen::closeEvent(QCloseEvent* e) {
    // The navigator hides and discards screens without closing them, so a
    // close event here comes from the player (the game's window passes its
    // frame's close on to the screen it shows).
    e->ignore();
    if (!nav_.ended()) closedByFrame();
}
