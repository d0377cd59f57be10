/*
 * Tests shownSpirit, which reads a kind from slot 43 and an area code from slot 49. Area codes 3
 * and 4 have their own tables, and any other code, including negative and large ones, falls back
 * to the area-0 table. Kind 0 shows a dashed placeholder with picture 0. A kind with no row in the
 * chosen table gives an empty name and picture 0.
 */
#include "screens/character/SpiritRules.h"

#include <gtest/gtest.h>

TEST(SpiritRules, TheAreaCodeChoosesTheTable) {
    const struct {
        int32_t kind, area;
        const char* areaText;
        const char* name;
        int picture;
    } cases[] = {
        {0, 0, "精霊の洞窟", "----------", 0},
        {0, 4, "ブリンダル要塞", "----------", 0},
        {3, 3, "盗賊団のアジト", "殺戮者", 16},
        {3, 0, "精霊の洞窟", "ウィルオーウィスプ", 3},
        {3, 99, "精霊の洞窟", "ウィルオーウィスプ", 3},
        {3, -4, "精霊の洞窟", "ウィルオーウィスプ", 3},
        {14, 1, "精霊の洞窟", "ニンフ", 14},
        {10, 3, "盗賊団のアジト", "闇に潜む盗賊", 23},
        {2, 3, "盗賊団のアジト", "盗賊", 15},
        {10, 4, "ブリンダル要塞", "ペンギンちゃん", 24},
        {18, 4, "ブリンダル要塞", "魔水の精", 27},
        // 湧き出た亡者 (kind 6) has no row in the fortress table.
        {6, 4, "ブリンダル要塞", "", 0},
        {2, 0, "精霊の洞窟", "", 0},
        {-1, 3, "盗賊団のアジト", "", 0},
    };
    // Each case starts from a fresh record with only the kind and area slots set.
    for (const auto& c : cases) {
        SaveData r;
        r.vars[43] = c.kind;
        r.vars[49] = c.area;
        const spirit::Shown s = spirit::shownSpirit(r);
        EXPECT_EQ(s.area, c.areaText) << c.kind << "/" << c.area;
        EXPECT_EQ(s.name, c.name) << c.kind << "/" << c.area;
        EXPECT_EQ(s.picture, c.picture) << c.kind << "/" << c.area;
    }
}
