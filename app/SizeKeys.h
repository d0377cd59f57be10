#pragma once
// The display size and full screen, chosen in the game. On the title,
// Ctrl+＋ draws the game one size larger, Ctrl+－ one size smaller and Ctrl+0
// goes back to the automatic fit (the version box names the keys); the
// title holds nothing to lose, so the game starts again at the new size,
// where it was. At either end of the sizes the key says so. Anywhere, F11
// and Alt+Enter show the game full screen and back, as the frame's maximise
// button does; on the title, where full screen draws the automatic fit
// larger (and a window smaller again), the game starts again so.
#include <QObject>

#include <optional>

class Navigator;

class SizeKeys : public QObject {
public:
    struct Sizes {
        double current;    // the size the game is drawn at
        bool automatic;    // whether it is the automatic fit
        double largest;    // the largest size that fits the desktop (full screen's automatic fit)
        double windowed;   // the automatic fit of a window
        bool restartable;  // whether a key may start the game again (not while recording)
    };
    SizeKeys(Navigator& nav, Sizes sizes);

    // The size the player chose (0: the automatic fit), once he chose one;
    // the session has ended then.
    std::optional<double> chosen() const { return chosen_; }
    // Whether the session ended to start again (at a chosen size, or full
    // screen or not at another automatic fit).
    bool restarts() const { return restarts_; }

    // The size one step from `current` (+1 larger, -1 smaller), among the
    // sizes offered up to `largest`; `current` when there is none.
    static double step(double current, int direction, double largest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool sizeKey(int key);
    // The game's window went full screen or back.
    void fullScreenChanged();

    Navigator& nav_;
    Sizes sizes_;
    std::optional<double> chosen_;
    bool restarts_ = false;
};
