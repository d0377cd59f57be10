#pragma once
// Renderings made at build time. Drawing the title's artwork from SVG is
// most of the time the game needs to show its first screen, so the build
// renders the pictures of that screen once, at the sizes its design gives
// them and at pixel ratios 1 and 2, and the game shows those; the pictures
// of the other screens' designs likewise at ratio 1, for their first
// showing. Every other size and ratio is drawn from the SVG as usual.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace prerendered {

struct Rendering {
    QString name;  // picture name in the table
    qreal ratio;   // device pixel ratio
    QImage image;  // device pixels
};

// The bundle file that holds renderings: an index first, then each image's
// pixels. A rendering without transparent pixels is kept opaque (RGB32),
// the rest premultiplied ARGB32.
QByteArray pack(const std::vector<Rendering>& renderings);

// The rendering of `name` at `size` logical pixels and `ratio` in the game's
// bundle, if the build made one. The image reads its pixels where the bundle
// keeps them, in the program file, without a copy; as with any shared image,
// painting on it paints on a copy of its own.
std::optional<QImage> find(const QString& name, QSize size, qreal ratio);

// Hands back the pages of the bundle that have been read so far. The bundle
// is part of the program file: pages read stay resident for as long as the
// program runs unless given back, and the file still holds them should a
// picture be drawn again.
void releasePages();

// Reads a bundle (for tests and tools).
std::vector<Rendering> unpack(const QByteArray& bundle);

}  // namespace prerendered
