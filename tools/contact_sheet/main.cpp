// Renders every picture of assets/pictures.tsv through the game's picture
// renderer into one labelled PNG sheet. Exits 1 when a picture has no
// artwork or its file does not render.
//
//   contact-sheet ASSETS_DIR OUT.png [FOLDER]
// With FOLDER (e.g. "monsters") only the pictures whose file lies in it.
#include "platform/Pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tool runs without a display, and keeps any
    // platform the caller set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3 && argc != 4) {
        err << "usage: contact-sheet ASSETS_DIR OUT.png [FOLDER]\n";
        return 2;
    }
    pictures::setRoot(QString::fromLocal8Bit(argv[1]));
    QStringList names = pictures::names();
    if (argc == 4) {
        // The trailing slash keeps "monsters" from matching a folder such as "monsters2".
        const QString folder = QString::fromLocal8Bit(argv[3]) + u'/';
        names.removeIf([&](const QString& n) { return !pictures::fileOf(n).startsWith(folder); });
    }
    if (names.isEmpty()) {
        err << "no pictures in " << argv[1] << "/pictures.tsv\n";
        return 1;
    }

    constexpr int cell = 250, thumb = 220, label = 34, columns = 8;
    // Rounds up, so 17 names in 8 columns give (17 + 7) / 8 = 3 rows.
    const int rows = (int(names.size()) + columns - 1) / columns;
    const qreal dpr = 2.0;
    // Sized in device pixels (8 × 250 × 2 = 4000 wide). The ratio set next lets painting use cell
    // coordinates.
    QImage sheet(QSize(columns * cell, rows * (cell + label)) * dpr, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(0x22, 0x26, 0x2c));
    QPainter p(&sheet);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    p.setFont(font);

    int missing = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        const QRect box((i % columns) * cell, (i / columns) * (cell + label), cell, cell + label);
        p.fillRect(box.adjusted(4, 4, -4, -4), QColor(0x30, 0x35, 0x3c));
        QSize size = pictures::naturalSize(name);
        if (!pictures::hasArtwork(name)) {
            err << "no artwork: " << name << " (" << pictures::fileOf(name) << ")\n";
            ++missing;
            // A picture without artwork still gets a 110×110 render and its labels, so the gap
            // shows on the sheet.
            size = QSize(thumb / 2, thumb / 2);
        }
        // Fits the picture inside the thumb but never enlarges it: 440×220 becomes 220×110, and
        // 100×50 stays 100×50.
        size.scale(std::min(thumb, size.width()), std::min(thumb, size.height()), Qt::KeepAspectRatio);
        const QPixmap pix = pictures::render(name, size, dpr);
        // Centred across the cell and within the 220-pixel thumb band, which starts 10 pixels
        // below the box top.
        p.drawPixmap(box.x() + (cell - size.width()) / 2, box.y() + 10 + (thumb - size.height()) / 2, pix);
        p.setPen(Qt::white);
        p.drawText(QRect(box.x() + 6, box.y() + cell - 12, cell - 12, 18), Qt::AlignCenter, name);
        p.setPen(QColor(0x8a, 0x94, 0x9a));
        p.drawText(QRect(box.x() + 6, box.y() + cell + 6, cell - 12, 18), Qt::AlignCenter, pictures::fileOf(name));
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
        err << "cannot write " << argv[2] << "\n";
        return 1;
    }
    QTextStream(stdout) << names.size() << " pictures, " << missing << " without artwork -> " << argv[2] << "\n";
    // The sheet is written even when artwork is missing, but the exit status is 1.
    return missing == 0 ? 0 : 1;
}
