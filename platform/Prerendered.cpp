#include "platform/Prerendered.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QResource>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr quint32 Magic = 0x4B565032;  // "KVP2"
// Each image's pixels start on a cache line of the bundle.
constexpr qint64 Alignment = 64;
const QString Bundle = QStringLiteral(":/title.pictures");

// One rendering in the bundle's index.
struct Entry {
    QString name;
    qreal ratio = 1;
    qint32 width = 0, height = 0;
    bool opaque = false;
    quint64 offset = 0;  // of its pixels, from the bundle's start
};

qint64 aligned(qint64 n) { return (n + Alignment - 1) / Alignment * Alignment; }

qint64 bytesOf(const Entry& e) { return qint64(e.width) * e.height * 4; }

QImage::Format formatOf(const Entry& e) {
    return e.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

void writeIndex(QDataStream& s, const std::vector<Entry>& entries) {
    s << Magic << quint32(entries.size());
    for (const Entry& e : entries) s << e.name << e.ratio << e.width << e.height << quint8(e.opaque) << e.offset;
}

// The index at the start of `bundle`: empty when it is not a bundle or an
// entry points outside it.
std::vector<Entry> readIndex(const QByteArray& bundle) {
    QDataStream s(bundle);
    quint32 magic = 0, count = 0;
    s >> magic >> count;
    if (magic != Magic) return {};
    std::vector<Entry> out;
    for (quint32 i = 0; i < count; ++i) {
        Entry e;
        quint8 opaque = 0;
        s >> e.name >> e.ratio >> e.width >> e.height >> opaque >> e.offset;
        e.opaque = opaque != 0;
        if (s.status() != QDataStream::Ok || e.width <= 0 || e.height <= 0 || e.width > 8192 || e.height > 8192 ||
            e.offset % 4 != 0 || e.offset > quint64(bundle.size()) ||
            quint64(bytesOf(e)) > quint64(bundle.size()) - e.offset)
            return {};
        out.push_back(std::move(e));
    }
    return out;
}

bool hasTransparency(const QImage& premultiplied) {
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x)
            if (qAlpha(line[x]) != 255) return true;
    }
    return false;
}

// Gives back the resident pages of [data, data + bytes) that lie wholly inside
// it. The bundle is part of the program file: pages read once would stay
// resident for as long as the program runs, while the file still holds them
// should they be needed again.
void release(const uchar* data, qint64 bytes) {
    static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (reinterpret_cast<quintptr>(data) + page - 1) / page * page;
    const quintptr to = (reinterpret_cast<quintptr>(data) + quintptr(bytes)) / page * page;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): madvise takes the page-aligned address as computed.
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// Whether pictures were taken from the bundle since its pages were last given back.
bool g_read = false;

QResource& bundle() {
    static QResource resource(Bundle);
    return resource;
}

QString keyOf(const QString& name, QSize devicePixels, qreal ratio) {
    return QStringLiteral("%1/%2x%3@%4").arg(name).arg(devicePixels.width()).arg(devicePixels.height()).arg(ratio);
}

}  // namespace

namespace prerendered {

QByteArray pack(const std::vector<Rendering>& renderings) {
    std::vector<QImage> images;
    std::vector<Entry> entries;
    for (const Rendering& r : renderings) {
        QImage img = r.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const bool opaque = !hasTransparency(img);
        if (opaque) img = img.convertToFormat(QImage::Format_RGB32);
        entries.push_back({r.name, r.ratio, img.width(), img.height(), opaque, 0});
        images.push_back(std::move(img));
    }
    // The index's size does not depend on the offsets it holds.
    QByteArray index;
    {
        QDataStream s(&index, QIODevice::WriteOnly);
        writeIndex(s, entries);
    }
    qint64 end = aligned(index.size());
    for (Entry& e : entries) {
        e.offset = quint64(end);
        end = aligned(end + bytesOf(e));
    }
    QByteArray out;
    {
        QDataStream s(&out, QIODevice::WriteOnly);
        writeIndex(s, entries);
    }
    out.resize(end, '\0');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const qsizetype row = qsizetype(entries[i].width) * 4;
        for (int y = 0; y < entries[i].height; ++y)
            std::memcpy(out.data() + entries[i].offset + y * row, images[i].constScanLine(y), row);
    }
    return out;
}

std::vector<Rendering> unpack(const QByteArray& bundle) {
    std::vector<Rendering> out;
    for (const Entry& e : readIndex(bundle)) {
        QImage image(e.width, e.height, formatOf(e));
        const qsizetype row = qsizetype(e.width) * 4;
        for (int y = 0; y < e.height; ++y) std::memcpy(image.scanLine(y), bundle.constData() + e.offset + y * row, row);
        out.push_back({e.name, e.ratio, std::move(image)});
    }
    return out;
}

std::optional<QImage> find(const QString& name, QSize size, qreal ratio) {
    const QResource& resource = bundle();
    // The bundle's index, read once; it fills the first pages of the bundle.
    static const QHash<QString, Entry> index = [&resource] {
        QHash<QString, Entry> map;
        // Images read their pixels in place: stored as built, on 4-byte boundaries.
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
            reinterpret_cast<quintptr>(resource.data()) % 4 != 0)
            return map;
        for (const Entry& e :
             readIndex(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())))
            map.insert(keyOf(e.name, QSize(e.width, e.height), e.ratio), e);
        return map;
    }();
    const auto it = index.constFind(keyOf(name, size * ratio, ratio));
    if (it == index.constEnd()) return std::nullopt;
    g_read = true;
    // Read-only pixels: whoever changes the image changes a copy.
    return QImage(resource.data() + it->offset, it->width, it->height, qsizetype(it->width) * 4, formatOf(*it));
}

void releasePages() {
    if (!std::exchange(g_read, false)) return;
    const QResource& resource = bundle();
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        release(resource.data(), resource.size());
}

}  // namespace prerendered
