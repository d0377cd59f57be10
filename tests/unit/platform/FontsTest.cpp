// The game draws its text from its own cut of each IPA face, and what it
// draws is what the installed IPA face draws: the same glyphs, hinted the
// same, also for a character the cut lacks.
#include "TestApp.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>

namespace {

struct Face {
    const char* designed;
    const char* cut;
    const char* installed;
};

constexpr Face Faces[] = {
    {"ＭＳ 明朝", "KorvalisMincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "KorvalisPMincho", "IPAPMincho"},
    {"ＭＳ ゴシック", "KorvalisGothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "KorvalisPGothic", "IPAPGothic"},
};

QFont inFamilies(const QStringList& families, int pointSize) {
    QFont f;
    f.setFamilies(families);
    f.setPointSize(pointSize);
    return f;
}

QImage drawn(const QFont& font, const QString& text, qreal ratio) {
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 8, metrics.height() + 8);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(4, 4 + metrics.ascent()), text);
    return image;
}

}  // namespace

TEST(Fonts, EachDesignedFaceIsTheGamesCutBeforeTheInstalledFace) {
    testApp();
    for (const Face& face : Faces) {
        const QStringList families = fonts::families(QString::fromUtf8(face.designed));
        EXPECT_EQ(families, QStringList({QString::fromUtf8(face.cut), QString::fromUtf8(face.installed)}))
            << face.designed;
        EXPECT_EQ(QFontInfo(inFamilies(families, 12)).family(), QString::fromUtf8(face.cut))
            << face.designed << ": the cut is not loaded";
    }
    EXPECT_EQ(fonts::families(QStringLiteral("DejaVu Sans")), QStringList({QStringLiteral("DejaVu Sans")}));
}

// The game's texts come from the cut; a kanji that none of them holds (a
// hero's name brought from another scenario) falls to the installed face.
// Either way every pixel is the installed face's, at both scales.
TEST(Fonts, TheCutDrawsEveryPixelAsTheInstalledFace) {
    testApp();
    const QString game = QStringLiteral("忘れられた砦　階段を上りますか？ ＨＰ 123 Ａｂｃ　■□＄？†▲▼");
    const QString foreign = QStringLiteral("勇者鬱");
    for (const Face& face : Faces) {
        const QStringList families = fonts::families(QString::fromUtf8(face.designed));
        const QRawFont cut = QRawFont::fromFont(inFamilies({families.front()}, 12));
        for (const QChar c : game)
            EXPECT_TRUE(cut.supportsCharacter(c)) << face.designed << " lacks " << QString(c).toStdString();
        EXPECT_FALSE(cut.supportsCharacter(foreign.back())) << "pick a kanji the game does not print";
        for (const qreal ratio : {1.0, 2.0})
            for (const int points : {10, 12, 30})
                for (const QString& text : {game, foreign}) {
                    const QImage ours = drawn(inFamilies(families, points), text, ratio);
                    const QImage theirs = drawn(inFamilies({QString::fromUtf8(face.installed)}, points), text, ratio);
                    EXPECT_EQ(ours, theirs)
                        << face.designed << " " << points << "pt at " << ratio << ": " << text.toStdString();
                }
    }
}
