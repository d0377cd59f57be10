// The battle screen's own map from its widgets to the rules: the hidden
// picture that holds each monster kind's artwork, and the drop code of each
// draggable icon.
#include "SeasonedHero.h"
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "platform/Picture.h"
#include "rules/Roster.h"
#include "screens/battle/BattleScreen.h"
#include "screens/battle/Skills.h"
#include "shell/Navigator.h"
#include "state/Slots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <set>

namespace {

// Each test saves a seasoned hero at floor 1, stage 8 into a fresh temporary folder and opens the
// Battle screen there through a Navigator. SetUp fails unless the front screen is a BattleScreen.
class BattleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testApp());
        ASSERT_TRUE(dir.isValid());
        SaveData r = seasonedHero(10);
        r.vars[slot::Floor] = 1;
        r.vars[slot::Stage] = 8;
        ASSERT_TRUE(saveAsKvData(dir, r));
        nav = std::make_unique<Navigator>(dir.path().toStdString(), createScreen);
        nav->open(ScreenId::Battle);
        screen = dynamic_cast<BattleScreen*>(nav->front());
        ASSERT_NE(screen, nullptr);
    }
    // Discarding the screen only schedules its deletion. Flushing the DeferredDelete events
    // removes the widgets before the Navigator and the folder are destroyed.
    void TearDown() override {
        if (screen) nav->discard(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    std::unique_ptr<Navigator> nav;
    BattleScreen* screen = nullptr;
};

}  // namespace

// Every monster kind must find a hidden Picture whose object name is holderOf(kind). Collecting
// the names in a set also proves that no two kinds share a holder.
TEST_F(BattleScreenTest, EveryKindHasItsOwnHiddenHolderInTheDesign) {
    std::set<QString> holders;
    for (int k = 1; k <= roster::KindCount; ++k) {
        const QString name = BattleScreen::holderOf(k);
        const auto* holder = screen->findChild<Picture*>(name);
        ASSERT_NE(holder, nullptr) << k << " " << name.toStdString();
        EXPECT_FALSE(holder->isVisible()) << name.toStdString();
        holders.insert(name);
    }
    EXPECT_EQ(holders.size(), size_t(roster::KindCount));
    // The two holders spelled apart from the names the player sees.
    EXPECT_EQ(roster::monsterKind(7).name, "水トカゲ");
    EXPECT_EQ(BattleScreen::holderOf(7), QStringLiteral("水とかげ"));
    EXPECT_EQ(roster::monsterKind(9).name, "とり憑く霊魂");
    EXPECT_EQ(BattleScreen::holderOf(9), QStringLiteral("取り憑く霊魂"));
    // Kinds outside 1..KindCount map to no holder.
    for (int k : {0, 24, 30}) EXPECT_TRUE(BattleScreen::holderOf(k).isEmpty()) << k;
}

// Each draggable icon's object name maps to its drop code. Any other widget name, and the empty
// name, gives 0.
TEST_F(BattleScreenTest, DropCodesFollowTheIcons) {
    using namespace battle::drop;
    const std::pair<const char*, int> icons[] = {
        {"剣", Sword}, {"盾", Shield}, {"パンチ", Punch}, {"キック", Kick}, {"フェイント", Feint},
        {"火", Fire},  {"水", Water},  {"風", Wind},      {"土", Earth},
    };
    // The icon name is converted from UTF-8 because the table holds narrow literals.
    for (const auto& [name, code] : icons) EXPECT_EQ(screen->dropCodeOf(QString::fromUtf8(name)), code) << name;
    for (const char* other : {"普通攻撃", "ためる", "Image1", ""})
        EXPECT_EQ(screen->dropCodeOf(QString::fromUtf8(other)), 0) << other;
}
