// Compares a screen's picture with the one kept for it.
//
//   looks_compare REFERENCE.png NEW.png [DIFFERENCE.png]
//   looks_compare --keep NEW.png REFERENCE.png
//
// The two must have the same size, and where the kept picture is flat (no
// pixel around differs from it by more than EdgeStep in a channel) every
// pixel must be the same. Only on the kept picture's edges, the blended
// pixels of text, lines and rounded corners, may a pixel differ: by up to
// Tolerance in each channel anywhere, and by up to Corner on at most
// CornerCount pixels of the picture (the few blended pixels where a rounded
// corner is drawn another way). Neither a moved text, a changed colour nor
// a missing line passes: each changes flat pixels or many edge pixels.
// Exit status 0 when they match, 1 when not (with a line saying where
// and how much, and the differing pixels painted red on a dimmed copy of
// the new picture in DIFFERENCE.png), 2 when a picture cannot be read.
// --keep writes a picture as a kept one: without its alpha channel when
// every pixel is opaque, at the highest compression.
#include <QCoreApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Tolerance = 24;
constexpr int Corner = 80;
constexpr int CornerCount = 100;
constexpr int EdgeStep = 16;

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

bool onEdge(const QImage& image, int x, int y) {
    const QRgb here = image.pixel(x, y);
    for (int ny = std::max(0, y - 1); ny <= std::min(image.height() - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(image.width() - 1, x + 1); ++nx)
            if (channelDistance(here, image.pixel(nx, ny)) > EdgeStep) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == u"--keep") {
        QImage picture(args[2]);
        if (picture.isNull()) {
            err << "cannot read " << args[2] << '\n';
            return 2;
        }
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        bool opaque = true;
        for (int y = 0; y < argb.height() && opaque; ++y)
            for (int x = 0; x < argb.width() && opaque; ++x) opaque = qAlpha(argb.pixel(x, y)) == 255;
        if (opaque) picture = argb.convertToFormat(QImage::Format_RGB888);
        return picture.save(args[3], "PNG", 0) ? 0 : 2;
    }
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: looks_compare REFERENCE.png NEW.png [DIFFERENCE.png]\n"
               "       looks_compare --keep NEW.png REFERENCE.png\n";
        return 2;
    }
    const QImage reference = QImage(args[1]).convertToFormat(QImage::Format_ARGB32);
    const QImage fresh = QImage(args[2]).convertToFormat(QImage::Format_ARGB32);
    if (reference.isNull() || fresh.isNull()) {
        err << "cannot read " << (reference.isNull() ? args[1] : args[2]) << '\n';
        return 2;
    }
    if (reference.size() != fresh.size()) {
        err << args[2] << ": " << fresh.width() << 'x' << fresh.height() << ", kept " << reference.width() << 'x'
            << reference.height() << '\n';
        return 1;
    }
    QImage marked = fresh.convertToFormat(QImage::Format_RGB32);
    int offEdge = 0;
    int tooFar = 0;
    int corners = 0;
    int worst = 0;
    QRect where;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            const QRgb kept = reference.pixel(x, y);
            const QRgb now = fresh.pixel(x, y);
            const QRgb dim = qRgb(qGray(now) / 3, qGray(now) / 3, qGray(now) / 3);
            marked.setPixel(x, y, dim);
            if (kept == now) continue;
            const int distance = channelDistance(kept, now);
            const bool edge = onEdge(reference, x, y);
            if (edge && distance <= Tolerance) continue;
            if (edge && distance <= Corner && ++corners <= CornerCount) continue;
            (edge ? tooFar : offEdge) += 1;
            worst = std::max(worst, distance);
            where |= QRect(x, y, 1, 1);
            marked.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    if (offEdge == 0 && tooFar == 0) return 0;
    err << args[2] << ": " << offEdge << " pixels differ off the edges and " << tooFar << " on edges by more than "
        << Tolerance << " (at most " << worst << "), within " << where.x() << ',' << where.y() << ' ' << where.width()
        << 'x' << where.height() << '\n';
    if (args.size() == 4) marked.save(args[3]);
    return 1;
}
