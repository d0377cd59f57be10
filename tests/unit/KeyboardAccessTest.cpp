// Every screen can be played without a mouse and read by a screen reader:
// each widget that acts on a click is a push button to assistive tools,
// with a name, Tab visits every control that shows, once each, and the
// arrow keys go to neighbours. A picture that acts as a button answers
// Enter, Space and the press action, and wears its focus frame only while
// the keyboard is in use.
#include "LabelFit.h"
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "platform/Picture.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "state/SaveFile.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {

// Whether a screen wired the widget's click to something: read from the
// connections, not from what the design says of the widget.
struct Connections : QObject {
    static bool clickWired(const QObject* w) {
        const QMetaObject* mo = w->metaObject();
        const QMetaMethod clicked =
            mo->method(mo->indexOfSignal(qobject_cast<const Picture*>(w) ? "clicked()" : "clicked(bool)"));
        return (w->*(&Connections::isSignalConnected))(clicked);
    }
};

std::vector<QWidget*> clickables(Screen* screen) {
    std::vector<QWidget*> out;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if ((qobject_cast<Picture*>(w) || qobject_cast<QAbstractButton*>(w)) && Connections::clickWired(w))
            out.push_back(w);
    return out;
}

std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "(nothing)"; }

void pressKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target);
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    if (QApplication::focusWidget()) QApplication::sendEvent(QApplication::focusWidget(), &release);
}

// The game on one screen, over a hero of its own in a temporary folder.
struct Game {
    QTemporaryDir dir;
    std::unique_ptr<Navigator> nav;
    Screen* screen = nullptr;
};

void open(Game& game, ScreenId id, const std::vector<const char*>& clicks) {
    ASSERT_TRUE(testApp());
    ASSERT_TRUE(game.dir.isValid());
    SaveData r;
    r.heroName = HeroName::fromText("レオン");
    r.vars[slot::Portrait] = 1;
    r.vars[slot::Level] = 5;
    r.vars[slot::Gold] = 1000;
    r.vars[slot::Hp] = r.vars[slot::MaxHp] = 50;
    r.vars[slot::Mp] = r.vars[slot::MaxMp] = 30;
    r.vars[slot::Stage] = 7;
    r.vars[slot::Floor] = 1;
    for (int s = slot::PotionA; s <= slot::EtherC; ++s) r.vars[size_t(s)] = 2;
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(game.dir.filePath(QStringLiteral("kv_data")).toStdString())
                    .save(
                        r, [](int low, int) { return low; }, error));
    game.nav = std::make_unique<Navigator>(game.dir.path().toStdString(), createScreen);
    // A battle opens on floor 1's formation for the draw 6 of 10: a flying
    // frog on either side of a flying fish, three targets.
    if (id == ScreenId::Battle) Rng::shared().queue({0.55});
    game.nav->open(id);
    game.screen = game.nav->front();
    ASSERT_TRUE(game.screen && game.screen->id() == id);
    for (const char* name : clicks) click(game.screen, name);
    QApplication::processEvents();
}

struct Case {
    const char* label;
    ScreenId screen;
    std::vector<const char*> clicks;  // bring the screen into the state looked at
};

const Case Cases[] = {
    {"title", ScreenId::Title, {}},
    {"opening", ScreenId::Opening, {}},
    {"town", ScreenId::Town, {}},
    {"inn", ScreenId::Town, {"Image4"}},
    {"shop", ScreenId::Town, {"Image5"}},
    {"temple", ScreenId::Town, {"image8"}},
    {"fortress", ScreenId::Fortress, {}},
    {"battle", ScreenId::Battle, {}},
    {"battle_target", ScreenId::Battle, {"普通攻撃"}},
    {"battle_persuasion", ScreenId::Battle, {"説得"}},
    {"battle_items", ScreenId::Battle, {"アイテム"}},
    {"status", ScreenId::Status, {}},
    {"items", ScreenId::Items, {}},
    {"skills", ScreenId::Skills, {}},
    {"spirit", ScreenId::Spirit, {}},
    {"ending", ScreenId::Ending, {}},
    {"credits", ScreenId::Credits, {}},
    {"version", ScreenId::Version, {}},
    {"help", ScreenId::Help, {}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class KeyboardAccess : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(game, GetParam().screen, GetParam().clicks));
        screen = game.screen;
    }

    Game game;
    Screen* screen = nullptr;
};

TEST_P(KeyboardAccess, WhatActsOnAClickIsANamedPushButtonThatTabReaches) {
    const std::vector<QWidget*> wired = clickables(screen);
    ASSERT_FALSE(wired.empty());
    for (QWidget* w : wired) {
        SCOPED_TRACE(nameOf(w));
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus);
        // A click leaves the focus where it was, as it did before keys.
        EXPECT_FALSE(w->focusPolicy() & Qt::ClickFocus);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), QAccessible::Button);
        // Named where it shows (the target buttons take their monster's name
        // when they show).
        if (w->isVisibleTo(screen)) {
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
        }
        ASSERT_TRUE(a->actionInterface());
        // A button at rest (スキル攻撃 beside the target choice) offers no press.
        if (w->isEnabled()) {
            EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // The hint reads as the description where it says more than the name
        // (a potion's name says its hint and its count); every control that
        // shows says what it does.
        if (!w->toolTip().isEmpty() && !a->text(QAccessible::Name).contains(w->toolTip())) {
            EXPECT_EQ(a->text(QAccessible::Description), w->toolTip());
        }
        if (w->isVisibleTo(screen)) {
            EXPECT_FALSE(a->text(QAccessible::Description).trimmed().isEmpty());
        }
    }
}

TEST_P(KeyboardAccess, TabFromTheFirstControlVisitsEveryVisibleControlOnce) {
    std::set<QWidget*> expected;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(screen) && w->isEnabled()) expected.insert(w);
    ASSERT_FALSE(expected.empty());
    for (QWidget* w : clickables(screen)) {
        if (w->isVisibleTo(screen) && w->isEnabled()) {
            EXPECT_TRUE(expected.count(w)) << nameOf(w);
        }
    }

    screen->activateWindow();
    screen->setFocus(Qt::OtherFocusReason);
    pressKey(Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(expected.count(first)) << nameOf(first);
    std::vector<QWidget*> visited{first};
    for (size_t i = 0; i < expected.size() + 2; ++i) {
        pressKey(Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab does not come round";
    EXPECT_EQ(std::set<QWidget*>(visited.begin(), visited.end()), expected);
    EXPECT_EQ(visited.size(), expected.size());
    // Shift+Tab walks the same ring backwards.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), visited.back()) << nameOf(QApplication::focusWidget());
}

// The arrow keys go to the nearest control that way, keeping to the row or
// column, and nowhere when there is none within a quarter turn.
TEST(ArrowKeys, MoveToTheNeighbourInTheirDirection) {
    const struct {
        ScreenId screen;
        std::vector<const char*> clicks;
        const char* from;
        int key;
        const char* to;
    } table[] = {
        {ScreenId::Title, {}, "ボタンnewgame", Qt::Key_Right, "ボタンcontinue"},
        {ScreenId::Title, {}, "ボタンexit", Qt::Key_Right, "ボタンexit"},
        {ScreenId::Title, {}, "ボタンabout", Qt::Key_Left, "ボタンstaff"},
        {ScreenId::Town, {}, "Image4", Qt::Key_Right, "Image5"},
        {ScreenId::Town, {}, "Image5", Qt::Key_Down, "Image7"},
        {ScreenId::Town, {}, "Image3", Qt::Key_Left, "Image7"},
        {ScreenId::Town, {}, "Image2", Qt::Key_Up, "Image4"},
        {ScreenId::Town, {"Image5"}, "薬C", Qt::Key_Right, "魔法薬A"},
        {ScreenId::Town, {"Image5"}, "薬A", Qt::Key_Down, "薬A"},
        {ScreenId::Battle, {}, "剣", Qt::Key_Down, "Image1"},
        {ScreenId::Battle, {}, "火", Qt::Key_Down, "アイテム"},
        {ScreenId::Battle, {}, "アイテム", Qt::Key_Up, "火"},
        {ScreenId::Battle, {}, "フェイント", Qt::Key_Right, "火"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.from) + " " + std::to_string(row.key));
        Game game;
        ASSERT_NO_FATAL_FAILURE(open(game, row.screen, row.clicks));
        QWidget* from = game.screen->findChild<QWidget*>(QString::fromUtf8(row.from));
        ASSERT_TRUE(from);
        game.screen->activateWindow();
        from->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(from->hasFocus());
        pressKey(row.key);
        EXPECT_EQ(nameOf(QApplication::focusWidget()), row.to);
    }
}

std::vector<std::string> childNames(QAccessibleInterface* a) {
    std::vector<std::string> names;
    names.reserve(size_t(a->childCount()));
    for (int i = 0; i < a->childCount(); ++i) names.push_back(a->child(i)->text(QAccessible::Name).toStdString());
    return names;
}

// The hero's panel is one group named for him with one text a value, not a
// heading, a number, a slash and a maximum apart.
TEST(ScreenReader, TheHeroPanelReadsOneTextAValue) {
    Game game;
    ASSERT_NO_FATAL_FAILURE(open(game, ScreenId::Town, {}));
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(game.screen->findChild<QWidget*>("人物欄"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->role(), QAccessible::Grouping);
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("レオンの状態"));
    EXPECT_EQ(childNames(panel), (std::vector<std::string>{"主人公の顔", "レオン", "性別 : 男", "レベル：5",
                                                           "ＨＰ：50／50", "ＭＰ：30／30"}));
    for (int i = 0; i < panel->childCount(); ++i) EXPECT_EQ(panel->indexOfChild(panel->child(i)), i);
}

// In battle the monsters are told apart by their place, a drop slot says
// what it holds, and an icon picked up reads as checked until it is put
// down.
TEST(ScreenReader, TheBattleTellsPlacesSlotsAndTheIconPickedUp) {
    Game game;
    ASSERT_NO_FATAL_FAILURE(open(game, ScreenId::Battle, {"普通攻撃"}));
    const auto nameOfWidget = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(game.screen->findChild<QWidget*>(QString::fromUtf8(name)))
            ->text(QAccessible::Name);
    };
    // The battle's formation: a flying frog on either side of a flying fish.
    const char* const targets[] = {"ボタン1", "ボタン2", "ボタン3"};
    const QStringList names{QStringLiteral("左の空飛ぶ蛙"), QStringLiteral("中央の空飛ぶ魚"),
                            QStringLiteral("右の空飛ぶ蛙")};
    for (int k = 0; k < 3; ++k) {
        auto* b = game.screen->findChild<QAbstractButton*>(QString::fromUtf8(targets[k]));
        ASSERT_TRUE(b && b->isVisibleTo(game.screen)) << targets[k];
        EXPECT_EQ(nameOfWidget(targets[k]), names[k]);
    }
    click(game.screen, "ボタンキャンセル");
    EXPECT_EQ(nameOfWidget("Image2"), QStringLiteral("スロット2：空き"));
    auto* fire = game.screen->findChild<Picture*>(QStringLiteral("火"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(fire);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    click(game.screen, "火");
    EXPECT_TRUE(a->state().checked);
    click(game.screen, "Image2");
    EXPECT_EQ(nameOfWidget("Image2"), QStringLiteral("スロット2：火"));
    click(game.screen, "火");
    EXPECT_FALSE(a->state().checked);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, KeyboardAccess, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// The press action of assistive tools is the click, and only while enabled.
TEST(PictureControl, EnterSpaceAndThePressActionClickOnlyWhileEnabled) {
    ASSERT_TRUE(testApp());
    QWidget window;
    auto* p = new Picture(&window);
    p->setButton(true);
    int clicks = 0;
    QObject::connect(p, &Picture::clicked, [&] { ++clicks; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    p->setFocus(Qt::TabFocusReason);
    const struct {
        int key;
        bool repeat;
        bool enabled;
        int clicks;
    } table[] = {
        {Qt::Key_Return, false, true, 1}, {Qt::Key_Enter, false, true, 1}, {Qt::Key_Space, false, true, 1},
        {Qt::Key_Space, true, true, 0},   {Qt::Key_A, false, true, 0},     {Qt::Key_Return, false, false, 0},
    };
    for (const auto& row : table) {
        clicks = 0;
        p->setEnabled(row.enabled);
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier, QString(), row.repeat);
        QApplication::sendEvent(p, &press);
        EXPECT_EQ(clicks, row.clicks) << row.key << " repeat " << row.repeat << " enabled " << row.enabled;
    }
    p->setEnabled(true);
    clicks = 0;
    QAccessible::queryAccessibleInterface(p)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    p->setEnabled(false);
    QAccessible::queryAccessibleInterface(p)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

// The focus frame shows while the keyboard is in use and never for the mouse.
TEST(PictureControl, FocusFrameShowsForTheKeyboardOnly) {
    ASSERT_TRUE(testApp());
    QWidget window;
    window.resize(120, 80);
    auto* p = new Picture(&window);
    p->setButton(true);
    p->setGeometry(10, 10, 48, 48);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    p->setFocus(Qt::TabFocusReason);
    const auto mousePress = [&] {
        QMouseEvent mouse(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &mouse);
    };
    mousePress();
    ASSERT_TRUE(p->hasFocus());
    EXPECT_FALSE(p->showsFocusFrame());
    const QImage mouseLook = p->grab().toImage();

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(p, &key);
    EXPECT_TRUE(p->showsFocusFrame());
    EXPECT_NE(p->grab().toImage(), mouseLook);

    mousePress();
    EXPECT_TRUE(p->hasFocus());
    EXPECT_FALSE(p->showsFocusFrame());
    EXPECT_EQ(p->grab().toImage(), mouseLook);
}

}  // namespace
