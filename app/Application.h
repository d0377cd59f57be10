#pragma once
// The game's application object: its name, faces and icon, and one place
// where every event passes (the session recorder watches it there).
#include <QApplication>
#include <QIcon>

#include <functional>

class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    // Sees every event delivered, around its delivery: it must call
    // `deliver` once and return its result.
    class EventWatcher {
    public:
        virtual ~EventWatcher() = default;
        virtual bool around(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) = 0;
    };
    // nullptr: events pass unwatched.
    void setEventWatcher(EventWatcher* watcher) { watcher_ = watcher; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    EventWatcher* watcher_ = nullptr;
};

// The game's icon (the emblem of the series), carried by every window.
QIcon gameIcon();
