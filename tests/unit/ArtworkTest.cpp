// Every picture the screens ask for is finished artwork that the game's
// renderer draws, in the sizes of the house style.
#include "platform/Pictures.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace {

QGuiApplication* app() {
    static int argc = 1;
    static char name[] = "artwork_test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication instance(argc, argv);
    }
    return qobject_cast<QGuiApplication*>(QGuiApplication::instance());
}

const QString kSource = QStringLiteral(KORVALIS_SOURCE_DIR);

// Picture names the screen designs ask for.
QSet<QString> namesInDesigns() {
    QSet<QString> names;
    const QRegularExpression art(QStringLiteral(R"re(<property name="art">\s*<string>([^<]*)</string>)re"));
    QDirIterator it(kSource, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/build"))) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = art.globalMatch(text); m.hasNext();) names.insert(m.next().captured(1));
    }
    return names;
}

TEST(Artwork, EveryPictureTheScreensAskForHasArtwork) {
    app();
    Pictures::setRoot(QStringLiteral(":/"));  // the game's own resources
    const QSet<QString> designs = namesInDesigns();
    ASSERT_FALSE(designs.isEmpty());
    QSet<QString> wanted = designs;
    for (const QString& n : Pictures::names()) wanted.insert(n);
    for (const QString& name : wanted) {
        EXPECT_TRUE(Pictures::hasArtwork(name)) << name.toStdString() << " has no artwork";
        const QImage image = Pictures::render(name, QSize(64, 64)).toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, 64 * 64 / 20) << name.toStdString() << " renders almost nothing";
    }
}

TEST(Artwork, SizesFollowTheHouseStyle) {
    app();
    Pictures::setRoot(QStringLiteral(":/"));
    const struct {
        const char* folder;
        QSize size;
    } kinds[] = {
        {"portraits/", {96, 96}}, {"spirits/", {120, 120}}, {"potions/", {48, 48}}, {"nav/", {48, 48}},
    };
    for (const QString& name : Pictures::names()) {
        const QString file = Pictures::fileOf(name);
        const QSize size = Pictures::naturalSize(name);
        for (const auto& k : kinds) {
            if (file.startsWith(QLatin1String(k.folder))) {
                EXPECT_EQ(size, k.size) << name.toStdString();
            }
        }
        if (file.startsWith(QLatin1String("monsters/"))) {
            const bool boss = file.contains(QLatin1String("boss_"));
            EXPECT_EQ(size, boss ? QSize(240, 240) : QSize(160, 160)) << name.toStdString();
        }
        if (file.startsWith(QLatin1String("icons/")) && !file.contains(QLatin1String("game_over"))) {
            EXPECT_EQ(size, QSize(48, 48)) << name.toStdString();
        }
    }
}

TEST(Artwork, FilesUseOnlyWhatTheRendererDrawsAndAreAllInTheTable) {
    app();
    Pictures::setRoot(kSource + QStringLiteral("/assets"));
    QSet<QString> tabled;
    for (const QString& name : Pictures::names()) tabled.insert(Pictures::fileOf(name));
    const QRegularExpression unsupported(
        QStringLiteral(R"(<(filter|mask|clipPath|pattern|image|style|foreignObject)\b|xlink:href="(?!#)|href="http)"));
    const QString root = kSource + QStringLiteral("/assets/art/");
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
    EXPECT_EQ(files, tabled.size());
    Pictures::setRoot(QStringLiteral(":/"));
}

}  // namespace
