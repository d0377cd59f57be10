#pragma once
// Where the game's windows open. A window that replaces another opens
// centred where that one was; the last centre is kept across runs; a window
// always lies wholly on a screen.
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

class QSettings;
class QWidget;

// The frame of a window of size `frame` centred on `centre`, moved to lie
// wholly inside the screen area that holds the centre (the nearest one when
// none does). A window larger than the area keeps its top left corner on it.
QRect placeOnScreens(QSize frame, QPoint centre, const QList<QRect>& screens);

class WindowPlaces {
public:
    // `settings` keeps the last centre across runs; without it the centre
    // lives for this run only.
    explicit WindowPlaces(QSettings* settings = nullptr);

    // A window goes away (discarded or hidden): the next one opens where it was.
    void leave(const QWidget* window);
    // Before a new window is first shown: centred on `over` when that one is
    // in front, else on the last centre.
    void place(QWidget* window, const QWidget* over);
    // After a window is shown: its frame is known now, so it is set exactly
    // on the centre it was meant for and pulled wholly onto a screen.
    void keepOnScreen(QWidget* window);
    // Keeps the centre of `window` (or the last one) for the next run.
    void store(const QWidget* window);

private:
    void moveTo(QWidget* window, QPoint centre);

    QSettings* settings_;
    std::optional<QPoint> centre_;  // where the last window was
    std::optional<QPoint> wanted_;  // where the window being opened goes
    QMargins frame_;                // the window frame around the contents, as last seen
};
