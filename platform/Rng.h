#pragma once
// The game's dice: Rnd, uniform in [0, 1), reseeded from the clock at the
// moments the rules name. One instance is shared by every screen; the script
// driver steers it (queued rolls, a fixed value, a fixed seed) so that a run
// repeats exactly.
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class Rng {
public:
    Rng();

    // Uniform in [0, 1).
    double rnd();
    // Reseeds from the clock, unless a fixed seed was given.
    void reseedFromClock();

    // Driver controls.
    void queue(const std::vector<double>& rolls);
    void setAlways(std::optional<double> value);
    void seed(unsigned value);

    // Sees every value rnd() returns (the session recorder); empty: none.
    void setObserver(std::function<void(double)> observer) { observer_ = std::move(observer); }

    static Rng& shared();

private:
    std::mt19937 engine_;
    std::deque<double> queued_;
    std::optional<double> always_;
    bool fixedSeed_ = false;
    std::function<void(double)> observer_;
};

// Draws the noise columns of the save file: a generator of its own, so a
// save consumes no game roll.
int fillerDraw(int low, int high);
