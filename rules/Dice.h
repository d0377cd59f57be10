#pragma once
// The battle's dice, handed in by the caller: the screen passes the game's
// shared generator (platform Rng), tests pass queued values.
#include <functional>

namespace battle {

struct Dice {
    std::function<double()> rnd;      // uniform in [0, 1)
    std::function<void()> reseed;     // reseed from the clock

    // Reseeds when the caller gave a way to.
    void reseedNow() const { if (reseed) reseed(); }
    // Int(Rnd * n) + 1: 1..n.
    int die(int n) const;
    // Int(Rnd * n): 0..n-1.
    int zeroBased(int n) const;
};

}  // namespace battle
