#include "app/DisplaySize.h"

#include "shell/Settings.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const QString SizeKey = QStringLiteral("display/size");
const char ScaleVariable[] = "QT_SCALE_FACTOR";

// The scale the desktop asked of Qt programs, read before the game first
// sets its own.
double desktopScale() {
    static const double scale = [] {
        bool ok = false;
        const double s = qEnvironmentVariable(ScaleVariable).toDouble(&ok);
        return ok && s > 0 ? s : 1.0;
    }();
    return scale;
}
}  // namespace

namespace display {

double fitted(QRect area, double wanted) {
    if (area.isEmpty()) return wanted > 0 ? wanted : 1.0;  // no screen to measure
    const double across = double(area.width() - FrameRoom.width()) / EveryScreen.width();
    const double down = double(area.height() - FrameRoom.height()) / EveryScreen.height();
    const double fits = std::floor(std::min(across, down) * 100 + 1e-9) / 100;
    return std::max(Tiniest, std::min(wanted > 0 ? wanted : 1.0, fits));
}

bool cramped(QRect area, double wanted) {
    // Readable or not is a matter of the screen's own pixels: a desktop at
    // 200 % shows the game at half its scale as large as the design.
    const double size = fitted(area, wanted);
    return size < (wanted > 0 ? wanted : 1.0) - 1e-9 && size * desktopScale() < Readable - 1e-9;
}

double chosen(const Settings& settings) {
    bool ok = false;
    const double size = settings.value(SizeKey).toDouble(&ok);
    return ok && size >= Smallest && size <= Largest ? size : 0;
}

void remember(Settings& settings, double size) {
    if (size > 0) settings.setValue(SizeKey, size);
    else settings.remove(SizeKey);
    settings.sync();
}

QRect measureDesktop(int argc, char** argv, std::optional<QPoint> around) {
    desktopScale();
    // The application takes the options meant for Qt out of the list it is
    // given: it gets a copy, and the game's own application the whole list.
    std::vector<char*> copy(argv, argv + argc + 1);
    int count = argc;
    QGuiApplication probe(count, copy.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (around)
        if (const QScreen* holding = QGuiApplication::screenAt(*around)) screen = holding;
    return screen ? screen->availableGeometry() : QRect();
}

void apply(double size) {
    const double scale = desktopScale() * size;
    if (scale == desktopScale() && qEnvironmentVariableIsEmpty(ScaleVariable)) return;
    qputenv(ScaleVariable, QByteArray::number(scale, 'g', 6));
}

}  // namespace display
