/*
 * Derives the sheet's four abilities, each exact fraction rounded down (41/3 shows 13), and maps
 * the record's stage to the place 戻る returns to.
 */
#include "screens/character/StatusRules.h"

#include "rules/Abilities.h"
#include "rules/Arithmetic.h"
#include "state/Slots.h"

namespace status {

Abilities abilitiesOf(const SaveData& record) {
    const abilities::Fractions a = abilities::of(record);
    const auto down = [](abilities::Fraction f) { return arith::floorDiv(f.num, f.den); };
    return {down(a.sword), down(a.shield), down(a.punch), down(a.kick)};
}

Place backFrom(int32_t stage) {
    if (stage == stage::InTown) return Place::Town;
    if (stage == stage::InFortress) return Place::Fortress;
    return Place::Title;
}

}  // namespace status
