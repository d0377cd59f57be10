#include "platform/Pictures.h"

#include "platform/Prerendered.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTextStream>

#include <memory>
#include <unordered_map>

namespace {

struct Facts {
    bool valid = false;  // the table names a file and it is valid SVG
    QSize natural;       // the view box
};

struct Catalogue {
    QString root = QStringLiteral(":/");
    QString variant;  // the language code of the lettered rows in use ("" the design's)
    bool loaded = false;
    QStringList order;
    QHash<QString, QString> files;
    // What is known of each picture once its SVG has been read. The parsed
    // drawing itself (its paths, pens and brushes) takes several times the
    // memory of a rendering, so it is kept only until the picture is drawn:
    // every rendering is cached.
    std::unordered_map<QString, Facts> facts;
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> parsed;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

void loadTable() {
    Catalogue& c = catalogue();
    if (c.loaded) return;
    c.loaded = true;
    QFile table(c.root + QStringLiteral("pictures.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&table);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cols = line.split(u'\t');
        if (cols.size() < 2 || cols[0].isEmpty() || c.files.contains(cols[0])) continue;
        c.order << cols[0];
        c.files.insert(cols[0], cols[1]);
    }
}

// Reads the SVG of a picture; nullptr when the table names none or it is
// not valid SVG.
std::unique_ptr<QSvgRenderer> parse(const QString& name) {
    loadTable();
    Catalogue& c = catalogue();
    const auto file = c.files.constFind(name);
    if (file == c.files.constEnd() || !QFile::exists(c.root + QStringLiteral("art/") + *file)) return nullptr;
    auto r = std::make_unique<QSvgRenderer>(c.root + QStringLiteral("art/") + *file);
    if (!r->isValid()) return nullptr;
    return r;
}

const Facts& factsOf(const QString& name) {
    Catalogue& c = catalogue();
    if (auto it = c.facts.find(name); it != c.facts.end()) return it->second;
    std::unique_ptr<QSvgRenderer> r = parse(name);
    Facts f;
    if (r) f = {true, r->viewBox().size()};
    // Kept for the rendering that usually follows.
    if (r) c.parsed[name] = std::move(r);
    return c.facts.emplace(name, f).first->second;
}

// The parsed SVG for one rendering, taken out of the catalogue: the caller
// drops it when the picture is drawn.
std::unique_ptr<QSvgRenderer> takeRenderer(const QString& name) {
    Catalogue& c = catalogue();
    if (!factsOf(name).valid) return nullptr;
    if (auto it = c.parsed.find(name); it != c.parsed.end()) {
        std::unique_ptr<QSvgRenderer> r = std::move(it->second);
        c.parsed.erase(it);
        return r;
    }
    return parse(name);
}

void paintPlaceholder(QPainter& p, QSize size) {
    const QRectF box(1, 1, size.width() - 2, size.height() - 2);
    p.fillRect(box, QColor(0x5b, 0x64, 0x6b));
    p.setPen(QPen(QColor(0xc3, 0xc9, 0xcc), 2));
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(QString name) : name_(std::move(name)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, pictures::render(name_, rect.size(), painter->device()->devicePixelRatioF()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return pictures::render(name_, size); }
    QIconEngine* clone() const override { return new PictureIconEngine(name_); }
    QString key() const override { return QStringLiteral("KorvalisPicture"); }

private:
    QString name_;
};

}  // namespace

namespace pictures {

void setRoot(const QString& root) {
    Catalogue& c = catalogue();
    const QString variant = c.variant;
    c = Catalogue{};
    c.root = root.endsWith(u'/') ? root : root + u'/';
    c.variant = variant;
}

void useVariant(const QString& code) { catalogue().variant = code; }

QString shown(const QString& name) {
    const Catalogue& c = catalogue();
    if (c.variant.isEmpty()) return name;
    loadTable();
    const QString variant = name + u'@' + c.variant;
    return c.files.contains(variant) ? variant : name;
}

bool hasArtwork(const QString& name) { return factsOf(name).valid; }

QStringList names() {
    loadTable();
    return catalogue().order;
}

QString fileOf(const QString& name) {
    loadTable();
    return catalogue().files.value(name);
}

QString pathOf(const QString& name) {
    const QString file = fileOf(name);
    return file.isEmpty() ? QString() : catalogue().root + QStringLiteral("art/") + file;
}

QSize naturalSize(const QString& name) {
    const Facts& f = factsOf(name);
    return f.valid ? f.natural : QSize();
}

QPixmap render(const QString& asked, QSize size, qreal devicePixelRatio) {
    if (size.isEmpty()) return {};
    const QString name = shown(asked);
    if (catalogue().root == QStringLiteral(":/")) {
        if (std::optional<QImage> made = prerendered::find(name, size, devicePixelRatio)) {
            // At ratio 1 the pixmap shows the bundle's bytes as they lie (giving
            // it another ratio makes it a copy of its own). The bundle keeps
            // opaque pictures opaque: no need to look for transparency.
            QPixmap pix = QPixmap::fromImage(std::move(*made), Qt::NoOpaqueDetection);
            pix.setDevicePixelRatio(devicePixelRatio);
            return pix;
        }
    }
    // A screen opened again draws the same pictures at the same sizes: each
    // is drawn from its SVG once and then taken from the cache.
    const QString key = QStringLiteral("picture:%1%2:%3x%4@%5")
                            .arg(catalogue().root, name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pix;
    if (QPixmapCache::find(key, &pix)) return pix;
    pix = QPixmap(size * devicePixelRatio);
    pix.fill(Qt::transparent);
    {
        // Drawn in the pixmap's own pixels, scaled by hand: a painter scales
        // by a pixmap's ratio only above 1, and the game may be drawn smaller
        // than the desktop's pixels.
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(devicePixelRatio, devicePixelRatio);
        if (std::unique_ptr<QSvgRenderer> r = takeRenderer(name)) r->render(&p, QRectF(QPointF(0, 0), size));
        else paintPlaceholder(p, size);
    }
    pix.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pix);
    return pix;
}

QIcon icon(const QString& name) { return QIcon(new PictureIconEngine(name)); }

}  // namespace pictures
