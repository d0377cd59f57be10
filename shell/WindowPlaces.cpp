#include "shell/WindowPlaces.h"

#include "shell/Settings.h"

#include <QGuiApplication>
#include <QMargins>
#include <QPointF>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
const QString CentreKey = QStringLiteral("window/centre");
const QString FullScreenKey = QStringLiteral("window/fullScreen");

QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens()) areas << s->availableGeometry();
    return areas;
}

// The settings keep the centre in the desktop's own pixels, which stay
// where they are when the game is drawn at another size. A screen's top
// left corner is the same point in both.
QPoint toDesktop(QPoint p) {
    const QScreen* s = QGuiApplication::screenAt(p);
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return p;
    const QPoint origin = s->geometry().topLeft();
    return origin + (QPointF(p - origin) * s->devicePixelRatio()).toPoint();
}

QPoint fromDesktop(QPoint p) {
    const QScreen* holding = QGuiApplication::primaryScreen();
    for (const QScreen* s : QGuiApplication::screens())
        if (QRect(s->geometry().topLeft(), s->geometry().size() * s->devicePixelRatio()).contains(p)) holding = s;
    if (!holding) return p;
    const QPoint origin = holding->geometry().topLeft();
    return origin + (QPointF(p - origin) / holding->devicePixelRatio()).toPoint();
}

// Distance from a point to a rectangle, 0 inside.
qint64 distance(QPoint p, const QRect& r) {
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
    return dx * dx + dy * dy;
}

int fit(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The frame the window manager drew around the window's contents.
QMargins frameOf(const QWidget* w) {
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}
}  // namespace

QRect placeOnScreens(QSize frame, QPoint centre, const QList<QRect>& screens) {
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(centre);
    const QRect* area = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& s : screens) {
        const qint64 d = distance(centre, s);
        if (d < best) best = d, area = &s;
    }
    if (!area) return placed;
    placed.moveTo(fit(placed.x(), frame.width(), area->x(), area->width()),
                  fit(placed.y(), frame.height(), area->y(), area->height()));
    return placed;
}

WindowPlaces::WindowPlaces(Settings* settings) : settings_(settings) {
    if (settings_) remembered_ = rememberedCentre(*settings_);
}

std::optional<QPoint> WindowPlaces::rememberedCentre(const Settings& settings) {
    if (!settings.contains(CentreKey)) return std::nullopt;
    return settings.value(CentreKey).toPoint();
}

// The window's place is the centre of its contents, which the window
// manager honours exactly; the frame around them is known only once the
// window has been shown, and is what must lie on a screen.

// While the window lies where the game put it, the player's place is the
// one chosen before any pull onto the desktop; once the player has moved
// it, where it is now.
QPoint WindowPlaces::chosenCentre(const QWidget* window) const {
    if (chosen_ && placed_ && window->geometry() == *placed_) return *chosen_;
    return window->geometry().center();
}

void WindowPlaces::placedAt(const QWidget* window, QPoint chosen) {
    chosen_ = chosen;
    placed_ = window->geometry();
}

void WindowPlaces::placeFirst(QWidget* window) {
    if (!remembered_) return;
    QRect inner(QPoint(0, 0), window->size());
    inner.moveCenter(fromDesktop(*remembered_));
    window->setGeometry(placeOnScreens(inner.size(), inner.center(), screenAreas()));
}

void WindowPlaces::keepOnScreen(QWidget* window) {
    const QList<QRect> areas = screenAreas();
    const QRect frame = window->frameGeometry();
    const QRect placed = placeOnScreens(frame.size(), frame.center(), areas);
    if (placed.topLeft() != frame.topLeft())
        window->setGeometry(window->geometry().translated(placed.topLeft() - frame.topLeft()));
    // A remembered place on no screen any more (one was taken away) is
    // given up for the one the window was pulled to.
    const QPoint chosen = remembered_ ? fromDesktop(*remembered_) : QPoint();
    const bool onAScreen =
        remembered_ && std::any_of(areas.begin(), areas.end(), [&](const QRect& a) { return a.contains(chosen); });
    placedAt(window, onAScreen ? chosen : window->geometry().center());
}

bool WindowPlaces::resizeAround(QWidget* window, QSize size) {
    if (window->size() == size) return false;
    const QMargins margins = frameOf(window);
    const QPoint chosen = chosenCentre(window);
    QRect inner(QPoint(0, 0), size);
    inner.moveCenter(chosen);
    const QRect frame = placeOnScreens(size.grownBy(margins), inner.marginsAdded(margins).center(), screenAreas());
    // The window holds the new size at least (it may grow: the window
    // manager offers to maximise only such a window, and the game shows
    // full screen then). Its least size is let go while it takes the new
    // one, so that the window manager sees one change of place and size.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setGeometry(frame.marginsRemoved(margins));
    window->setMinimumSize(size);
    placedAt(window, chosen);
    return true;
}

bool WindowPlaces::rememberedFullScreen(const Settings& settings) { return settings.value(FullScreenKey).toBool(); }

void WindowPlaces::storeFullScreen(bool on) {
    if (!settings_) return;
    if (on) settings_->setValue(FullScreenKey, true);
    else settings_->remove(FullScreenKey);
    settings_->sync();
}

void WindowPlaces::store(const QWidget* window) {
    // Full screen, the window lies where the output is: the place kept is
    // that of the window the game comes back to.
    if (!settings_ || !window || !window->isVisible() || window->isFullScreen()) return;
    settings_->setValue(CentreKey, toDesktop(chosenCentre(window)));
    settings_->sync();
}
