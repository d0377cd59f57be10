// The town's inn, shop, temple, gold line and weapon attack power.
#include "screens/town/TownRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace town;

namespace {
// The largest gold, count or bonus a slot can hold; the near-limit tests start here.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// HP 87 of 160 and MP 9 of 120 make a rest visible in both pairs; the name appears in the inn's
// rest message.
SaveData hero(std::int32_t gold) {
    SaveData r;
    r.vars[slot::Gold] = gold;
    r.vars[slot::Hp] = 87;
    r.vars[slot::MaxHp] = 160;
    r.vars[slot::Mp] = 9;
    r.vars[slot::MaxMp] = 120;
    r.heroName = HeroName::fromText("ミーラ");
    return r;
}

// A die that must not be thrown.
double noRoll() {
    // ADD_FAILURE marks the test failed but lets it go on; the return only satisfies the die's
    // type.
    ADD_FAILURE() << "a roll was drawn";
    return 0;
}
}  // namespace

TEST(WeaponAttack, TheDecimalFormAndTheTenthsAgreeOverEveryWord) {
    // Int(1.2 x w30 + w28 + w29 + 1.5 x w31 + w32) as written, in doubles,
    // over every word a weapon name can hold.
    SaveData r;
    auto& v = r.vars;
    // 14 × 13 × 17 × 10 × 8 = 247,520 combinations, each checked against the floor of the double
    // formula.
    for (int a = 0; a <= 13; ++a)
        for (int b = 0; b <= 12; ++b)
            for (int c = 0; c <= 16; ++c)
                for (int d = 0; d <= 9; ++d)
                    for (int e = 0; e <= 7; ++e) {
                        // Slots 28 to 32 hold the five words, so c in slot 30 carries the 1.2
                        // weight and d in slot 31 the 1.5 weight.
                        v[28] = a, v[29] = b, v[30] = c, v[31] = d, v[32] = e;
                        // With a=3, b=2, c=5, d=1, e=0: 6 + 3 + 2 + 1.5 + 0 = 12.5, floored to 12.
                        const double decimal = std::floor(1.2 * c + a + b + 1.5 * d + e);
                        ASSERT_EQ(weaponAttack(v), std::int32_t(decimal)) << a << b << c << d << e;
                    }
}

TEST(WeaponAttack, Examples) {
    struct Case {
        std::int32_t w28, w29, w30, w31, w32, attack;
    } const cases[] = {
        {3, 2, 5, 1, 0, 12},  // 6 + 3 + 2 + 1.5 + 0
        {0, 0, 0, 0, 0, 0},
        {13, 12, 16, 9, 7, 64},  // the strongest name: 19.2 + 13 + 12 + 13.5 + 7
        {0, 0, 1, 0, 0, 1},
        {0, 0, 0, -1, 0, -2},  // a hand-edited word: Int(-1.5) is -2
        {Max, Max, Max, Max, Max, Max},
    };
    for (const Case& c : cases) {
        SaveData r;
        // The all-Max case expects the sum to saturate at Max instead of overflowing.
        r.vars[28] = c.w28, r.vars[29] = c.w29, r.vars[30] = c.w30, r.vars[31] = c.w31, r.vars[32] = c.w32;
        EXPECT_EQ(weaponAttack(r.vars), c.attack) << c.w28 << "," << c.w29 << "," << c.w30 << "," << c.w31;
    }
}

TEST(Town, ArrivingSetsTheStageAndTheWeaponAndShowsTheFullWidthColon) {
    SaveData r = hero(1234);
    r.vars[slot::Stage] = 5;
    r.vars[slot::WeaponAttack] = 999;
    r.vars[28] = 3, r.vars[29] = 2, r.vars[30] = 5, r.vars[31] = 1, r.vars[32] = 0;
    Town t(r);
    // Opening sets Stage to 7 and recomputes the WeaponAttack slot from the words, replacing the
    // 999 with 12.
    t.open();
    EXPECT_EQ(r.vars[slot::Stage], 7);
    EXPECT_EQ(r.vars[slot::WeaponAttack], 12);
    // Before anything is paid, the gold line uses the full-width colon.
    EXPECT_EQ(t.goldLine(), "ＧＯＬＤ：1234");
    EXPECT_TRUE(t.menuEnabled());
    EXPECT_EQ(t.message(), "");
}

// While a service is open the menu is disabled; leaveService clears the place, the message and the
// offered bed.
TEST(Town, ServicesOpenAndCloseWithTheirOwnWords) {
    SaveData r = hero(0);
    Town t(r);
    t.enterInn();
    EXPECT_FALSE(t.menuEnabled());
    EXPECT_EQ(t.place(), "宿屋");
    EXPECT_EQ(t.message(), "５０GOLDになりますよ。");
    EXPECT_TRUE(t.bedOffered());
    t.leaveService();
    EXPECT_TRUE(t.menuEnabled());
    EXPECT_EQ(t.place(), "");
    EXPECT_EQ(t.message(), "");
    EXPECT_FALSE(t.bedOffered());
    t.enterShop();
    EXPECT_EQ(t.place(), "道具屋");
    EXPECT_EQ(t.message(), "いらっしゃいませ。何を買っていかれますか？");
    t.leaveService();
    t.enterTemple();
    EXPECT_EQ(t.service(), Service::Temple);
    EXPECT_EQ(t.place(), "");  // the temple names no place
    EXPECT_EQ(t.message(), "寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。");
    // Services only work while they are open.
    EXPECT_FALSE(t.buy(0));
    EXPECT_FALSE(t.sleep());
    EXPECT_EQ(r.vars[slot::Gold], 0);
}

// Covers one gold short, exactly 50, an ordinary purse (1234 - 50 = 1184) and negative gold, which
// cannot pay.
TEST(Town, TheInnTakesFiftyGoldForOneTryAVisit) {
    struct Case {
        std::int32_t gold;
        bool rests;
        std::int32_t goldAfter;
    } const cases[] = {{49, false, 49}, {50, true, 0}, {1234, true, 1184}, {-3, false, -3}};
    for (const Case& c : cases) {
        SaveData r = hero(c.gold);
        Town t(r);
        t.open();
        t.enterInn();
        EXPECT_EQ(t.sleep(), c.rests) << c.gold;
        EXPECT_FALSE(t.bedOffered());
        EXPECT_EQ(r.vars[slot::Gold], c.goldAfter);
        EXPECT_EQ(r.vars[slot::Hp], c.rests ? 160 : 87);
        EXPECT_EQ(r.vars[slot::Mp], c.rests ? 120 : 9);
        EXPECT_EQ(t.message(), c.rests ? "ミーラのＨＰとＭＰは全回復した！" : "お金ないのでおいだされた！");
        // The colon turns ASCII only once gold has been paid; a refused night keeps the full-width
        // one.
        EXPECT_EQ(t.goldLine(), (c.rests ? "ＧＯＬＤ:" : "ＧＯＬＤ：") + std::to_string(c.goldAfter));
        // One try per visit: even a refused try withdraws the bed, and only leaving and coming
        // back offers it again.
        EXPECT_FALSE(t.sleep()) << "a second night in the same visit";
        EXPECT_EQ(r.vars[slot::Gold], c.goldAfter);
        t.leaveService();
        t.enterInn();
        EXPECT_TRUE(t.bedOffered()) << "coming back offers the bed again";
    }
}

TEST(Town, EachGoodsCostsItsPriceAndAddsOne) {
    // buy and goodsCount take indices 0 to 5, so ShopGoods must list the goods in this order with
    // these prices.
    const std::pair<int, int> table[] = {{slot::PotionA, 10}, {slot::PotionB, 100}, {slot::PotionC, 300},
                                         {slot::EtherA, 20},  {slot::EtherB, 150},  {slot::EtherC, 450}};
    for (int i = 0; i < 6; ++i) {
        const auto [countSlot, price] = table[i];
        EXPECT_EQ(ShopGoods[size_t(i)].countSlot, countSlot);
        EXPECT_EQ(ShopGoods[size_t(i)].price, price);
        // Exactly the price buys one; the second click finds the purse empty.
        SaveData r = hero(price);
        r.vars[size_t(countSlot)] = 4;
        Town t(r);
        t.open();
        t.enterShop();
        EXPECT_TRUE(t.buy(i)) << ShopGoods[size_t(i)].picture;
        EXPECT_EQ(r.vars[size_t(countSlot)], 5);
        EXPECT_EQ(t.goodsCount(i), 5);
        EXPECT_EQ(r.vars[slot::Gold], 0);
        // Any purchase switches the gold line to the ASCII colon.
        EXPECT_EQ(t.goldLine(), "ＧＯＬＤ:0");
        EXPECT_FALSE(t.buy(i));
        EXPECT_EQ(r.vars[size_t(countSlot)], 5);
        EXPECT_EQ(r.vars[slot::Gold], 0);
        // One gold short buys nothing and leaves the colon as it was.
        SaveData poor = hero(price - 1);
        Town p(poor);
        p.open();
        p.enterShop();
        EXPECT_FALSE(p.buy(i));
        // A fresh record's count slot reads 0, and a refused buy leaves it there.
        EXPECT_EQ(poor.vars[size_t(countSlot)], 0);
        EXPECT_EQ(p.goldLine(), "ＧＯＬＤ：" + std::to_string(price - 1));
        EXPECT_EQ(p.message(), "いらっしゃいませ。何を買っていかれますか？");  // the shop says nothing
    }
}

TEST(Town, EachWayOutWritesTheSlotsOfThePlaceItLeadsTo) {
    const struct {
        Place to;
        std::int32_t stage, floor, x, y;
    } cases[] = {
        {Place::Fortress, 8, 1, 0, 0},  // the fortress's entry
        {Place::Status, 7, 4, 3, 75},   // the rest keep the position
        {Place::Quit, 7, 4, 3, 75},
    };
    for (const auto& c : cases) {
        SaveData r = hero(0);
        r.vars[slot::Floor] = 4;
        r.vars[slot::PosX] = 3;
        r.vars[slot::PosY] = 75;
        Town t(r);
        t.open();
        // No exit is chosen until leaveFor is called.
        EXPECT_FALSE(t.exit());
        // Stage is changed after open, so the check shows leaveFor itself writes the stage: 8 for
        // the fortress, 7 for the others.
        r.vars[slot::Stage] = 3;
        t.leaveFor(c.to);
        EXPECT_EQ(t.exit(), Exit{c.to});
        EXPECT_EQ(r.vars[slot::Stage], c.stage);
        EXPECT_EQ(r.vars[slot::Floor], c.floor);
        EXPECT_EQ(r.vars[slot::PosX], c.x);
        EXPECT_EQ(r.vars[slot::PosY], c.y);
    }
}

TEST(Town, DonationsRaiseTheBonusTheDieNames) {
    // The die splits [0, 1) into fifths for attack, defence, agility, mind and charm; 0.19 versus
    // 0.2 pins the first boundary.
    const std::pair<double, int> rolls[] = {
        {0.0, slot::SpiritAttack}, {0.19, slot::SpiritAttack}, {0.2, slot::SpiritDefence}, {0.4, slot::SpiritAgility},
        {0.6, slot::SpiritMind},   {0.8, slot::SpiritCharm},   {0.9999, slot::SpiritCharm}};
    for (const auto& [roll, bonus] : rolls) {
        SaveData r = hero(100);
        for (int s = slot::SpiritAttack; s <= slot::SpiritCharm; ++s) r.vars[size_t(s)] = 3;
        Town t(r);
        t.open();
        t.enterTemple();
        // Dice wraps a callable that returns the roll; 100 gold pays exactly one donation and
        // raises the chosen bonus from 3 to 4.
        EXPECT_TRUE(t.donate(Dice{[roll = roll] { return roll; }}));
        EXPECT_EQ(r.vars[slot::Gold], 0);
        for (int s = slot::SpiritAttack; s <= slot::SpiritCharm; ++s)
            EXPECT_EQ(r.vars[size_t(s)], s == bonus ? 4 : 3) << "roll " << roll << " slot " << s;
        EXPECT_EQ(t.message(), "祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。");
        EXPECT_EQ(t.goldLine(), "ＧＯＬＤ:0");
        // The next donation is refused, without a roll.
        EXPECT_FALSE(t.donate(Dice{noRoll}));
        EXPECT_EQ(t.message(), "寄付金がたりないようじゃのぉ");
    }
    // 99 gold, one short, is refused even when the temple is entered without opening the town
    // first.
    SaveData r = hero(99);
    Town t(r);
    t.enterTemple();
    EXPECT_FALSE(t.donate(Dice{noRoll}));
    EXPECT_EQ(r.vars[slot::Gold], 99);
    EXPECT_EQ(t.message(), "寄付金がたりないようじゃのぉ");
}

// PotionA already at Max refuses a buy and keeps the gold; PotionB at Max - 1 takes one buy, then
// is full.
TEST(Town, NothingWrapsRoundNearTheLimits) {
    SaveData r = hero(Max);
    r.vars[slot::PotionA] = Max;
    r.vars[slot::PotionB] = Max - 1;
    r.vars[slot::SpiritAttack] = Max;
    Town t(r);
    t.open();
    t.enterShop();
    // A full count takes no more and costs nothing.
    EXPECT_FALSE(t.buy(0));
    EXPECT_EQ(r.vars[slot::PotionA], Max);
    EXPECT_EQ(r.vars[slot::Gold], Max);
    EXPECT_TRUE(t.buy(1));
    EXPECT_EQ(r.vars[slot::PotionB], Max);
    EXPECT_EQ(r.vars[slot::Gold], Max - 100);
    EXPECT_FALSE(t.buy(1));
    t.leaveService();
    t.enterTemple();
    // A roll of 0 picks SpiritAttack, already at Max: the donation still succeeds and takes 100
    // gold, giving Max - 200, while the bonus stays at Max.
    EXPECT_TRUE(t.donate(Dice{[] { return 0.0; }}));
    EXPECT_EQ(r.vars[slot::SpiritAttack], Max);
    EXPECT_EQ(r.vars[slot::Gold], Max - 200);
}
