#pragma once
// One application for every unit test that needs Qt in the process, made by
// whichever test asks first: widgets, the offscreen platform and the
// game's fonts, so tests give the same results alone and together.
#include "platform/Fonts.h"

#include <QApplication>

inline QApplication* testApp() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);  // lives to the end of the process: windows may outlive a test
        fonts::install();
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}
