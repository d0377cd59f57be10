#include "rules/Dice.h"

#include <cmath>

int Dice::zeroBased(int n) const {
    const double r = rnd ? rnd() : 0.0;
    // A value outside [0, 1) from a hand-written roll list stays on the die.
    if (!(r > 0.0)) return 0;  // also NaN
    if (r >= 1.0) return n - 1;
    const int v = static_cast<int>(std::floor(r * n));
    return v > n - 1 ? n - 1 : v;
}

int Dice::die(int n) const { return zeroBased(n) + 1; }
