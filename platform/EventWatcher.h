#pragma once
// A hook around every event the application delivers, and the place where
// one is set (the game's application object): the session recorder watches
// clicks, keys, drops and window closes there.
#include <functional>

class QEvent;
class QObject;

class EventWatcher {
public:
    virtual ~EventWatcher() = default;
    // Sees one event around its delivery: it must call `deliver` once and
    // return its result.
    virtual bool around(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) = 0;
};

class EventHook {
public:
    // nullptr: events pass unwatched.
    virtual void setEventWatcher(EventWatcher* watcher) = 0;

protected:
    ~EventHook() = default;
};
