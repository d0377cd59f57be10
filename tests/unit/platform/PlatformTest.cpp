/*
 * Tests the order in which the random source supplies values and how seeding affects it, and the
 * two-way mapping between numeric key codes and Qt keys.
 */
#include "platform/Keys.h"
#include "platform/Rng.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Rng, QueuedRollsThenTheFixedValueThenTheGenerator) {
    Rng rng;
    rng.queue({0.5, 0.25});
    rng.queue({0.999});
    rng.setAlways(0.1);
    // Values from separate queue calls come out in call order, and the fixed value is used only
    // once all queued values are spent.
    EXPECT_EQ(rng.rnd(), 0.5);
    EXPECT_EQ(rng.rnd(), 0.25);
    EXPECT_EQ(rng.rnd(), 0.999);
    EXPECT_EQ(rng.rnd(), 0.1);
    EXPECT_EQ(rng.rnd(), 0.1);
    // With no fixed value, rolls come from the generator, each in [0, 1).
    rng.setAlways(std::nullopt);
    for (int i = 0; i < 1000; ++i) {
        const double r = rng.rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Rng, AFixedSeedRepeatsAndClockReseedsChangeNothing) {
    const auto draw = [](Rng& rng) {
        std::vector<double> out;
        for (int i = 0; i < 5; ++i) {
            rng.reseedFromClock();  // where the rules reseed, before a roll
            out.push_back(rng.rnd());
        }
        return out;
    };
    Rng a, b;
    a.seed(42);
    b.seed(42);
    // Equal seeds give equal rolls even with reseedFromClock before each roll, so a clock reseed
    // does not override a fixed seed.
    EXPECT_EQ(draw(a), draw(b));
    Rng c;
    c.seed(43);
    // a is seeded again because the first comparison has already advanced it.
    a.seed(42);
    EXPECT_NE(draw(a), draw(c));
}

TEST(Keys, CursorKeysAndOthersMapBothWays) {
    const struct {
        int code;
        Qt::Key key;
    } cases[] = {{keys::Left, Qt::Key_Left}, {keys::Up, Qt::Key_Up}, {keys::Right, Qt::Key_Right},
                 {keys::Down, Qt::Key_Down}, {13, Qt::Key_Return},   {27, Qt::Key_Escape},
                 {32, Qt::Key_Space},        {'A', Qt::Key_A},       {'7', Qt::Key_7},
                 {112, Qt::Key_F1}};
    for (const auto& c : cases) {
        EXPECT_EQ(keys::qtKeyOf(c.code), c.key) << c.code;
        EXPECT_EQ(keys::codeOf(c.key), c.code) << c.code;
    }
    // Key_Enter also gives 13, so codeOf is many to one, while qtKeyOf(13) gives Key_Return.
    EXPECT_EQ(keys::codeOf(Qt::Key_Enter), 13);
    EXPECT_EQ(keys::qtKeyOf(5), Qt::Key_unknown);
}
