// Windows open where the last one was, remember that place across runs in
// the settings they are given, and always lie wholly on a screen.
#include "TestApp.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "shell/WindowPlaces.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

namespace {

struct Plain : Screen {
    Plain(Navigator& nav, ScreenId id) : Screen(nav, id) { resize(300, 200); }
};

Screen* plainScreens(ScreenId id, Navigator& nav) { return new Plain(nav, id); }

// Deletes the windows the navigator let go of.
void flushWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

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
    QSettings settings(dir.filePath(QStringLiteral("places.ini")), QSettings::IniFormat);
    const QRect area = screenArea();
    const QPoint chosen = area.center() + QPoint(-60, 40);
    {
        Navigator nav(dir.path().toStdString(), plainScreens);
        nav.rememberWindowPlaces(&settings);
        nav.open(ScreenId::Title);
        Screen* title = nav.front();
        ASSERT_TRUE(title);
        QRect r(QPoint(0, 0), title->frameGeometry().size());
        r.moveCenter(chosen);
        title->move(r.topLeft());  // the player drags the window
        ASSERT_EQ(title->frameGeometry().center(), chosen);
        nav.discard(title);
        nav.open(ScreenId::Town);
        EXPECT_EQ(nav.front()->frameGeometry().center(), chosen);
        nav.end();
    }
    EXPECT_EQ(settings.value(QStringLiteral("window/centre")).toPoint(), chosen);
    {
        Navigator nav(dir.path().toStdString(), plainScreens);
        nav.rememberWindowPlaces(&settings);
        nav.open(ScreenId::Title);
        EXPECT_EQ(nav.front()->frameGeometry().center(), chosen) << "the next run opens where the last ended";
    }
    // A place that is no longer on any screen (a screen was taken away).
    settings.setValue(QStringLiteral("window/centre"), area.bottomRight() + QPoint(3000, 3000));
    {
        Navigator nav(dir.path().toStdString(), plainScreens);
        nav.rememberWindowPlaces(&settings);
        nav.open(ScreenId::Title);
        EXPECT_TRUE(area.contains(nav.front()->frameGeometry())) << "the window lies wholly on the screen";
    }
    flushWindows();
}

TEST(WindowPlaces, WithoutSettingsNothingIsStored) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    Navigator nav(dir.path().toStdString(), plainScreens);
    nav.open(ScreenId::Title);
    Screen* title = nav.front();
    title->move(screenArea().topLeft() + QPoint(20, 30));
    const QPoint centre = title->frameGeometry().center();
    nav.discard(title);
    nav.open(ScreenId::Credits);
    EXPECT_EQ(nav.front()->frameGeometry().center(), centre) << "within a run the place is still kept";
    nav.end();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    flushWindows();
}
