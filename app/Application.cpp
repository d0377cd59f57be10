#include "app/Application.h"

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/SmallScale.h"

namespace {
// The picture that serves as the game's icon; the install puts the same file
// into the desktop's icon theme.
const QString IconPicture = QStringLiteral("バージョンアイコン");
}  // namespace

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("KORVALIS"));
    setDesktopFileName(QStringLiteral("korvalis"));
    smallScale::drawWindowsWhole(*this);
    fonts::install();
    fontList_ = fonts::readListAside();
    setWindowIcon(gameIcon());
    // Qt's own texts follow the game's language (language::install).
}

void GameApplication::waitForFontList() {
    if (fontList_.joinable()) fontList_.join();
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    if (!watcher_) return QApplication::notify(receiver, event);
    return watcher_->around(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

QIcon gameIcon() { return pictures::icon(IconPicture); }
