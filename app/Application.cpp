#include "app/Application.h"

#include "platform/Fonts.h"
#include "platform/Pictures.h"

namespace {
// The picture that serves as the game's icon; the install puts the same file
// into the desktop's icon theme.
const QString IconPicture = QStringLiteral("バージョンアイコン");
}  // namespace

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("KORVALIS"));
    setDesktopFileName(QStringLiteral("korvalis"));
    fonts::install();
    setWindowIcon(gameIcon());
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    if (!watcher_) return QApplication::notify(receiver, event);
    return watcher_->around(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

QIcon gameIcon() {
    // An SVG icon is drawn only when the desktop asks for it, at the size it
    // asks for.
    return QIcon(pictures::pathOf(IconPicture));
}
