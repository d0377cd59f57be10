// Every picture the screens ask for is finished artwork that the game's
// renderer draws, in the sizes of the house style.
#include "TestApp.h"
#include "platform/Picture.h"
#include "platform/Pictures.h"
#include "platform/Prerendered.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace {

// Tests that render call this first and ignore the result.
QApplication* app() { return testApp(); }

// The source tree's root, set by the build. The .ui scan below starts here, and the tests that
// read the SVG files themselves point the picture root at its assets folder.
const QString Source = QStringLiteral(KORVALIS_SOURCE_DIR);

// Picture names the screen designs ask for.
QSet<QString> namesInDesigns() {
    QSet<QString> names;
    // Captures the text of the string element inside a property named "art". Whitespace may come
    // between the two tags, and the string tag may carry attributes. An empty string element adds
    // an empty name, which the test then demands artwork for.
    const QRegularExpression art(QStringLiteral(R"re(<property name="art">\s*<string[^>]*>([^<]*)</string>)re"));
    QDirIterator it(Source, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Any path containing "/build" is skipped, so .ui copies under a build folder inside the
        // source tree are not counted. A source folder whose name begins with "build" is skipped
        // too.
        if (path.contains(QLatin1String("/build"))) continue;
        QFile f(path);
        // A design that cannot be opened is passed over silently rather than failing the test.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        // Every match in the file counts, and the set drops names that several designs share.
        for (auto m = art.globalMatch(text); m.hasNext();) names.insert(m.next().captured(1));
    }
    return names;
}

TEST(Artwork, EveryPictureTheScreensAskForHasArtwork) {
    app();
    pictures::setRoot(QStringLiteral(":/"));  // the game's own resources
    const QSet<QString> designs = namesInDesigns();
    // An empty set would make the loop below pass without checking anything, for example when the
    // source directory is wrong.
    ASSERT_FALSE(designs.isEmpty());
    QSet<QString> wanted = designs;
    // Adding every row of the table means pictures that no design names are checked too.
    for (const QString& n : pictures::names()) wanted.insert(n);
    for (const QString& name : wanted) {
        EXPECT_TRUE(pictures::hasArtwork(name)) << name.toStdString() << " has no artwork";
        const QImage image = pictures::render(name, QSize(64, 64)).toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
        // Of the 64×64 = 4096 pixels, more than 4096/20 = 204 (about 5 %) must have any alpha at
        // all.
        EXPECT_GT(inked, 64 * 64 / 20) << name.toStdString() << " renders almost nothing";
    }
}

TEST(Artwork, SizesFollowTheHouseStyle) {
    app();
    pictures::setRoot(QStringLiteral(":/"));
    const struct {
        const char* folder;
        QSize size;
    } kinds[] = {
        {"portraits/", {96, 96}},
        {"spirits/", {120, 120}},
        {"potions/", {48, 48}},
        {"nav/", {48, 48}},
    };
    for (const QString& name : pictures::names()) {
        const QString file = pictures::fileOf(name);
        const QSize size = pictures::naturalSize(name);
        // The prefixes do not overlap, so each file meets at most one of these sizes. A file in no
        // listed folder is checked only by the monster and icon rules below.
        for (const auto& k : kinds) {
            if (file.startsWith(QLatin1String(k.folder))) {
                EXPECT_EQ(size, k.size) << name.toStdString();
            }
        }
        if (file.startsWith(QLatin1String("monsters/"))) {
            const bool boss = file.contains(QLatin1String("boss_"));
            // "boss_" may appear anywhere in the path, not just at the start of the file name.
            EXPECT_EQ(size, boss ? QSize(240, 240) : QSize(160, 160)) << name.toStdString();
        }
        // Icons whose path contains "game_over" are left out of the 48×48 rule and have no size
        // check here.
        if (file.startsWith(QLatin1String("icons/")) && !file.contains(QLatin1String("game_over"))) {
            EXPECT_EQ(size, QSize(48, 48)) << name.toStdString();
        }
    }
}

TEST(Artwork, FilesUseOnlyWhatTheRendererDrawsAndAreAllInTheTable) {
    app();
    // With the root on the source assets, fileOf must give paths relative to assets/art/, or no
    // relative path below would be found in the table.
    pictures::setRoot(Source + QStringLiteral("/assets"));
    QSet<QString> tabled;
    for (const QString& name : pictures::names()) tabled.insert(pictures::fileOf(name));
    const QRegularExpression unsupported(
        QStringLiteral(R"(<(filter|mask|clipPath|pattern|image|style|foreignObject)\b|xlink:href="(?!#)|href="http)"));
    const QString root = Source + QStringLiteral("/assets/art/");
    QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size());
        ++files;
        EXPECT_TRUE(tabled.contains(relative)) << relative.toStdString() << " is in no row of pictures.tsv";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto m = unsupported.match(QString::fromUtf8(f.readAll()));
        EXPECT_FALSE(m.hasMatch()) << relative.toStdString() << " uses " << m.captured(0).toStdString();
    }
    // Every file is in the table, and there are as many files as distinct table files, so together
    // they rule out a row naming a file that does not exist.
    EXPECT_EQ(files, tabled.size());
    // The picture root is shared by every test in the process, so it goes back to the resources
    // for the tests that follow.
    pictures::setRoot(QStringLiteral(":/"));
}

// A picture lettered in Japanese (its SVG's text elements) has a row of its
// own for English, "<name>@en", of the same size and lettered in English;
// shown in its place while the game speaks English, it keeps Japanese off
// the English screens.
TEST(Artwork, PicturesLetteredInJapaneseHaveTheirOwnInEnglish) {
    app();
    pictures::setRoot(Source + QStringLiteral("/assets"));
    // Only text that sits directly inside a text element is caught. Text inside a tspan child is
    // not, because [^<]* stops at its tag.
    const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    // Covers CJK punctuation with hiragana and katakana (U+3000–U+30FF), the unified ideographs
    // (U+4E00–U+9FFF) and the full-width forms (U+FF00–U+FFEF).
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    const auto lettering = [&](const QString& name) {
        QFile f(pictures::pathOf(name));
        // A file that cannot be opened counts as unlettered, so it is skipped rather than failed.
        if (!f.open(QIODevice::ReadOnly)) return QString();
        QStringList words;
        const QString svg = QString::fromUtf8(f.readAll());
        for (auto m = text.globalMatch(svg); m.hasNext();) words << m.next().captured(1);
        return words.join(u' ');
    };
    int lettered = 0;
    for (const QString& name : pictures::names()) {
        // Variant rows such as "name@en" are not checked as originals themselves.
        if (name.contains(u'@') || !lettering(name).contains(japanese)) continue;
        ++lettered;
        const QString english = name + QStringLiteral("@en");
        ASSERT_FALSE(pictures::fileOf(english).isEmpty()) << name.toStdString() << " has no English row";
        EXPECT_EQ(pictures::naturalSize(english), pictures::naturalSize(name)) << english.toStdString();
        const QString words = lettering(english);
        EXPECT_FALSE(words.isEmpty()) << english.toStdString() << " carries no lettering";
        EXPECT_FALSE(words.contains(japanese)) << english.toStdString() << ": " << words.toStdString();
    }
    // Without at least one lettered picture, the loop above would have checked nothing.
    EXPECT_GT(lettered, 0) << "the check found no lettered picture at all";
    // The game shows the English row while it speaks English, the design's otherwise.
    pictures::useVariant(QStringLiteral("en"));
    EXPECT_EQ(pictures::shown(QStringLiteral("ボタンcontinue")), QStringLiteral("ボタンcontinue@en"));
    EXPECT_EQ(pictures::shown(QStringLiteral("剣")), QStringLiteral("剣"));
    pictures::useVariant(QString());
    EXPECT_EQ(pictures::shown(QStringLiteral("ボタンcontinue")), QStringLiteral("ボタンcontinue"));
    pictures::setRoot(QStringLiteral(":/"));
}

}  // namespace

namespace {

// The title's pictures come from renderings the build made (at both pixel
// ratios), as do the monsters the battle copies into its larger pictures;
// they must be exactly what the SVG draws.
TEST(Artwork, BuildTimeRenderingsMatchTheArtwork) {
    app();
    const struct {
        const char* name;
        QSize size;
        // The title's pictures are checked at ratios 1 and 2, the rest only at ratio 1.
        std::vector<qreal> ratios;
    } shown[] = {{"タイトル絵", {480, 270}, {1.0, 2.0}},
                 {"ボタンcontinue", {112, 28}, {1.0, 2.0}},
                 {"ボタンcontinue@en", {112, 28}, {1.0, 2.0}},
                 {"次へ@en", {96, 32}, {1.0}},
                 {"大ネズミ", {210, 210}, {1.0}},
                 {"魔水の王", {210, 210}, {1.0}}};
    for (const auto& s : shown) {
        for (const qreal ratio : s.ratios) {
            const QString name = QString::fromUtf8(s.name);
            // The build's rendering is looked up by name, size and ratio, from the resources.
            const std::optional<QImage> made = prerendered::find(name, s.size, ratio);
            ASSERT_TRUE(made.has_value()) << s.name << " @" << ratio;
            // The SVG is drawn from the source assets, and the root is set back at once so that
            // the find and render calls after it use the game's resources.
            pictures::setRoot(Source + QStringLiteral("/assets"));
            const QImage drawn =
                pictures::render(name, s.size, ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            pictures::setRoot(QStringLiteral(":/"));
            const QImage kept = made->convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(kept.size(), drawn.size());
            // The comparison is exact, pixel for pixel, with no tolerance.
            EXPECT_TRUE(kept == drawn) << s.name << " @" << ratio << " differs from its SVG";
            // ...and what the game shows at that size, at ratio 1 straight from
            // the program's bytes, without a copy.
            const QImage shownImage = pictures::render(name, s.size, ratio).toImage();
            QImage compared = shownImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            compared.setDevicePixelRatio(1.0);
            EXPECT_TRUE(compared == kept) << s.name << " @" << ratio << " is not the build's rendering";
            if (ratio == 1.0) {
                // Equal bit pointers mean both images share one pixel buffer. The check is made
                // only at ratio 1.
                EXPECT_EQ(shownImage.constBits(), made->constBits()) << s.name << " was copied";
            }
        }
    }
    // The title picture at a size the build did not render (400×225) is not found. find does not
    // scale from another size.
    EXPECT_FALSE(prerendered::find(QStringLiteral("タイトル絵"), QSize(400, 225), 1.0).has_value());
}

// A disabled picture shows its artwork grey at half its opacity, on every
// screen alike; enabled again it shows the artwork as drawn.
TEST(Artwork, DisabledPicturesShowTheirArtworkGreyed) {
    app();
    const QSize size(56, 56);
    const QImage drawn = pictures::render(QStringLiteral("大ネズミ"), size)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Draws only the widget and its children into a transparent image, with no parent background,
    // so the alpha seen is the picture's own.
    const auto shown = [&](Picture& p) {
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        p.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
        return out;
    };
    // Two pictures show that every disabled picture looks alike, and that enabling one leaves the
    // other grey.
    Picture first, second;
    for (Picture* p : {&first, &second}) {
        p->resize(size);
        p->setArt(QStringLiteral("大ネズミ"));
        p->setEnabled(false);
    }
    const QImage grey = shown(first);
    // The colours without the opacity multiplied in.
    const QImage plainDrawn = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage plainGrey = grey.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb d = plainDrawn.pixel(x, y), g = plainGrey.pixel(x, y);
            // Alpha is exactly half, with integer division: 255 becomes 127.
            ASSERT_EQ(qAlpha(g), qAlpha(d) / 2) << x << "," << y;
            // Colours are checked only where the artwork is fully opaque.
            if (qAlpha(d) < 255) continue;
            ++opaque;
            ASSERT_EQ(qRed(g), qGreen(g)) << x << "," << y;
            ASSERT_EQ(qGreen(g), qBlue(g)) << x << "," << y;
            // qGray weighs the channels as (11r + 16g + 5b) / 32, so (200,100,50) gives 4050/32 =
            // 126 (integer division). The grey may differ from that by at most 2.
            ASSERT_NEAR(qRed(g), qGray(d), 2) << x << "," << y;
        }
    // More than a quarter of the 56×56 = 3136 pixels, that is more than 784, must be opaque so the
    // colour check means something.
    EXPECT_GT(opaque, size.width() * size.height() / 4);
    EXPECT_TRUE(shown(second) == grey);
    // Enabling the first picture must bring back the exact drawing while the second stays grey.
    first.setEnabled(true);
    EXPECT_TRUE(shown(first) == drawn);
    EXPECT_TRUE(shown(second) == grey);
}

TEST(Artwork, BundlesReadBackWhatWasPacked) {
    QImage clear(3, 2, QImage::Format_ARGB32_Premultiplied);
    clear.fill(qRgba(10, 20, 30, 255));
    clear.setPixel(1, 1, qRgba(0, 0, 0, 0));
    QImage opaque(5, 3, QImage::Format_ARGB32);
    opaque.fill(qRgba(200, 100, 50, 255));
    opaque.setPixel(4, 2, qRgba(1, 2, 3, 255));
    // The first picture is premultiplied with one transparent pixel at ratio 2. The second is
    // fully opaque ARGB32 at ratio 1.
    const QByteArray bundle =
        prerendered::pack({{QStringLiteral("剣"), 2.0, clear}, {QStringLiteral("盾"), 1.0, opaque}});
    const auto back = prerendered::unpack(bundle);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, QStringLiteral("剣"));
    EXPECT_EQ(back[0].ratio, 2.0);
    EXPECT_TRUE(back[0].image == clear);
    // Kept opaque, the same colours.
    EXPECT_EQ(back[1].name, QStringLiteral("盾"));
    // A picture with no transparent pixel comes back without an alpha channel, so it is compared
    // only after converting to ARGB32.
    EXPECT_FALSE(back[1].image.hasAlphaChannel());
    EXPECT_TRUE(back[1].image.convertToFormat(QImage::Format_ARGB32) == opaque);
    // Not a bundle, or one cut off inside its last picture, reads as none.
    EXPECT_TRUE(prerendered::unpack(QByteArray("not a bundle")).empty());
    // Cutting 64 bytes off the end breaks the last picture, and unpacking then yields nothing at
    // all, not the pictures read before the break.
    EXPECT_TRUE(prerendered::unpack(bundle.first(bundle.size() - 64)).empty());
}

}  // namespace
