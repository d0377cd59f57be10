#include "shell/GameWindow.h"

#include "shell/Screen.h"
#include "shell/WindowPlaces.h"

#include "platform/Prerendered.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QTimer>

#include <algorithm>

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
    if (isFullScreen()) {
        // The output is the window: the screen lies in its middle.
        centreScreen();
        screen->show();
        update();
    } else if (oneSize_.isValid()) {
        // The compositor placed the window once; it keeps its size, and the
        // screen lies in its middle.
        const QSize size = oneSize_.expandedTo(screen->size());
        if (size != this->size() || !isVisible()) setFixedSize(size);
        centreScreen();
        screen->show();
        if (!isVisible()) showAsRemembered();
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
        holdSize(screen->size());
        places_.placeFirst(this);
        screen->show();
        showAsRemembered();
        if (!isFullScreen()) places_.keepOnScreen(this);
    }
    screen->raise();
    focusInto(screen);
    bringForward(this);
    // Drawn now: the platform would hold a repaint of a window already on
    // screen back to its next frame, a few milliseconds after the click. A
    // window that changed its size is drawn anew when the platform answers.
    if (!drawn) repaint();
}

void GameWindow::showAsRemembered() {
    if (places_.fullScreen()) {
        // Full screen from the start, as the player left the last game.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        centreScreen();
    } else {
        show();
    }
}

void GameWindow::holdSize(QSize size) {
    setMinimumSize(size);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size);
}

void GameWindow::centreScreen() {
    // A window not yet grown to a new screen's size shows it from its corner.
    if (shown_)
        shown_->move(std::max(0, (width() - shown_->width()) / 2), std::max(0, (height() - shown_->height()) / 2));
}

void GameWindow::setFullScreen(bool on) {
    if (on == isFullScreen()) return;
    places_.storeFullScreen(on);
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        showNormal();
        if (!shown_) return;
        if (oneSize_.isValid()) setFixedSize(oneSize_.expandedTo(shown_->size()));
        else holdSize(shown_->size());
    }
    centreScreen();
    update();
}

void GameWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMaximized)) return;
    // Asked of the window manager (its maximise button, a double click on
    // the title): full screen instead, once the state change is through.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!(windowState() & Qt::WindowMaximized)) return;
            setWindowState(windowState() & ~Qt::WindowMaximized);
            setFullScreen(true);
        },
        Qt::QueuedConnection);
}

void GameWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    centreScreen();
    // A plain window is the size of its screen. It may grow (the window
    // manager offers to maximise only such a window), and a window manager
    // may grow it unasked: openbox restores the size of the game's last
    // window, closed as the game starts again at another size, to this one
    // when it happens to get the same id. Once the change is through, the
    // window that did not go full screen or maximised takes its size again.
    if (!oneSize_.isValid() && shown_ && (width() > shown_->width() || height() > shown_->height()))
        QTimer::singleShot(0, this, &GameWindow::takeScreenSize);
}

void GameWindow::takeScreenSize() {
    if (!shown_ || !isVisible() || windowState() != Qt::WindowNoState || size() == shown_->size()) return;
    places_.resizeAround(this, shown_->size());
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
