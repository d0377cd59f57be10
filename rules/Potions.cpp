#include "rules/Potions.h"

#include "rules/Arithmetic.h"

namespace potion {

Drunk drink(SaveData& record, Potion potion, const Dice& dice, Reseed reseed) {
    std::int32_t& count = record.vars[size_t(countSlot(potion))];
    if (count <= 0) return {};
    --count;
    std::int32_t& current = record.vars[healsHp(potion) ? slot::Hp : slot::Mp];
    const std::int32_t maximum = record.vars[healsHp(potion) ? slot::MaxHp : slot::MaxMp];
    if (fillsUp(potion)) {
        current = maximum;
        return {true, true, 0, 0};
    }
    if (reseed == Reseed::Yes) dice.reseedNow();
    const int roll = dice.die(RollSides);
    const std::int64_t amount = roll + baseOf(potion);
    // The sum is taken in 64 bits and added with a stop at the 32-bit limit,
    // so a record near the limit never wraps around.
    if (std::int64_t{current} + amount > maximum) current = maximum;
    else current = saturatingAdd32(current, amount);
    return {true, false, amount, roll};
}

}  // namespace potion
