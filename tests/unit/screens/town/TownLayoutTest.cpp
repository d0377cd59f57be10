// The town shows every text whole, in the menu and in each service, with a
// long name, the most gold and the longest counts a record can hold.
#include "LabelFit.h"
#include "SeasonedHero.h"
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "platform/Picture.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

SaveData richHero() {
    SaveData r;
    r.heroName = HeroName::fromText("ジークフリード");
    auto& v = r.vars;
    v[slot::Portrait] = 9;
    v[slot::Level] = 25;
    v[slot::Stage] = 7;
    v[slot::Gold] = 2147483647;
    // The hero's panel is laid out for four-digit HP and MP, far beyond level 25.
    for (int s : {slot::Hp, slot::MaxHp, slot::Mp, slot::MaxMp}) v[size_t(s)] = 9999;
    for (int s = slot::PotionA; s <= slot::EtherC; ++s) v[size_t(s)] = -2147483647 - 1;  // the widest number
    return r;
}

void expectWhole(Screen* screen, const char* state) { EXPECT_GT(expectLabelsWhole(screen, state), 12) << state; }

}  // namespace

TEST(TownLayout, NoTextIsCutOff) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(saveAsKvData(dir, richHero()));

    Navigator nav(dir.path().toStdString(), createScreen);
    nav.open(ScreenId::Town);
    Screen* town = nav.front();
    ASSERT_TRUE(town && town->id() == ScreenId::Town);
    expectWhole(town, "menu");
    click(town, "Image5");
    click(town, "薬C");
    expectWhole(town, "shop");
    click(town, "戻るアイコン");
    click(town, "Image4");
    click(town, "寝る");
    expectWhole(town, "inn");
    click(town, "戻るアイコン");
    click(town, "image8");
    click(town, "寄付");
    expectWhole(town, "temple");
    nav.discard(town);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
