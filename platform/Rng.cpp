/*
 * Rng::rnd takes queued rolls first, then the fixed value, then the engine, and shows each result
 * to the observer. After seed(), reseedFromClock does nothing. fillerDraw has its own
 * random_device-seeded engine.
 */
#include "platform/Rng.h"

#include <chrono>

namespace {
unsigned clockSeed() {
    // The clock's tick count, cut to unsigned.
    return static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

Rng::Rng() : engine_(clockSeed()) {}

double Rng::rnd() {
    double r = 0;
    if (!queued_.empty()) {
        r = queued_.front();
        queued_.pop_front();
    } else if (always_) {
        r = *always_;
    } else {
        r = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    // Queued and fixed values reach the observer too.
    if (observer_) observer_(r);
    return r;
}

void Rng::reseedFromClock() {
    if (!fixedSeed_) engine_.seed(clockSeed());
}

// Appends to any rolls already waiting, so they are used in call order.
void Rng::queue(const std::vector<double>& rolls) { queued_.insert(queued_.end(), rolls.begin(), rolls.end()); }

void Rng::setAlways(std::optional<double> value) { always_ = value; }

void Rng::seed(unsigned value) {
    engine_.seed(value);
    fixedSeed_ = true;
}

Rng& Rng::shared() {
    static Rng rng;
    return rng;
}

int fillerDraw(int low, int high) {
    static std::mt19937 engine(std::random_device{}());
    return std::uniform_int_distribution<int>(low, high)(engine);
}
