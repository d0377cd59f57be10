#pragma once
// One application for every unit test that needs Qt in the process, made by
// whichever test asks first: the game's own application object (its faces,
// icon and event hook) on the offscreen platform, so tests give the same
// results alone and together.
#include "app/Application.h"

#include <cstdlib>

inline GameApplication* testApp() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new GameApplication(argc, argv);  // lives to the end of the process: windows may outlive a test
        // A test shorter than the reading of the font list must not end the
        // process under it.
        std::atexit([] { static_cast<GameApplication*>(QCoreApplication::instance())->waitForFontList(); });
    }
    return static_cast<GameApplication*>(QCoreApplication::instance());
}
