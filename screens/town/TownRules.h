#pragma once
// The town of エルサーナ: the inn, the item shop and the temple, the gold
// line and which service is open. Plain rules on the record; the town
// screen shows what they say.
#include "rules/Dice.h"
#include "rules/Gold.h"
#include "rules/Leaving.h"
#include "state/SaveData.h"
#include "state/Text.h"

#include <array>
#include <cstdint>
#include <string>

namespace town {

inline constexpr int InnPrice = 50;
inline constexpr int Donation = 100;

// One of the six goods of the shop.
struct Goods {
    const char* picture;  // the goods picture of the shop
    int price;            // in gold
    int countSlot;
};
extern const std::array<Goods, 6> ShopGoods;

// The spirit bonuses a donation raises, by the die 1..5.
inline constexpr std::array<int, 5> BlessedBonus{slot::SpiritAttack, slot::SpiritDefence, slot::SpiritAgility,
                                                 slot::SpiritMind, slot::SpiritCharm};

// Messages of the services.
namespace text {
inline constexpr const char* InnWelcome = KV_TEXT("town", "５０GOLDになりますよ。");
inline constexpr const char* InnThrownOut = KV_TEXT("town", "お金ないのでおいだされた！");
inline constexpr const char* InnRested = KV_TEXT("town", "%1のＨＰとＭＰは全回復した！");  // %1: the hero's name
inline constexpr const char* ShopWelcome = KV_TEXT("town", "いらっしゃいませ。何を買っていかれますか？");
inline constexpr const char* TempleWelcome =
    KV_TEXT("town", "寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。");
inline constexpr const char* TempleTooLittle = KV_TEXT("town", "寄付金がたりないようじゃのぉ");
inline constexpr const char* TempleThanks = KV_TEXT("town", "祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。");
inline constexpr const char* InnPlace = KV_TEXT("town", "宿屋");
inline constexpr const char* ShopPlace = KV_TEXT("town", "道具屋");
// The gold line: a full-width colon when the town opens, an ASCII one
// after the first payment.
inline constexpr const char* GoldAtOpening = gold::Caption;  // rules/Gold.h
inline constexpr const char* GoldAfterPayment = KV_TEXT("town", "ＧＯＬＤ:%1");
}  // namespace text

// The weapon attack power from the five words of the weapon name:
// Int(1.2 x w30 + w28 + w29 + 1.5 x w31 + w32), worked out exactly in tenths.
std::int32_t weaponAttack(const std::array<std::int32_t, slot::SlotCount>& vars);

enum class Service { None, Inn, Shop, Temple };

// The town as the player sees it, apart from the hero's panel.
class Town {
public:
    explicit Town(SaveData& record) : record_(record) {}

    // The opening step after the record is read: the hero is in town, and
    // his weapon's attack power is worked out afresh.
    void open();

    void enterInn();
    void enterShop();
    void enterTemple();
    // Leaves whichever service is open.
    void leaveService();

    // The bed at the inn: one try a visit. False when the hero cannot pay.
    bool sleep();
    // One of the goods, by its place in ShopGoods. False when nothing was
    // bought: too little gold, or a count that cannot grow any more.
    bool buy(int goods);
    // A donation; one roll of `dice` picks the bonus it raises, only when
    // the donation is taken. False when the hero cannot pay.
    bool donate(const Dice& dice);
    // The ways out (the status sheet, the fortress, save and quit): the
    // slots the next place reads, and exit() says where to go.
    void leaveFor(Place to);

    // What the screen shows after a command.
    Service service() const { return service_; }
    bool menuEnabled() const { return service_ == Service::None; }
    bool bedOffered() const { return bedOffered_; }
    // メッセージボックス and 場所ボックス; empty means hidden.
    const Text& message() const { return message_; }
    const Text& place() const { return place_; }
    // The gold line.
    Text goldLine() const;
    // How many of the goods (by their place in ShopGoods) the hero carries.
    std::int32_t goodsCount(int goods) const;
    // Where the game goes, once the player has chosen a way out.
    const NextExit& exit() const { return exit_; }
    // Something was paid for since the town opened (a night at the inn,
    // goods, a donation): the record holds what it bought, not yet on disk.
    bool paidSinceOpening() const { return paid_; }

private:
    void pay(int amount);

    SaveData& record_;
    Service service_ = Service::None;
    bool bedOffered_ = false;
    bool paid_ = false;
    Text message_;
    Text place_;
    NextExit exit_;
};

}  // namespace town
