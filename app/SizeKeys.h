#pragma once
// The display size, chosen in the game: on the title, Ctrl+＋ draws the
// game one size larger, Ctrl+－ one size smaller and Ctrl+0 goes back to the
// automatic fit (the version box names the keys). The title holds nothing
// to lose, so the game starts again at the new size, where it was.
#include <QObject>

#include <optional>

class Navigator;

class SizeKeys : public QObject {
public:
    // `current`: the size the game is drawn at, `automatic` whether it is the
    // automatic fit, `largest` the largest size that fits the desktop.
    SizeKeys(Navigator& nav, double current, bool automatic, double largest);

    // The size the player chose (0: the automatic fit), once he chose one;
    // the session has ended then.
    std::optional<double> chosen() const { return chosen_; }

    // The size one step from `current` (+1 larger, -1 smaller), among the
    // sizes offered up to `largest`; `current` when there is none.
    static double step(double current, int direction, double largest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Navigator& nav_;
    double current_;
    bool automatic_;
    double largest_;
    std::optional<double> chosen_;
};
