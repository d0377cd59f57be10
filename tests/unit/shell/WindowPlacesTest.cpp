// The game shows every screen in one window: it takes each screen's size
// around its centre, opens where the last session left it, remembers that
// place in the settings it is given, and always lies wholly on a screen.
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "shell/Settings.h"
#include "shell/WindowPlaces.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// Screens of different sizes (the version screen is a box).
struct Plain : Screen {
    Plain(Navigator& nav, ScreenId id) : Screen(nav, id) {
        const int n = int(id);
        setFixedSize(300 + 40 * n, 200 + 25 * (n % 5));
        setWindowTitle(screenName(id));
    }
};

Screen* plainScreens(ScreenId id, Navigator& nav) { return new Plain(nav, id); }

// Deletes the windows the navigator let go of.
void flushWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

std::vector<QWidget*> visibleWindows() {
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out.push_back(w);
    return out;
}

}  // namespace

TEST(WindowPlaces, CentresAndKeepsWindowsWhollyOnAScreen) {
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Case {
        QPoint centre;
        QRect frame;
    } const cases[] = {
        {{960, 540}, {661, 291, 600, 500}},     // centred
        {{100, 100}, {0, 0, 600, 500}},         // held at the top left corner
        {{1900, 1070}, {1320, 580, 600, 500}},  // bottom right of the first screen
        {{2500, 500}, {2201, 251, 600, 500}},   // on the second screen
        {{3150, 1000}, {2600, 524, 600, 500}},  // its bottom right
        {{2500, 2000}, {2201, 524, 600, 500}},  // below every screen: the nearest
        {{-400, 300}, {0, 51, 600, 500}},       // left of every screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnScreens(QSize(600, 500), c.centre, twoScreens), c.frame)
            << c.centre.x() << "," << c.centre.y();
    // Too big for the screen: the top left corner stays on it.
    EXPECT_EQ(placeOnScreens(QSize(2000, 1200), QPoint(900, 500), twoScreens).topLeft(), QPoint(0, 0));
    // A centre placed and read back does not drift.
    const QRect placed = placeOnScreens(QSize(640, 488), QPoint(700, 400), twoScreens);
    EXPECT_EQ(placed.center(), QPoint(700, 400));
}

TEST(WindowPlaces, TheNextWindowOpensWhereTheLastOneWasAndTheGameRemembers) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Settings settings(dir.filePath(QStringLiteral("places.ini")));
    const QRect area = screenArea();
    const QPoint chosen = area.center() + QPoint(-60, 40);
    {
        Navigator nav(dir.path().toStdString(), plainScreens);
        nav.rememberWindowPlaces(&settings);
        nav.open(ScreenId::Title);
        QWidget* window = nav.window();
        ASSERT_TRUE(window);
        QRect r(QPoint(0, 0), window->frameGeometry().size());
        r.moveCenter(chosen);
        window->move(r.topLeft());  // the player drags the window
        ASSERT_EQ(window->frameGeometry().center(), chosen);
        nav.discard(nav.front());
        nav.open(ScreenId::Town);
        EXPECT_EQ(nav.window()->frameGeometry().center(), chosen);
        nav.end();
    }
    EXPECT_EQ(settings.value(QStringLiteral("window/centre")).toPoint(), chosen);
    {
        Navigator nav(dir.path().toStdString(), plainScreens);
        nav.rememberWindowPlaces(&settings);
        nav.open(ScreenId::Title);
        EXPECT_EQ(nav.window()->frameGeometry().center(), chosen) << "the next run opens where the last ended";
    }
    // A place that is no longer on any screen (a screen was taken away).
    settings.setValue(QStringLiteral("window/centre"), area.bottomRight() + QPoint(3000, 3000));
    {
        Navigator nav(dir.path().toStdString(), plainScreens);
        nav.rememberWindowPlaces(&settings);
        nav.open(ScreenId::Title);
        EXPECT_TRUE(area.contains(nav.window()->frameGeometry())) << "the window lies wholly on the screen";
    }
    flushWindows();
}

// A bigger screen near the desktop's edge is pulled onto it; the next
// smaller one goes back to where the player put the window, not to the
// pulled place, however often that happens, and that place is what the
// game remembers. Once the player moves the window, the new place counts.
TEST(WindowPlaces, APullOntoTheDesktopDoesNotMoveThePlayersPlace) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Settings settings(dir.filePath(QStringLiteral("places.ini")));
    const QRect area = screenArea();
    Navigator nav(dir.path().toStdString(), plainScreens);
    nav.rememberWindowPlaces(&settings);
    nav.open(ScreenId::Title);  // 300 x 200; Skills is 580 x 250
    QWidget* window = nav.window();
    ASSERT_TRUE(window);
    const auto moveTo = [&](QPoint centre) {
        QRect r(QPoint(0, 0), window->frameGeometry().size());
        r.moveCenter(centre);
        window->move(r.topLeft());
        ASSERT_EQ(window->frameGeometry().center(), centre);
    };
    const auto handOver = [&](ScreenId next) {
        nav.discard(nav.front());
        flushWindows();
        nav.open(next);
    };
    const QPoint corner = area.topLeft() + QPoint(160, 110);  // the title fits, the skills sheet does not
    moveTo(corner);
    for (int round = 0; round < 3; ++round) {
        handOver(ScreenId::Skills);
        EXPECT_TRUE(area.contains(window->frameGeometry())) << "round " << round;
        EXPECT_NE(window->frameGeometry().center(), corner) << "round " << round << ": pulled onto the desktop";
        handOver(ScreenId::Title);
        EXPECT_EQ(window->frameGeometry().center(), corner) << "round " << round;
    }
    handOver(ScreenId::Skills);
    nav.end();
    EXPECT_EQ(settings.value(QStringLiteral("window/centre")).toPoint(), corner) << "the player's place is kept";

    Navigator again(dir.path().toStdString(), plainScreens);
    again.rememberWindowPlaces(&settings);
    again.open(ScreenId::Skills);
    window = again.window();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    again.discard(again.front());
    flushWindows();
    again.open(ScreenId::Title);
    EXPECT_EQ(window->frameGeometry().center(), corner) << "the next run returns there too";

    // The player drags the pulled window: that is the place from now on.
    again.discard(again.front());
    flushWindows();
    again.open(ScreenId::Skills);
    const QPoint dragged = area.center() + QPoint(13, -9);
    moveTo(dragged);
    again.discard(again.front());
    flushWindows();
    again.open(ScreenId::Title);
    EXPECT_EQ(window->frameGeometry().center(), dragged);
    again.end();
    flushWindows();
}

TEST(WindowPlaces, WithoutSettingsNothingIsStored) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    Navigator nav(dir.path().toStdString(), plainScreens);
    nav.open(ScreenId::Title);
    nav.discard(nav.front());
    nav.open(ScreenId::Credits);
    nav.end();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    flushWindows();
}

TEST(GameWindow, OneWindowServesEveryScreenAroundOneCentre) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    Navigator nav(dir.path().toStdString(), plainScreens);
    nav.open(ScreenId::Title);
    QWidget* window = nav.window();
    ASSERT_TRUE(window && window->isVisible());
    const QPoint centre = screenArea().center() + QPoint(-37, 21);
    QRect r(QPoint(0, 0), window->frameGeometry().size());
    r.moveCenter(centre);
    window->move(r.topLeft());
    ASSERT_EQ(window->frameGeometry().center(), centre);
    // Hand-overs back and forth between screens of different sizes.
    const ScreenId walk[] = {ScreenId::Town,   ScreenId::Status,   ScreenId::Items,  ScreenId::Status,
                             ScreenId::Skills, ScreenId::Status,   ScreenId::Town,   ScreenId::Fortress,
                             ScreenId::Battle, ScreenId::Fortress, ScreenId::Ending, ScreenId::Title};
    for (ScreenId next : walk) {
        nav.discard(nav.front());
        flushWindows();
        nav.open(next);
        Screen* shown = nav.front();
        ASSERT_TRUE(shown);
        const std::string name = screenName(next).toStdString();
        EXPECT_EQ(shown->window(), window) << name << " opens inside the game's window";
        EXPECT_EQ(visibleWindows(), std::vector<QWidget*>{window}) << name;
        EXPECT_EQ(window->size(), shown->size()) << name;
        EXPECT_EQ(window->minimumSize(), shown->size()) << name << ": the window holds the screen's size at least";
        EXPECT_EQ(window->windowTitle(), screenName(next)) << name << ": the window carries the screen's caption";
        EXPECT_EQ(window->frameGeometry().center(), centre) << name << ": the window stays where it was";
    }
    nav.end();
    flushWindows();
}

TEST(GameWindow, TheVersionBoxOpensOverTheWindowAndItsFrameCloseLeavesTheGame) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    Navigator nav(dir.path().toStdString(), plainScreens);
    nav.open(ScreenId::Title);
    Screen* title = nav.front();
    QWidget* window = nav.window();
    for (int round = 0; round < 2; ++round) {  // opened afresh, then shown again after hiding
        nav.open(ScreenId::Version);
        Screen* box = nav.front();
        ASSERT_TRUE(box && box->id() == ScreenId::Version);
        EXPECT_TRUE(box->isWindow()) << "a box is a window of its own";
        EXPECT_EQ(box->parentWidget(), window) << "it belongs to the game's window";
        EXPECT_LE((box->frameGeometry().center() - window->frameGeometry().center()).manhattanLength(), 1)
            << "it opens centred over the game's window";
        EXPECT_EQ(nav.visibleScreens(), (std::vector<Screen*>{box, title})) << "the title stays behind it";
        EXPECT_EQ(window->windowTitle(), screenName(ScreenId::Title));
        if (round == 0) {
            nav.hide(box);
            EXPECT_EQ(nav.front(), title);
        }
    }
    // The game window's frame close is the close of the screen it shows.
    window->close();
    EXPECT_TRUE(nav.ended());
    flushWindows();
}

TEST(GameWindow, AScreenInsideTheWindowDrawsItsOwnBackground) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    Navigator nav(dir.path().toStdString(), createScreen);
    for (ScreenId id : {ScreenId::Title, ScreenId::Credits}) {
        nav.open(id);
        ASSERT_TRUE(nav.front() && nav.front()->id() == id);
        // A corner that no widget of either design covers shows the
        // design's background colour, not the window's.
        const QImage shown = nav.window()->grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(3, shown.height() - 4)), QColor(0x0b, 0x1f, 0x33)) << screenName(id).toStdString();
        nav.discard(nav.front());
        flushWindows();
    }
}
