#pragma once
// The game's application object for the tests that need widgets, made once
// per test program (ctest runs each test in a program of its own).
#include "shell/Application.h"

inline GameApplication* gameApp() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        new GameApplication(argc, argv);  // lives to the end; Qt's own statics go first
    }
    return dynamic_cast<GameApplication*>(QCoreApplication::instance());
}
