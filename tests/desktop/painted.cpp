// painted [--from FILE] OUT X Y WIDTH HEIGHT [REFERENCE | --no-grey]: saves
// the part at X,Y of WIDTH x HEIGHT of the X server's screen (or of the
// picture FILE, a compositor's screenshot) to OUT, a PNG to look at. With
// REFERENCE, a picture of the same screen drawn at the design's size,
// compares the two block by block, the reference brought to the size of the
// part: a screen drawn only in part (a clipped picture, no text, no
// buttons) differs in most blocks, one drawn whole at another size only
// where a hover or a focus frame shows. With --no-grey, checks that no pixel
// of the part is the grey of the test's own desktop (0x808080). Prints what
// it found; exits 1 when more than a few blocks differ or grey shows, 2 on
// a wrong call.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Block = 16;              // device pixels of the part
constexpr int Tolerance = 40;          // the largest difference of a block's mean colour, per channel
constexpr double AllowedShare = 0.03;  // of the blocks, for hovers and focus frames

struct Mean {
    int r = 0, g = 0, b = 0;
};

Mean meanOf(const QImage& image, int x0, int y0) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0; y < std::min(y0 + Block, image.height()); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = x0; x < std::min(x0 + Block, image.width()); ++x, ++n)
            r += qRed(line[x]), g += qGreen(line[x]), b += qBlue(line[x]);
    }
    return n ? Mean{int(r / n), int(g / n), int(b / n)} : Mean{};
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString from;
    if (args.size() > 1 && args[0] == QLatin1String("--from")) from = args[1], args = args.mid(2);
    if (args.size() != 5 && args.size() != 6) return 2;
    const int x = args[1].toInt(), y = args[2].toInt(), w = args[3].toInt(), h = args[4].toInt();
    if (w <= 0 || h <= 0) return 2;
    const QImage whole = from.isEmpty() ? QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h).toImage()
                                        : QImage(from).copy(x, y, w, h);
    const QImage shot = whole.convertToFormat(QImage::Format_RGB32);
    if (shot.size() != QSize(w, h) || !shot.save(args[0])) {
        std::fprintf(stderr, "painted: no picture of %dx%d at %d,%d\n", w, h, x, y);
        return 2;
    }
    if (args.size() == 5) return 0;
    if (args[5] == QLatin1String("--no-grey")) {
        for (int py = 0; py < h; ++py) {
            const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(py));
            for (int px = 0; px < w; ++px)
                if ((line[px] & 0xffffff) == 0x808080) {
                    std::printf("the desktop's grey shows at %d,%d\n", x + px, y + py);
                    return 1;
                }
        }
        std::printf("no grey\n");
        return 0;
    }
    const QImage reference = QImage(args[5])
                                 .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) return 2;
    int blocks = 0, differing = 0, worst = 0, worstX = 0, worstY = 0;
    for (int by = 0; by < h; by += Block)
        for (int bx = 0; bx < w; bx += Block) {
            const Mean a = meanOf(shot, bx, by), b = meanOf(reference, bx, by);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            ++blocks;
            if (d > Tolerance) ++differing;
            if (d > worst) worst = d, worstX = bx, worstY = by;
        }
    std::printf("%d of %d blocks differ from the reference (the most by %d at %d,%d)\n", differing, blocks, worst,
                worstX, worstY);
    return differing > blocks * AllowedShare ? 1 : 0;
}
