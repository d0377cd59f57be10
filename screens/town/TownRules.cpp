/*
 * Town rules work straight on the shared record's slots, while Town keeps only what the screen
 * shows: the open service, the bed offer, the place and message texts, the chosen exit and whether
 * anything was paid. Call open() once after the record is read, then enter a service, use sleep,
 * buy or donate inside it, and leave it again. Each pay() sets paid_, and nothing here clears it,
 * so one payment marks the record as holding unsaved progress for the rest of the visit.
 * leaveFor() writes the slots the next place reads and records where to go.
 */
#include "screens/town/TownRules.h"

#include "rules/Arithmetic.h"

namespace town {

// The order is the index that buy() and goodsCount() take and that the town screen's six goods
// widgets follow; each entry joins a price with the record slot that counts the goods.
const std::array<Goods, 6> ShopGoods{{
    {KV_TEXT("item", "薬A"), 10, slot::PotionA},
    {KV_TEXT("item", "薬B"), 100, slot::PotionB},
    {KV_TEXT("item", "薬C"), 300, slot::PotionC},
    {KV_TEXT("item", "魔法薬A"), 20, slot::EtherA},
    {KV_TEXT("item", "魔法薬B"), 150, slot::EtherB},
    {KV_TEXT("item", "魔法薬C"), 450, slot::EtherC},
}};

std::int32_t weaponAttack(const std::array<std::int32_t, slot::SlotCount>& vars) {
    const auto word = [&](int i) { return std::int64_t(vars[size_t(slot::WeaponWordFirst + i)]); };
    // Weights in tenths keep the 1.2 and 1.5 factors exact, and 64-bit words cannot overflow.
    // Words 3, 4, 5, 2 and 1 give 30+40+60+30+10 = 170 tenths, which is 17.
    const std::int64_t tenths = 10 * word(0) + 10 * word(1) + 12 * word(2) + 15 * word(3) + 10 * word(4);
    // Int rounds down, also for a negative sum that a hand-edited file may give.
    const std::int64_t whole = tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
    return clampToSlot(whole);
}

void Town::open() {
    // Each opening recomputes the attack, so edits to the weapon words in the record take effect
    // here.
    record_.vars[slot::Stage] = stage::InTown;
    record_.vars[slot::WeaponAttack] = weaponAttack(record_.vars);
}

void Town::enterInn() {
    service_ = Service::Inn;
    place_ = Text("town", text::InnPlace);
    message_ = Text("town", text::InnWelcome);
    bedOffered_ = true;
}

void Town::enterShop() {
    service_ = Service::Shop;
    place_ = Text("town", text::ShopPlace);
    message_ = Text("town", text::ShopWelcome);
}

void Town::enterTemple() {
    service_ = Service::Temple;
    place_ = {};  // the temple names no place
    message_ = Text("town", text::TempleWelcome);
}

void Town::leaveService() {
    service_ = Service::None;
    place_ = {};
    message_ = {};
    bedOffered_ = false;
}

void Town::pay(int amount) {
    // The callers check gold >= amount first, so gold ends at zero or above. An example is 50 gold
    // at the inn, which leaves 0.
    record_.vars[slot::Gold] = saturatingAdd32(record_.vars[slot::Gold], -amount);
    paid_ = true;
}

bool Town::sleep() {
    if (service_ != Service::Inn || !bedOffered_) return false;
    // This is cleared before the gold check, so a guest thrown out cannot try again until enterInn
    // offers the bed anew.
    bedOffered_ = false;  // one try a visit, whatever comes of it
    if (record_.vars[slot::Gold] < InnPrice) {
        message_ = Text("town", text::InnThrownOut);
        return false;
    }
    pay(InnPrice);
    message_ = Text("town", text::InnRested, {TextArg::verbatim(record_.heroName.text())});
    record_.vars[slot::Hp] = record_.vars[slot::MaxHp];
    record_.vars[slot::Mp] = record_.vars[slot::MaxMp];
    return true;
}

bool Town::buy(int goods) {
    if (service_ != Service::Shop || goods < 0 || goods >= int(ShopGoods.size())) return false;
    const Goods& g = ShopGoods[size_t(goods)];
    std::int32_t& count = record_.vars[size_t(g.countSlot)];
    // Gold is checked before the count, and both checks come before any change, so a refused
    // purchase leaves the record untouched.
    if (record_.vars[slot::Gold] < g.price) return false;
    // A count at the top of its slot takes no more, and costs nothing.
    if (saturatingAdd32(count, 1) == count) return false;
    count = saturatingAdd32(count, 1);
    pay(g.price);
    return true;
}

bool Town::donate(const Dice& dice) {
    if (service_ != Service::Temple) return false;
    if (record_.vars[slot::Gold] < Donation) {
        message_ = Text("town", text::TempleTooLittle);
        return false;
    }
    pay(Donation);
    message_ = Text("town", text::TempleThanks);
    // The die gives 1..5, and k-1 turns that into an index 0..4 of BlessedBonus.
    const int k = dice.die(int(BlessedBonus.size()));
    std::int32_t& bonus = record_.vars[size_t(BlessedBonus[size_t(k - 1)])];
    bonus = saturatingAdd32(bonus, 1);
    return true;
}

void Town::leaveFor(Place to) {
    auto& vars = record_.vars;
    if (to == Place::Fortress) {
        // The fortress's entry: floor 1 at X 0, Y 0.
        vars[slot::Floor] = 1;
        vars[slot::Stage] = stage::InFortress;
        vars[slot::PosX] = 0;
        vars[slot::PosY] = 0;
    } else {
        vars[slot::Stage] = stage::InTown;
    }
    exit_ = Exit{to};
}

// at() throws std::out_of_range for a bad index, whereas buy() answers false.
std::int32_t Town::goodsCount(int goods) const { return record_.vars[size_t(ShopGoods.at(size_t(goods)).countSlot)]; }

Text Town::goldLine() const {
    // The key switches for good at the first payment, because paid_ never goes back to false.
    if (!paid_) return Text("gold", text::GoldAtOpening, {TextArg::number(record_.vars[slot::Gold])});
    return Text("town", text::GoldAfterPayment, {TextArg::number(record_.vars[slot::Gold])});
}

}  // namespace town
