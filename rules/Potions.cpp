#include "rules/Potions.h"

#include "state/Saturating.h"

namespace potion {

Drunk drink(SaveData& record, Potion potion, const std::function<std::int64_t()>& roll) {
    std::int32_t& count = record.vars[size_t(countSlot(potion))];
    if (count <= 0) return {};
    --count;
    std::int32_t& current = record.vars[healsHp(potion) ? slot::Hp : slot::Mp];
    const std::int32_t maximum = record.vars[healsHp(potion) ? slot::MaxHp : slot::MaxMp];
    if (fillsUp(potion)) {
        current = maximum;
        return {true, true, 0};
    }
    const std::int64_t amount = roll() + baseOf(potion);
    // The sum is taken in 64 bits and added with a stop at the 32-bit limit,
    // so a record near the limit never wraps around.
    if (std::int64_t{current} + amount > maximum) current = maximum;
    else current = saturatingAdd32(current, amount);
    return {true, false, amount};
}

}  // namespace potion
