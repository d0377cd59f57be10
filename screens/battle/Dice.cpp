#include "screens/battle/Dice.h"

#include <cmath>

namespace battle {

int Dice::zeroBased(int n) const {
    const double r = rnd ? rnd() : 0.0;
    int v = static_cast<int>(std::floor(r * n));
    // A value outside [0, 1) from a hand-written roll list stays on the die.
    if (v < 0) v = 0;
    if (v > n - 1) v = n - 1;
    return v;
}

int Dice::die(int n) const { return zeroBased(n) + 1; }

}  // namespace battle
