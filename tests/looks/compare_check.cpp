// The looks comparator fails where the looks changed: a text moved by one
// pixel, a text or a background in another colour, a line gone; and passes a
// picture drawn the same and one whose blended edge pixel differs a little.
//
//   looks_compare_check LOOKS_COMPARE
//
// Each picture is drawn here (a caption on paper, framed), written into a
// temporary folder and given to the real looks_compare beside the kept one.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

namespace {

struct Drawing {
    QPoint text{40, 60};
    QColor ink{0x20, 0x20, 0x20};
    QColor paper{0xf4, 0xec, 0xd8};
    bool frame = true;
};

QImage draw(const Drawing& d) {
    QImage image(240, 100, QImage::Format_RGB32);
    image.fill(d.paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(d.ink);
    p.drawText(d.text, QStringLiteral("Korvalis 3"));
    if (d.frame) p.drawRoundedRect(QRectF(4.5, 4.5, 230, 90), 6, 6);
    return image;
}

// A pixel of the picture whose right neighbour differs by far: a blended
// edge of the caption or the frame.
QPoint anEdge(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x)
            if (std::abs(qRed(image.pixel(x, y)) - qRed(image.pixel(x + 1, y))) > 100) return {x, y};
    return {-1, -1};
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        out << "usage: looks_compare_check LOOKS_COMPARE\n";
        return 2;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) return 2;
    const QImage kept = draw({});
    const QString keptFile = dir.filePath(QStringLiteral("kept.png"));
    if (!kept.save(keptFile)) return 2;

    const QPoint edge = anEdge(kept);
    if (edge.x() < 0) {
        out << "the kept picture has no edge to nudge\n";
        return 1;
    }
    QImage nudged = kept;
    const QRgb was = nudged.pixel(edge);
    nudged.setPixel(edge, qRgb(qRed(was), qGreen(was), qBlue(was) >= 128 ? qBlue(was) - 10 : qBlue(was) + 10));

    const struct Case {
        const char* name;
        QImage picture;
        int status;  // looks_compare's: 0 the same looks, 1 other looks
    } cases[] = {
        {"drawn the same", draw({}), 0},
        {"a blended edge pixel 10 off", nudged, 0},
        {"the caption one pixel to the right", draw({.text = {41, 60}}), 1},
        {"the caption one pixel lower", draw({.text = {40, 61}}), 1},
        {"the caption in another ink", draw({.ink = QColor(0x48, 0x20, 0x20)}), 1},
        {"the paper a shade darker", draw({.paper = QColor(0xf0, 0xe8, 0xd4)}), 1},
        {"the frame gone", draw({.frame = false}), 1},
    };
    int wrong = 0;
    for (const Case& c : cases) {
        const QString file = dir.filePath(QString::fromUtf8(c.name).replace(u' ', u'_') + QStringLiteral(".png"));
        if (!c.picture.save(file)) return 2;
        QProcess compare;
        compare.start(args[1], {keptFile, file});
        compare.waitForFinished(-1);
        const int status = compare.exitStatus() == QProcess::NormalExit ? compare.exitCode() : -1;
        const bool right = status == c.status;
        out << (right ? "ok    " : "WRONG ") << c.name << ": looks_compare says " << status << ", expected " << c.status
            << ' ' << compare.readAllStandardError().trimmed() << '\n';
        if (!right) ++wrong;
    }
    return wrong == 0 ? 0 : 1;
}
