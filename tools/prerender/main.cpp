// Renders the pictures that a screen design shows, at the sizes the design
// gives them and at pixel ratios 1 and 2, into one bundle for the game's
// resources. A design's hidden pictures are copied into its pictures without
// artwork of their own: those sizes are rendered too. A picture lettered in
// Japanese has its twins in other languages rendered beside it.
//
//   prerender OUT ASSETS_DIR [--ratios 1,2] SCREEN.ui... [--ratios 1 SCREEN.ui...]
//
// `--ratios` names the pixel ratios for the designs that follow it (1 and 2
// until one is given). A picture at the same size in two designs is
// rendered once.
#include "platform/Pictures.h"
#include "platform/Prerendered.h"

#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

struct Placed {
    QString art;
    QSize size;
    bool hidden = false;
};

// The artwork and size of every picture widget in a .ui file.
QList<Placed> picturesIn(const QString& path, QString& error) {
    QList<Placed> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    QList<bool> isPicture;  // one entry for each open <widget>
    QList<Placed> current;
    QList<QSize> empty;  // pictures without artwork of their own
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"widget") {
                isPicture << (xml.attributes().value(QLatin1String("class")) == u"Picture");
                current << Placed{};
            } else if (xml.name() == u"property") {
                property = xml.attributes().value(QLatin1String("name")).toString();
            } else if (!current.isEmpty() && isPicture.last()) {
                if (property == u"art" && xml.name() == u"string") current.last().art = xml.readElementText();
                if (property == u"geometry" && xml.name() == u"width")
                    current.last().size.setWidth(xml.readElementText().toInt());
                if (property == u"geometry" && xml.name() == u"height")
                    current.last().size.setHeight(xml.readElementText().toInt());
                if (property == u"visible" && xml.name() == u"bool")
                    current.last().hidden = xml.readElementText() == u"false";
            }
        } else if (xml.isEndElement() && xml.name() == u"widget" && !current.isEmpty()) {
            const Placed p = current.takeLast();
            if (!isPicture.takeLast() || p.size.isEmpty()) continue;
            if (p.art.isEmpty()) empty << p.size;
            else out << p;
        }
    }
    if (xml.hasError()) error = path + QStringLiteral(": ") + xml.errorString();
    // A picture without artwork shows a copy of a hidden one (a monster of
    // the battle): each hidden artwork also at the size of every such
    // picture of the same shape.
    const QList<Placed> own = out;
    for (const Placed& holder : own)
        for (const QSize& size : empty)
            if (holder.hidden && size != holder.size &&
                holder.size.width() * size.height() == holder.size.height() * size.width())
                out << Placed{holder.art, size, false};
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 4) {
        err << "usage: prerender OUT ASSETS_DIR [--ratios 1,2] SCREEN.ui...\n";
        return 2;
    }
    pictures::setRoot(QString::fromLocal8Bit(argv[2]));
    std::vector<prerendered::Rendering> renderings;
    QList<qreal> ratios{1.0, 2.0};
    QSet<QString> made;
    for (int i = 3; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == u"--ratios" && i + 1 < argc) {
            ratios.clear();
            for (const QString& r : QString::fromLocal8Bit(argv[++i]).split(u','))
                if (r.toDouble() > 0) ratios << r.toDouble();
            continue;
        }
        QString error;
        for (const Placed& p : picturesIn(QString::fromLocal8Bit(argv[i]), error)) {
            if (!pictures::hasArtwork(p.art)) {
                err << "no artwork for " << p.art << " in " << argv[i] << "\n";
                return 1;
            }
            // The picture and its twins lettered in other languages ("<art>@<code>").
            QStringList arts{p.art};
            for (const QString& name : pictures::names())
                if (name.startsWith(p.art + u'@')) arts << name;
            for (const QString& art : arts)
                for (const qreal ratio : ratios) {
                    const QString key =
                        QStringLiteral("%1/%2x%3@%4").arg(art).arg(p.size.width()).arg(p.size.height()).arg(ratio);
                    if (made.contains(key)) continue;
                    made.insert(key);
                    renderings.push_back({art, ratio, pictures::render(art, p.size, ratio).toImage()});
                }
        }
        if (!error.isEmpty()) {
            err << error << "\n";
            return 1;
        }
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(prerendered::pack(renderings)) < 0) {
        err << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
