#include "shell/Screen.h"

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "state/SaveFile.h"

#include <QCloseEvent>

// Made inside the game's window (not shown yet), so that it never has a
// window of its own; a box is a window that belongs to the game's window.
Screen::Screen(Navigator& nav, ScreenId id)
    : QWidget(nav.window(), opensAsBox(id) ? Qt::Dialog : Qt::Widget), nav_(nav), id_(id) {
    // Inside the window a screen draws the background its design gives it
    // (a window of its own would have been filled with it).
    setAttribute(Qt::WA_StyledBackground);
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
    setFixedSize(size());
    setWindowTitle(screenCaption(id_));
}

bool Screen::loadRecord() {
    std::optional<SaveFileError> error;
    if (SaveFile(nav_.savePath()).load(record, error)) return true;
    Dialogs::current().ok(this, QString::fromStdString(error->message()));
    return false;
}

bool Screen::saveRecord() {
    std::optional<SaveFileError> error;
    if (SaveFile(nav_.savePath()).save(record, fillerDraw, error)) {
        nav_.note(QStringLiteral("save"));
        return true;
    }
    Dialogs::current().ok(this, QString::fromStdString(error->message()));
    return false;
}

void Screen::handOver(ScreenId next) {
    nav_.discard(this);
    nav_.open(next);
}

void Screen::closedByFrame() { nav_.end(); }

void Screen::closeEvent(QCloseEvent* e) {
    // The navigator hides and discards screens without closing them, so a
    // close event here comes from the player (the game's window passes its
    // frame's close on to the screen it shows).
    e->ignore();
    if (!nav_.ended()) closedByFrame();
}
