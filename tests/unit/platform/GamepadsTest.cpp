// The pad layer on SDL's real game-controller layer, driven through SDL's
// virtual pads: which key each button gives, the device in hand, a box
// answered by pad, and pads pulled out while they hold a button.
#include "TestApp.h"
#include "platform/Dialogs.h"
#include "platform/Gamepads.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A widget that writes down every key it gets.
class KeyLog : public QWidget {
public:
    struct Entry {
        bool press;
        int key;
        bool shift;
        bool repeat;
        bool fromPad;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

protected:
    void keyPressEvent(QKeyEvent* e) override { log(e, true); }
    void keyReleaseEvent(QKeyEvent* e) override { log(e, false); }

private:
    void log(QKeyEvent* e, bool press) {
        entries.push_back({press, e->key(), bool(e->modifiers() & Qt::ShiftModifier), e->isAutoRepeat(),
                           e->device() == pads::keyDevice()});
    }
};

struct PadFixture : ::testing::Test {
    void SetUp() override {
        pads.setTarget([this](QWidget*) { return &log; });
        if (!pads.startNow()) GTEST_SKIP() << "SDL cannot start here: " << pads.error().toStdString();
        pad = pads.connectVirtual();
        ASSERT_EQ(pad, 1) << pads.error().toStdString();
        ASSERT_EQ(pads.padCount(), 1);
        log.entries.clear();
    }
    void press(const char* button) {
        pads.setVirtualButton(pad, QString::fromLatin1(button), true);
        pads.setVirtualButton(pad, QString::fromLatin1(button), false);
    }
    GameApplication* app = testApp();  // before the widgets
    KeyLog log;
    Gamepads pads;
    int pad = 0;
};

}  // namespace

TEST_F(PadFixture, EachButtonGivesItsKeyFromThePad) {
    struct Case {
        const char* button;
        int key;
        bool shift;
    };
    for (const Case& c :
         {Case{"a", Qt::Key_Return, false}, Case{"b", Qt::Key_Escape, false}, Case{"dpup", Qt::Key_Up, false},
          Case{"dpdown", Qt::Key_Down, false}, Case{"dpleft", Qt::Key_Left, false},
          Case{"dpright", Qt::Key_Right, false}, Case{"rightshoulder", Qt::Key_Tab, false},
          Case{"leftshoulder", Qt::Key_Backtab, true}, Case{"start", Qt::Key_F1, false}}) {
        log.entries.clear();
        press(c.button);
        const std::vector<KeyLog::Entry> expected = {{true, c.key, c.shift, false, true},
                                                     {false, c.key, c.shift, false, true}};
        EXPECT_EQ(log.entries, expected) << c.button;
    }
    // Buttons without a key give nothing: x, y, the sticks' clicks, back alone.
    log.entries.clear();
    for (const char* button : {"x", "y", "leftstick", "rightstick", "back", "guide"}) press(button);
    EXPECT_TRUE(log.entries.empty());
    // Back held turns Start into full screen.
    pads.setVirtualButton(pad, QStringLiteral("back"), true);
    press("start");
    pads.setVirtualButton(pad, QStringLiteral("back"), false);
    const std::vector<KeyLog::Entry> fullScreen = {{true, Qt::Key_F11, false, false, true},
                                                   {false, Qt::Key_F11, false, false, true}};
    EXPECT_EQ(log.entries, fullScreen);
}

TEST_F(PadFixture, TheDeviceInHandFollowsTheLastKey) {
    press("a");
    EXPECT_TRUE(pads::inHand());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&log, &key);
    EXPECT_FALSE(pads::inHand());
    // Moving the stick puts the pad in hand again.
    pads.setVirtualAxis(pad, QStringLiteral("leftx"), 32767);
    pads.setVirtualAxis(pad, QStringLiteral("leftx"), 0);
    EXPECT_TRUE(pads::inHand());
}

// A pad's key shows the focus frame as the keyboard's does.
TEST_F(PadFixture, APadShowsTheFocusFrame) {
    QWidget window;
    window.resize(120, 80);
    auto* p = new Picture(&window);
    p->setButton(true);
    p->setGeometry(10, 10, 48, 48);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    p->setFocus(Qt::TabFocusReason);
    QMouseEvent mouse(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&window, &mouse);
    ASSERT_FALSE(p->showsFocusFrame());
    pads.setTarget([](QWidget* focused) { return focused; });
    int clicks = 0;
    QObject::connect(p, &Picture::clicked, [&] { ++clicks; });
    press("a");
    EXPECT_TRUE(p->showsFocusFrame());
    EXPECT_EQ(clicks, 1);
}

// A pad pulled out lets go of what it held: the key is released, a held
// direction repeats no more; one plugged in again plays.
TEST_F(PadFixture, PulledOutItLetsGo) {
    pads.setVirtualButton(pad, QStringLiteral("dpleft"), true);
    pads.setVirtualAxis(pad, QStringLiteral("lefty"), -32768);
    ASSERT_TRUE(pads.disconnectVirtual(pad));
    EXPECT_EQ(pads.padCount(), 0);
    const auto released = [&](int key) {
        return std::count(log.entries.begin(), log.entries.end(), KeyLog::Entry{false, key, false, false, true});
    };
    EXPECT_EQ(released(Qt::Key_Left), 1);
    EXPECT_EQ(released(Qt::Key_Up), 1);
    const std::size_t after = log.entries.size();
    QTest::qWait(pads::RepeatDelayMs + 3 * pads::RepeatIntervalMs);
    EXPECT_EQ(log.entries.size(), after) << "a key came from a pad that is gone";

    const int again = pads.connectVirtual();
    ASSERT_EQ(again, 2);
    log.entries.clear();
    pads.setVirtualButton(again, QStringLiteral("a"), true);
    pads.setVirtualButton(again, QStringLiteral("a"), false);
    EXPECT_EQ(log.entries.size(), 2u);
}

// A held direction repeats as a held key does; a held A presses once.
TEST_F(PadFixture, AHeldDirectionRepeats) {
    pads.setVirtualButton(pad, QStringLiteral("a"), true);
    pads.setVirtualButton(pad, QStringLiteral("dpdown"), true);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::count_if(log.entries.begin(), log.entries.end(), [](const KeyLog::Entry& e) { return e.repeat; }) >= 2,
        5000);
    pads.setVirtualButton(pad, QStringLiteral("dpdown"), false);
    pads.setVirtualButton(pad, QStringLiteral("a"), false);
    for (const KeyLog::Entry& e : log.entries) {
        if (e.repeat) {
            EXPECT_EQ(e.key, Qt::Key_Down);
        }
    }
    EXPECT_EQ(log.entries.back(), (KeyLog::Entry{false, Qt::Key_Return, false, false, true}));
}

namespace {

// Runs `act` once a box is open and holds the keyboard focus; a box that
// is still open a few seconds later is closed, and the test fails.
void whenBoxOpen(const std::function<void()>& act) {
    auto* poll = new QTimer;
    auto* waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool ready = box && QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget());
        if (!ready && ++*waited < 500) return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (ready) act();
        if (QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the box is still open";
            QApplication::activeModalWidget()->close();
        }
    });
    poll->start(10);
}

}  // namespace

// The pads answer a real box: B is Esc (no), A the focused button (yes),
// and a pad pulled out while the box is open leaves it to the other pad.
TEST(Pads, AnswerARealBox) {
    testApp();
    Gamepads pads;
    if (!pads.startNow()) GTEST_SKIP() << "SDL cannot start here: " << pads.error().toStdString();
    const int first = pads.connectVirtual();
    const int second = pads.connectVirtual();
    ASSERT_EQ(pads.padCount(), 2);
    const auto press = [&pads](int pad, const char* button) {
        pads.setVirtualButton(pad, QString::fromLatin1(button), true);
        pads.setVirtualButton(pad, QString::fromLatin1(button), false);
    };
    whenBoxOpen([&] { press(first, "b"); });
    EXPECT_FALSE(Dialogs::current().yesNo(nullptr, QStringLiteral("階段を上りますか？")));
    whenBoxOpen([&] { press(first, "a"); });
    EXPECT_TRUE(Dialogs::current().yesNo(nullptr, QStringLiteral("階段を上りますか？")));
    // The first pad holds the D-pad and is pulled out; the second answers.
    whenBoxOpen([&] {
        pads.setVirtualButton(first, QStringLiteral("dpright"), true);
        pads.disconnectVirtual(first);
        press(second, "b");
    });
    EXPECT_FALSE(Dialogs::current().yesNo(nullptr, QStringLiteral("階段を上りますか？")));
    EXPECT_EQ(pads.padCount(), 1);
}
