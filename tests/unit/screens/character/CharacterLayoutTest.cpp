// The character screens show every text whole: with long names and large
// numbers no label is cut off.
#include "LabelFit.h"
#include "SeasonedHero.h"
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// The shared test application; null when another test created an application without widgets,
// which the assertion below reports.
QApplication* app() { return testApp(); }

// A seasoned hero with every number as long as a real game makes it.
SaveData seasonedHero() {
    // Starts from the level-25 seasoned hero and pushes each shown value to a long one.
    SaveData r = ::seasonedHero(25);
    auto& v = r.vars;
    v[slot::Gender] = 0;
    v[slot::Experience] = 9999999;
    v[slot::NextLevelExperience] = 9999999;
    for (int s = slot::FireLevel; s <= slot::EarthLevel; ++s) v[size_t(s)] = 99999;
    v[slot::WeaponAttack] = 99999;
    v[slot::Gold] = 2147483647;
    v[slot::Stage] = 7;
    v[slot::SpiritKind] = 8;
    v[slot::SpiritPlace] = 3;  // 堕落した魔術師
    for (int s = slot::SpiritAttack; s <= slot::SpiritCharm; ++s) v[size_t(s)] = 9999999;
    // The marker values flag::skillMastered expects, in slot order, so every skill counts as
    // learned.
    const int32_t learned[] = {1, 52, 66, 40, 21, 23, 12, 9, 78, 32, 19, 70, 33, 26, 15, 81, 3};
    for (int i = 0; i < 17; ++i) v[size_t(slot::SkillFirst + i)] = learned[i];
    const int32_t items[] = {13, 25, 62, 31};
    for (int i = 0; i < 4; ++i) v[size_t(slot::OldEventItem1 + i)] = items[i];
    v[slot::BossFloor1Beaten] = 10;
    v[slot::SwordsmanMedal] = 55;
    v[slot::BossFloor3Beaten] = 37;
    v[slot::FlameMagatama] = 25;
    v[slot::FortressKey] = 77;
    return r;
}

}  // namespace

TEST(CharacterLayout, NoTextIsCutOff) {
    ASSERT_TRUE(app()) << "another test made a GUI application without widgets";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The record is written to a temporary directory that the Navigator then reads from.
    ASSERT_TRUE(saveAsKvData(dir, seasonedHero()));

    Navigator nav(dir.path().toStdString(), createScreen);
    for (ScreenId id : {ScreenId::Status, ScreenId::Items, ScreenId::Skills, ScreenId::Spirit}) {
        nav.open(id);
        Screen* screen = nav.front();
        ASSERT_TRUE(screen && screen->id() == id) << screenName(id).toStdString();
        // expectLabelsWhole checks each label of the screen and returns how many it checked; more
        // than 10 rules out a screen that showed almost nothing.
        const int checked = expectLabelsWhole(screen, screenName(id).toStdString());
        EXPECT_GT(checked, 10) << screenName(id).toStdString();
        // Each screen is discarded before the next one opens.
        nav.discard(screen);
    }
}
