#pragma once
// The dice, as every rule that rolls takes them: an argument of the command
// that rolls. A screen passes Screen::dice() (the game's shared generator,
// platform/Rng.h); tests pass values of their own.
#include <functional>
#include <utility>

struct Dice {
    explicit Dice(std::function<double()> rnd, std::function<void()> reseed = {})
        : rnd(std::move(rnd)), reseed(std::move(reseed)) {}

    std::function<double()> rnd;   // uniform in [0, 1)
    std::function<void()> reseed;  // reseed from the clock

    // Reseeds when the caller gave a way to.
    void reseedNow() const {
        if (reseed) reseed();
    }
    // Int(Rnd * n) + 1: 1..n.
    int die(int n) const;
    // Int(Rnd * n): 0..n-1.
    int zeroBased(int n) const;
};
