// The size the game is drawn at: the largest that lets the battle and its
// frame fit the desktop's free area, at most the desktop's scale or the
// size the player chose.
#include "TestApp.h"
#include "app/DisplaySize.h"
#include "app/ScreenFactory.h"
#include "app/SizeKeys.h"
#include "platform/Dialogs.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// A wanted size of 0 means the automatic fit, which gives 1.0 on a 1366×768 desktop that has room.
// A chosen size is capped by what fits: 2.0 on 1920×1080 gives 1.56. An empty area falls back to
// the wanted size, or 1.0. The expected values are compared with EXPECT_DOUBLE_EQ, so fitted must
// land on these exact two-decimal values.
TEST(DisplaySize, TheLargestScreenFitsTheDesktopsFreeArea) {
    const struct {
        const char* desktop;
        QRect area;  // in the desktop's pixels, as Qt measures it at the desktop's scale
        double wanted;
        double size;
    } cases[] = {
        {"1366x768 at 100 %", {0, 0, 1366, 768}, 0, 1.0},
        {"1366x768 at 125 %", {0, 0, 1093, 614}, 0, 0.85},
        {"1366x768 with a panel", {0, 32, 1366, 736}, 0, 1.0},
        {"1280x800 at 200 %", {0, 0, 640, 400}, 0, 0.53},
        {"1600x1200 at 200 %", {0, 0, 800, 600}, 0, 0.81},
        {"1920x1080, 150 % chosen", {0, 0, 1920, 1080}, 1.5, 1.5},
        {"1920x1080, 200 % chosen", {0, 0, 1920, 1080}, 2.0, 1.56},
        {"1920x1080, 75 % chosen", {0, 0, 1920, 1080}, 0.75, 0.75},
        {"1024x600", {0, 0, 1024, 600}, 0, 0.83},
        {"1280x720 with a 48 px panel", {0, 0, 1280, 672}, 0, 0.94},
        {"1366x768, 200 % remembered", {0, 0, 1366, 768}, 2.0, 1.09},
        {"a tiny desktop: smaller than readable, but whole", {0, 0, 320, 240}, 0, 0.29},
        {"no room at all", {0, 0, 100, 50}, 0, display::Tiniest},
        {"no screen measured", {}, 0, 1.0},
        {"no screen measured, 150 % chosen", {}, 1.5, 1.5},
    };
    for (const auto& c : cases) {
        const double size = display::fitted(c.area, c.wanted);
        EXPECT_DOUBLE_EQ(size, c.size) << c.desktop;
        // The Tiniest floor may not fit at all, and an empty area has nothing to fit, so only the
        // other results are checked against the area.
        if (size > display::Tiniest && !c.area.isEmpty()) {
            // The size the window needs is every screen's room scaled by the result, plus the
            // frame's fixed room.
            const QSize drawn = (display::EveryScreen * size + display::FrameRoom);
            EXPECT_TRUE(c.area.width() >= drawn.width() && c.area.height() >= drawn.height()) << c.desktop;
        }
    }
}

TEST(DisplaySize, OnlyADesktopTooSmallForReadableTextIsCramped) {
    const struct {
        QRect area;
        double wanted;
        bool cramped;
    } cases[] = {
        {{0, 0, 1024, 600}, 0, false},   {{0, 0, 800, 480}, 0, true},   {{0, 0, 800, 480}, 0.5, false},
        {{0, 0, 800, 480}, 0.6, false},  {{0, 0, 640, 400}, 0.6, true}, {{0, 0, 320, 240}, 0, true},
        {{0, 0, 1366, 768}, 4.0, false},
    };
    // A desktop is cramped only when the chosen or automatic size falls below readable. 800×480 is
    // cramped on its own, but not when 0.5 or 0.6 is chosen.
    for (const auto& c : cases)
        EXPECT_EQ(display::cramped(c.area, c.wanted), c.cramped)
            << c.area.width() << "x" << c.area.height() << " wanting " << c.wanted;
}

TEST(DisplaySize, TheRoomIsTheLargestScreensOwn) {
    ASSERT_TRUE(testApp());
    Navigator nav("/nonexistent", createScreen);
    QSize room;
    // Each screen is built, measured and destroyed in turn. The room is the smallest size that
    // holds them all.
    for (ScreenId id : AllScreens) room = room.expandedTo(std::unique_ptr<Screen>(createScreen(id, nav))->size());
    // EveryScreen must equal that room exactly, so a screen grown beyond it, or a room left larger
    // than any screen, fails here.
    EXPECT_EQ(room, display::EveryScreen);
}

TEST(DisplaySize, TheChosenSizeIsRememberedAndAutoForgetsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Settings settings(dir.filePath(QStringLiteral("settings.ini")));
    EXPECT_EQ(display::chosen(settings), 0.0);
    display::remember(settings, 1.25);
    EXPECT_EQ(display::chosen(settings), 1.25);
    // Remembering 0 goes back to automatic, and chosen reads 0 again.
    display::remember(settings, 0);
    EXPECT_EQ(display::chosen(settings), 0.0);
    settings.setValue(QStringLiteral("display/size"), QStringLiteral("huge"));
    EXPECT_EQ(display::chosen(settings), 0.0) << "a size the game cannot use is the automatic fit";
}

TEST(DisplaySize, CtrlPlusAndMinusStepThroughTheSizesThatFit) {
    const struct {
        double current;
        int direction;
        double largest;
        double next;
    } cases[] = {
        {1.0, +1, 2.0, 1.25},   {1.0, -1, 2.0, 0.75}, {2.0, +1, 3.0, 2.0},   {0.75, -1, 2.0, 0.75},
        {0.85, +1, 0.85, 0.85}, {0.85, +1, 1.6, 1.0}, {0.85, -1, 1.6, 0.75}, {1.56, -1, 1.56, 1.5},
    };
    // Sizes move along fixed steps: 1.0 goes up to 1.25 and down to 0.75. A size between steps
    // moves to the next step in that direction: 0.85 goes up to 1.0, and 1.56 goes down to 1.5. It
    // stays put at the ends, at 0.75 going down, at 2.0 going up even when 3.0 would fit, and
    // wherever the next step exceeds the largest that fits.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SizeKeys::step(c.current, c.direction, c.largest), c.next)
            << c.current << (c.direction > 0 ? " larger" : " smaller") << " up to " << c.largest;
}

TEST(DisplaySize, OnlyTheTitleTakesTheSizeKeys) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        Navigator nav(dir.path().toStdString(), createScreen);
        nav.open(ScreenId::Credits);
        // As the cases below fill it, the first three fields are the current size, whether it is
        // automatic, and the largest that fits.
        SizeKeys keys(nav, {1.0, true, 2.0, 1.0, true});
        qApp->installEventFilter(&keys);
        QTest::keyClick(nav.front(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_FALSE(keys.chosen()) << "the credits took a size key";
        EXPECT_FALSE(nav.ended());
    }
    const struct {
        Qt::Key key;
        bool automatic;
        std::optional<double> chosen;
    } cases[] = {
        {Qt::Key_Plus, true, 1.25},
        {Qt::Key_Minus, true, 0.75},
        {Qt::Key_0, false, 0.0},
        {Qt::Key_0, true, {}},
    };
    for (const auto& c : cases) {
        Navigator nav(dir.path().toStdString(), createScreen);
        nav.open(ScreenId::Title);
        SizeKeys keys(nav, {1.0, c.automatic, 2.0, 1.0, true});
        qApp->installEventFilter(&keys);
        QTest::keyClick(nav.front(), c.key, Qt::ControlModifier);
        EXPECT_EQ(keys.chosen(), c.chosen) << int(c.key);
        // A choice ends the navigator, because the game restarts to take the new size.
        EXPECT_EQ(nav.ended(), c.chosen.has_value()) << "the game starts again at a new size";
    }
}

namespace {
// The boxes' texts, answered at once.
class Told final : public Dialogs {
public:
    QStringList texts;
    void ok(QWidget*, const QString& text) override { texts << text; }
    bool yesNo(QWidget*, const QString&) override { return false; }
    int choice(QWidget*, const QString&, const QStringList&, int cancel) override { return cancel; }
    std::optional<QString> openFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};
}  // namespace

TEST(DisplaySize, ASizeKeyAtEitherEndSaysSoAndStays) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Told told;
    // The dialogs are installed globally, and removed again at the end so later tests get the
    // default back.
    Dialogs::install(&told);
    const struct {
        Qt::Key key;
        double current;
        double largest;
    } cases[] = {{Qt::Key_Plus, 1.25, 1.3}, {Qt::Key_Equal, 2.0, 2.0}, {Qt::Key_Minus, 0.75, 2.0}};
    for (const auto& c : cases) {
        told.texts.clear();
        Navigator nav(dir.path().toStdString(), createScreen);
        nav.open(ScreenId::Title);
        SizeKeys keys(nav, {c.current, false, c.largest, c.current, true});
        qApp->installEventFilter(&keys);
        QTest::keyClick(nav.front(), c.key, Qt::ControlModifier);
        EXPECT_FALSE(keys.chosen()) << c.current;
        EXPECT_FALSE(nav.ended()) << c.current;
        // Exactly one box explains the refusal.
        EXPECT_EQ(told.texts.size(), 1) << c.current << ": the player is told why nothing changed";
    }
    Dialogs::install(nullptr);
}

TEST(DisplaySize, F11AndAltEnterToggleFullScreenOnEveryScreen) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        ScreenId screen;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool automatic;
        // Both the Return and the Enter key are tried with Alt.
        bool restarts;  // on the title, full screen's larger automatic fit takes effect at once
    } cases[] = {
        {ScreenId::Credits, Qt::Key_F11, Qt::NoModifier, true, false},
        {ScreenId::Credits, Qt::Key_Return, Qt::AltModifier, true, false},
        {ScreenId::Title, Qt::Key_F11, Qt::NoModifier, false, false},
        {ScreenId::Title, Qt::Key_Enter, Qt::AltModifier, true, true},
    };
    for (const auto& c : cases) {
        Navigator nav(dir.path().toStdString(), createScreen);
        nav.open(c.screen);
        SizeKeys keys(nav, {1.0, c.automatic, 1.5, 1.0, true});
        qApp->installEventFilter(&keys);
        QTest::keyClick(nav.front(), c.key, c.modifiers);
        EXPECT_TRUE(nav.window()->isFullScreen()) << int(c.key);
        EXPECT_EQ(keys.restarts(), c.restarts) << int(c.key);
        EXPECT_EQ(nav.ended(), c.restarts) << int(c.key);
        // A restart ends the navigator, so there is no second press to test.
        if (c.restarts) continue;
        // A second press of the same key leaves full screen on the same screen.
        QTest::keyClick(nav.front(), c.key, c.modifiers);
        EXPECT_FALSE(nav.window()->isFullScreen()) << int(c.key) << " again";
        EXPECT_EQ(nav.front()->id(), c.screen) << "the screen stays as it was";
    }
}
