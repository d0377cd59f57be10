#pragma once
// Opens, hides and discards the screens and ends the program. Screens never
// call each other; they hand over through here. Every screen is shown in
// the one game window that the navigator owns.
#include "shell/GameKeys.h"
#include "shell/ScreenId.h"
#include "shell/WindowPlaces.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameWindow;
class Settings;
class QWidget;
class Screen;

class Navigator : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Screen*(ScreenId, Navigator&)>;

    Navigator(const std::string& saveFolder, Factory factory);
    ~Navigator() override;

    // Keeps the window's place across runs in `settings` (a played game;
    // scripted runs leave the player's settings alone).
    void rememberWindowPlaces(Settings* settings) { places_ = WindowPlaces(settings); }

    // Where the platform lets no program place its window (Wayland), the
    // window keeps one `size` for every screen, each centred in it on the
    // game's background, so that no screen grows off the desktop.
    void keepOneWindowSize(QSize size) { oneSize_ = size; }

    // kv_data in the save folder.
    const std::string& savePath() const { return savePath_; }

    // Opens a screen: a discarded one afresh (with its opening step), a
    // hidden one as it was, an open one brought to the front.
    void open(ScreenId id);
    void hide(Screen* screen);
    // `from` hands over to `next`: the control that holds its focus is
    // remembered, and takes the focus again when `from` opens afresh on the
    // way back from `next`, as a window returning from a dialog does.
    void departing(Screen* from, ScreenId next);
    void discard(Screen* screen);
    // Ends the program: every screen closes at once, nothing is saved.
    void end();
    bool ended() const { return ended_; }

    // The screen in front: the last one opened that is still visible.
    Screen* front() const;
    // Visible screens, front first.
    std::vector<Screen*> visibleScreens() const;
    // The game's window, which holds every screen.
    QWidget* window();

    // While the player looks at `waiting` (the title), every screen not
    // yet built in this run is built once off screen and thrown away, one
    // at a time whenever the game has nothing else to do, so that its first
    // showing finds the code and the fonts it needs ready. It begins
    // WarmUpDelayMs after the call and stops as soon as `waiting` is no
    // longer in front.
    void warmUpWhileWaitingOn(Screen* waiting);
    static constexpr int WarmUpDelayMs = 250;

    // What happens, one line each (open, hide, discard, save, end, boxes).
    void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }
    void note(const QString& line) const;

private:
    Screen* find(ScreenId id) const;
    void raise(Screen* s);
    GameWindow& gameWindow();
    // The control that left `screen` for `from` takes the focus again.
    void focusOnReturn(Screen* screen, ScreenId from);

    std::string savePath_;
    Factory factory_;
    void warmUpNext();

    std::vector<QPointer<Screen>> screens_;  // front last
    std::vector<ScreenId> built_;            // the screens built so far, warm
    QPointer<Screen> waiting_;               // the screen the warm-up waits on
    std::function<void(const QString&)> log_;
    bool ended_ = false;
    struct Departure {
        ScreenId to;
        QString control;  // its object name; empty when no control held the focus
    };
    std::map<ScreenId, Departure> departures_;
    std::optional<ScreenId> arrivingFrom_;  // the screen that handed over last
    WindowPlaces places_;
    QSize oneSize_;
    GameKeys keys_{*this};  // F1 and Ctrl+Q, whatever screen is in front
    std::unique_ptr<GameWindow> window_;
};
