#include "platform/Prerendered.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QResource>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr quint32 Magic = 0x4B565031;  // "KVP1"
const QString Bundle = QStringLiteral(":/title.pictures");

// Gives back the resident pages of [data, data + bytes) that lie wholly inside
// it. The bundle is part of the program file: pages read once would stay
// resident for as long as the program runs, while the file still holds them
// should they be needed again.
void release(const uchar* data, qint64 bytes) {
    static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (reinterpret_cast<quintptr>(data) + page - 1) / page * page;
    const quintptr to = (reinterpret_cast<quintptr>(data) + quintptr(bytes)) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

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
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << Magic << quint32(renderings.size());
    for (const Rendering& r : renderings) {
        const QImage img = r.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        s << r.name << r.ratio << qint32(img.width()) << qint32(img.height());
        for (int y = 0; y < img.height(); ++y)
            s.writeRawData(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4);
    }
    return out;
}

std::vector<Rendering> unpack(const QByteArray& bundle) {
    std::vector<Rendering> out;
    QDataStream s(bundle);
    quint32 magic = 0, count = 0;
    s >> magic >> count;
    if (magic != Magic) return out;
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        Rendering r;
        qint32 w = 0, h = 0;
        s >> r.name >> r.ratio >> w >> h;
        if (w <= 0 || h <= 0 || w > 8192 || h > 8192) break;
        r.image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) s.readRawData(reinterpret_cast<char*>(r.image.scanLine(y)), w * 4);
        if (s.status() != QDataStream::Ok) break;
        out.push_back(std::move(r));
    }
    return out;
}

std::optional<QImage> find(const QString& name, QSize size, qreal ratio) {
    // The bundle's index, read once; an image is copied out only when asked for.
    struct Entry {
        qint64 offset;
        int width, height;
    };
    const QResource& resource = bundle();
    static const QHash<QString, Entry> index = [&resource] {
        QHash<QString, Entry> map;
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return map;
        const QByteArray bundle =
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
        QDataStream s(bundle);
        quint32 magic = 0, count = 0;
        s >> magic >> count;
        if (magic != Magic) return map;
        for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
            QString n;
            qreal r = 0;
            qint32 w = 0, h = 0;
            s >> n >> r >> w >> h;
            const qint64 offset = s.device()->pos();
            if (w <= 0 || h <= 0 || offset + qint64(w) * h * 4 > bundle.size()) break;
            map.insert(keyOf(n, QSize(w, h), r), Entry{offset, w, h});
            s.skipRawData(w * h * 4);
        }
        // Reading each entry's header brought in the pages around it.
        release(resource.data(), resource.size());
        return map;
    }();
    const auto it = index.constFind(keyOf(name, size * ratio, ratio));
    if (it == index.constEnd()) return std::nullopt;
    QImage image(it->width, it->height, QImage::Format_ARGB32_Premultiplied);
    const uchar* pixels = resource.data() + it->offset;
    for (int y = 0; y < it->height; ++y) memcpy(image.scanLine(y), pixels + qint64(y) * it->width * 4, it->width * 4);
    return image;
}

void releasePages() {
    const QResource& resource = bundle();
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        release(resource.data(), resource.size());
}

}  // namespace prerendered
