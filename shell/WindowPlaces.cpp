#include "shell/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
const QString kCentreKey = QStringLiteral("window/centre");

QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens()) areas << s->availableGeometry();
    return areas;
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

WindowPlaces::WindowPlaces(QSettings* settings) : settings_(settings) {
    if (settings_ && settings_->contains(kCentreKey)) centre_ = settings_->value(kCentreKey).toPoint();
}

void WindowPlaces::leave(const QWidget* window) {
    if (!window || !window->isVisible()) return;
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    centre_ = frame.center();
    frame_ = QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                      frame.bottom() - inner.bottom());
}

void WindowPlaces::moveTo(QWidget* window, QPoint centre) {
    // move() sets the frame's corner; before the first show the frame is
    // taken to be as wide as the last one seen.
    const QSize frame = window->size().grownBy(frame_);
    window->move(placeOnScreens(frame, centre, screenAreas()).topLeft());
}

void WindowPlaces::place(QWidget* window, const QWidget* over) {
    wanted_.reset();
    if (over && over->isVisible()) wanted_ = over->frameGeometry().center();
    else wanted_ = centre_;
    if (wanted_) moveTo(window, *wanted_);
}

void WindowPlaces::keepOnScreen(QWidget* window) {
    QRect frame = window->frameGeometry();
    if (wanted_) frame.moveCenter(*wanted_);
    wanted_.reset();
    const QRect placed = placeOnScreens(frame.size(), frame.center(), screenAreas());
    if (placed.topLeft() != window->frameGeometry().topLeft()) window->move(placed.topLeft());
}

void WindowPlaces::store(const QWidget* window) {
    leave(window);
    if (!settings_ || !centre_) return;
    settings_->setValue(kCentreKey, *centre_);
    settings_->sync();
}
