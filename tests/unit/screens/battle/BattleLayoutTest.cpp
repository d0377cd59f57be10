// The battle shows every text whole: a long hero name, the longest monster
// names, the weapon name, the panel at four digits, the potion counts, the
// gauge at its limit and the longest lines of the fight.
#include "LabelFit.h"
#include "SeasonedHero.h"
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "platform/Picture.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "state/Slots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

SaveData seasonedHero() {
    SaveData r = ::seasonedHero(24);
    auto& v = r.vars;
    v[slot::Floor] = 4;  // formation 13: 吹き上がる亡者 and 魔水に生まれた悪霊
    v[slot::Stage] = 8;
    v[slot::SpiritMind] = 40000;  // a charge past the gauge's limit
    return r;
}

void expectWhole(Screen* screen, const char* state) {
    int checked = expectLabelsWhole(screen, state);
    for (const QPushButton* b : screen->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(screen)) continue;
        ++checked;
        const int needed = b->fontMetrics().horizontalAdvance(b->text()) + 16;  // the style's padding of 8 a side
        EXPECT_LE(needed, b->width()) << state << ": " << b->objectName().toStdString();
    }
    EXPECT_GT(checked, 8) << state;
}

}  // namespace

TEST(BattleLayout, NoTextIsCutOff) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(saveAsKvData(dir, seasonedHero()));

    Rng::shared().setAlways(0.0);
    Navigator nav(dir.path().toStdString(), createScreen);
    nav.open(ScreenId::Battle);
    Screen* battle = nav.front();
    ASSERT_TRUE(battle && battle->id() == ScreenId::Battle);
    expectWhole(battle, "appearance");
    click(battle, "普通攻撃");
    expectWhole(battle, "target choice");
    click(battle, "ボタンキャンセル");
    click(battle, "説得");
    expectWhole(battle, "persuasion choice");
    click(battle, "ボタンキャンセル");
    click(battle, "アイテム");
    expectWhole(battle, "item panel");
    click(battle, "アイテムキャンセル");
    click(battle, "ためる");
    expectWhole(battle, "charge past the limit");
    click(battle, "防御へ");
    expectWhole(battle, "monster turn");
    nav.discard(battle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Rng::shared().setAlways(std::nullopt);
}
