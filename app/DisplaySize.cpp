#include "app/DisplaySize.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const QString kSizeKey = QStringLiteral("display/size");
const char kScaleVariable[] = "QT_SCALE_FACTOR";

// The scale the desktop asked of Qt programs, read before the game first
// sets its own.
double desktopScale() {
    static const double scale = [] {
        bool ok = false;
        const double s = qEnvironmentVariable(kScaleVariable).toDouble(&ok);
        return ok && s > 0 ? s : 1.0;
    }();
    return scale;
}
}  // namespace

namespace display {

double fitted(QRect area, double wanted) {
    if (area.isEmpty()) return wanted > 0 ? wanted : 1.0;  // no screen to measure
    const double across = double(area.width() - kFrameRoom.width()) / kEveryScreen.width();
    const double down = double(area.height() - kFrameRoom.height()) / kEveryScreen.height();
    const double fits = std::floor(std::min(across, down) * 100 + 1e-9) / 100;
    return std::max(kSmallest, std::min(wanted > 0 ? wanted : 1.0, fits));
}

double chosen(const QSettings& settings) {
    bool ok = false;
    const double size = settings.value(kSizeKey).toDouble(&ok);
    return ok && size >= kSmallest && size <= kLargest ? size : 0;
}

void remember(QSettings& settings, double size) {
    if (size > 0) settings.setValue(kSizeKey, size);
    else settings.remove(kSizeKey);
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
    if (scale == desktopScale() && qEnvironmentVariableIsEmpty(kScaleVariable)) return;
    qputenv(kScaleVariable, QByteArray::number(scale, 'g', 6));
}

}  // namespace display
