#pragma once
// The one window of a session. The screen in front lives inside it: the
// window takes that screen's size around its present centre and its
// caption, so the game stays where the player put it. A box (the version
// screen) opens as a small window of its own, centred over it. Where no
// program may place its window (Wayland), the window keeps one size that
// holds every screen instead, the screen centred in it. Full screen (the
// frame's maximise button asks for it too) shows the screen in the middle of
// the output, on the game's background.
#include <QPointer>
#include <QWidget>

class Screen;
class WindowPlaces;

class GameWindow final : public QWidget {
    Q_OBJECT
public:
    // `oneSize`, when valid: the size the window keeps for every screen.
    GameWindow(WindowPlaces& places, QSize oneSize);

    // Brings `screen` to the front: a screen inside fills the window (the
    // first one shows the window where the last session left it), a box
    // opens centred over the window.
    void present(Screen* screen);

    // Full screen, or back to a window of the screen's size where it was.
    void setFullScreen(bool on);
    bool fullScreen() const { return isFullScreen(); }

protected:
    // After a paint that drew pictures newly taken from the bundle, their
    // pages are given back: the window's buffer holds the pixels now.
    bool event(QEvent* e) override;
    // Around a screen smaller than the window: the game's background.
    void paintEvent(QPaintEvent* e) override;
    // The frame's close button is the close of the screen inside.
    void closeEvent(QCloseEvent* e) override;
    // Maximised is full screen: the screens have one size each.
    void changeEvent(QEvent* e) override;
    // The screen stays in the middle of a window larger than it.
    void resizeEvent(QResizeEvent* e) override;

private:
    void centreScreen();
    // Shown for the first time: full screen when the last game ended so.
    void showAsRemembered();
    // The window holds `size` at least; larger, it shows the screen in its
    // middle (the window manager offers to maximise only a window that may
    // grow).
    void holdSize(QSize size);
    // Back to the size of the screen it shows, when a window manager grew
    // it while it was a plain window.
    void takeScreenSize();

    WindowPlaces& places_;
    QSize oneSize_;
    QPointer<Screen> shown_;  // the screen that fills the window
};
