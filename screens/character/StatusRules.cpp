#include "screens/character/StatusRules.h"

#include "state/Slots.h"

namespace status {
namespace {
// The largest integer not above n / d (d > 0), also for negative n.
int64_t floorDiv(int64_t n, int64_t d) {
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}
}  // namespace

Abilities abilitiesOf(const SaveData& record) {
    const auto v = [&](int i) { return int64_t{record.vars[size_t(i)]}; };
    const int64_t strength = v(slot::Strength), agility = v(slot::Agility), vitality = v(slot::Vitality);
    const int64_t insight = v(slot::Insight), concentration = v(slot::Concentration);
    // Thirds and halves over one common denominator, so the sum is exact
    // before it is rounded down.
    return {
        floorDiv(2 * concentration + 6 * v(slot::WeaponAttack) + 6 * strength + 2 * insight, 6),
        floorDiv(3 * vitality + 3 * strength + 2 * concentration + 2 * insight, 6),
        floorDiv(concentration + 3 * strength + insight, 3),
        floorDiv(concentration + 3 * agility + insight, 3),
    };
}

Back backFrom(int32_t stage) {
    if (stage == stage::InTown) return Back::Town;
    if (stage == stage::InFortress) return Back::Fortress;
    return Back::Title;
}

}  // namespace status
