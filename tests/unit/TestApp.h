#pragma once
// One application for every unit test that needs Qt in the process, made by
// whichever test asks first: the game's own application object (its faces,
// icon and event hook) on the offscreen platform, so tests give the same
// results alone and together.
#include "app/Application.h"

inline GameApplication* testApp() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new GameApplication(argc, argv);  // lives to the end of the process: windows may outlive a test
        // The font list's thread is done before any test runs: a test shorter
        // than it must not end the process under it.
        app->waitForFontList();
    }
    return static_cast<GameApplication*>(QCoreApplication::instance());
}
