#pragma once
// The game's application object: its name, faces and icon, and one place
// where every event passes (the session recorder watches it there).
#include "platform/EventWatcher.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <thread>

class GameApplication : public QApplication, public EventHook {
public:
    GameApplication(int& argc, char** argv);

    void setEventWatcher(EventWatcher* watcher) override { watcher_ = watcher; }

    bool notify(QObject* receiver, QEvent* event) override;

    // Waits until the font list's thread is done, as the destructor does:
    // for a process that never destroys its application (the unit tests),
    // whose exit must not take Qt's globals away under that thread.
    void waitForFontList();

private:
    EventWatcher* watcher_ = nullptr;
    std::jthread fontList_;  // the last member: joined before the rest goes
};

// The game's icon (the emblem of the series), carried by every window.
QIcon gameIcon();
