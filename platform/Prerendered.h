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
    QImage image;  // device pixels, premultiplied ARGB32
};

// The bundle file that holds renderings.
QByteArray pack(const std::vector<Rendering>& renderings);

// The rendering of `name` at `size` logical pixels and `ratio` in the game's
// bundle, if the build made one.
std::optional<QImage> find(const QString& name, QSize size, qreal ratio);

// Hands back the pages of the bundle that copies have read so far. The bundle
// is part of the program file: pages read stay resident for as long as the
// program runs, though what is shown is the copy; the file still holds them.
void releasePages();

// Reads a bundle (for tests and tools).
std::vector<Rendering> unpack(const QByteArray& bundle);

}  // namespace prerendered
