#pragma once
// The keys that work on every screen, whatever holds the focus: F1 opens the
// help page over the screen, Ctrl+Q quits as the window's close button does
// (a screen that holds progress not yet saved asks first). A box the game
// is waiting on (a message, the file chooser) keeps its own keys.
#include <QObject>

class Navigator;

class GameKeys final : public QObject {
public:
    explicit GameKeys(Navigator& nav) : nav_(nav) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Navigator& nav_;
};
