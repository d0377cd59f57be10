#pragma once
// The one window of a session. The screen in front lives inside it: the
// window takes that screen's size around its present centre and its
// caption, so the game stays where the player put it. A box (the version
// screen) opens as a small window of its own, centred over it.
#include <QPointer>
#include <QWidget>

class Screen;
class WindowPlaces;

class GameWindow final : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(WindowPlaces& places);

    // Brings `screen` to the front: a screen inside fills the window (the
    // first one shows the window where the last session left it), a box
    // opens centred over the window.
    void present(Screen* screen);

protected:
    // The frame's close button is the close of the screen inside.
    void closeEvent(QCloseEvent* e) override;

private:
    WindowPlaces& places_;
    QPointer<Screen> shown_;  // the screen that fills the window
};
