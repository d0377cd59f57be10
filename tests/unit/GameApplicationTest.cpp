/*
 * Checks that the game's icon renders with visible pixels and that each listed screen, built by
 * the same factory the Navigator uses, carries that icon as its window icon.
 */
#include "TestApp.h"
#include "app/Application.h"

#include "app/ScreenFactory.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(GameApplication, EveryWindowCarriesTheGamesIcon) {
    ASSERT_TRUE(testApp());
    const QImage icon = gameIcon().pixmap(64, 64).toImage();
    ASSERT_FALSE(icon.isNull()) << "the icon's SVG did not render";
    // Samples the centre pixel of the 64 by 64 render, so a fully transparent image fails.
    EXPECT_GT(qAlpha(icon.pixel(32, 32)), 0) << "the icon is blank in the middle";
    Navigator nav("/nonexistent", createScreen);
    for (ScreenId id : {ScreenId::Title, ScreenId::Opening, ScreenId::Credits, ScreenId::Version, ScreenId::Town}) {
        Screen* screen = createScreen(id, nav);
        EXPECT_EQ(screen->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey())
            << screenName(id).toStdString();
        delete screen;
    }
}
