#include "shell/GameWindow.h"

#include "shell/Screen.h"
#include "shell/WindowPlaces.h"

#include "platform/Prerendered.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>

namespace {

// The colour of the night the screens stand in.
const QColor Background(0x06, 0x0d, 0x14);

// The keyboard focus goes where a newly shown window would give it: where
// the screen keeps it (a screen shown again, or one that holds the focus
// itself), else to its first widget that takes focus by Tab, else to the
// screen.
void focusInto(Screen* screen) {
    if (QWidget* kept = screen->focusWidget();
        kept && (kept == screen || screen->isAncestorOf(kept)) && kept->isVisibleTo(screen) && kept->isEnabled()) {
        kept->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
        if (screen->isAncestorOf(w) && w->isVisibleTo(screen) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    screen->setFocus(Qt::ActiveWindowFocusReason);
}

void bringForward(QWidget* window) {
    // The headless platform has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
    if (!window->isActiveWindow()) window->activateWindow();
}

}  // namespace

GameWindow::GameWindow(WindowPlaces& places, QSize oneSize) : QWidget(nullptr), places_(places), oneSize_(oneSize) {
    setObjectName(QStringLiteral("KORVALIS"));
    // The screen shown covers the whole window and draws its own background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameWindow::present(Screen* screen) {
    if (screen->isWindow()) {
        // Its contents centred on the window's: the window manager places
        // contents exactly, and draws the same frame around both.
        QRect box(QPoint(0, 0), screen->size());
        box.moveCenter(geometry().center());
        screen->setGeometry(box);
        screen->show();
        bringForward(screen);
        return;
    }
    shown_ = screen;
    setWindowTitle(screen->windowTitle());
    bool drawn = false;
    if (oneSize_.isValid()) {
        // The compositor placed the window once; it keeps its size, and the
        // screen lies in its middle.
        const QSize size = oneSize_.expandedTo(screen->size());
        screen->move((size.width() - screen->width()) / 2, (size.height() - screen->height()) / 2);
        if (size != this->size() || !isVisible()) setFixedSize(size);
        screen->show();
        if (!isVisible()) show();
        update();
    } else if (isVisible()) {
        screen->move(0, 0);
        // A window of a new size gets a new buffer at its next paint, which
        // repaints it whole. Some platforms make the new buffer before they
        // free the old one; given back first, the two (up to 2 MB each) are
        // never held at once.
        if (screen->size() != this->size())
            if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
        // Shown first, so that the window's one repaint at its new size
        // already draws the new screen.
        screen->show();
        drawn = places_.resizeAround(this, screen->size());
    } else {
        screen->move(0, 0);
        setFixedSize(screen->size());
        places_.placeFirst(this);
        screen->show();
        show();
        places_.keepOnScreen(this);
    }
    screen->raise();
    focusInto(screen);
    bringForward(this);
    // Drawn now: the platform would hold a repaint of a window already on
    // screen back to its next frame, a few milliseconds after the click. A
    // window that changed its size is drawn anew when the platform answers.
    if (!drawn) repaint();
}

bool GameWindow::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::UpdateRequest) prerendered::releasePages();
    return handled;
}

void GameWindow::paintEvent(QPaintEvent*) {
    if (!shown_ || shown_->geometry() == rect()) return;
    QPainter p(this);
    p.fillRect(rect(), Background);
}

void GameWindow::closeEvent(QCloseEvent* e) {
    // The screen decides (most leave the game without saving); the window
    // itself never closes on its own.
    e->ignore();
    if (shown_) shown_->close();
}
