// dark_box IMAGE TOP: prints "LEFT TOP WIDTH HEIGHT", the box around the
// image's dark pixels from row TOP down (the game's screens and the night
// around them; a compositor's desktop and panel are lighter or above TOP),
// or "0 0 0 0" when there are none. For the Wayland test's screenshots.
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return 2;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = std::atoi(argv[2]); y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) < 40 && qGreen(line[x]) < 48 && qBlue(line[x]) < 64) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) std::printf("0 0 0 0\n");
    else std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}
