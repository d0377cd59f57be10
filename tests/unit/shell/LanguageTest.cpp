#include "shell/Language.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Language, TheDesktopsLanguagesGiveJapaneseForJapaneseAndCAndEnglishForAnyOther) {
    const struct {
        QStringList ui;
        Language expected;
    } cases[] = {
        {{QStringLiteral("ja-JP"), QStringLiteral("en-US")}, Language::Japanese},
        {{QStringLiteral("ja")}, Language::Japanese},
        {{QStringLiteral("C")}, Language::Japanese},
        {{QStringLiteral("POSIX")}, Language::Japanese},
        {{}, Language::Japanese},
        {{QStringLiteral("en-GB"), QStringLiteral("ja-JP")}, Language::English},
        {{QStringLiteral("de-DE")}, Language::English},
        {{QStringLiteral("jv-ID")}, Language::English},  // Javanese is not Japanese
    };
    for (const auto& c : cases) EXPECT_EQ(language::fromUiLanguages(c.ui), c.expected) << c.ui.join(u',').toStdString();
}

TEST(Language, TheCommandLineThenTheKeptChoiceThenTheDesktopDecide) {
    QTemporaryDir dir;
    QSettings kept(dir.filePath(QStringLiteral("k.ini")), QSettings::IniFormat);
    const QStringList german{QStringLiteral("de-DE")};
    const QStringList japanese{QStringLiteral("ja-JP")};
    // A scripted run (no settings) speaks Japanese unless told.
    EXPECT_EQ(language::choose(std::nullopt, nullptr, german, true), Language::Japanese);
    EXPECT_EQ(language::choose(Language::English, nullptr, japanese, true), Language::English);
    // A played game: the desktop, then what the player chose on the title.
    EXPECT_EQ(language::choose(std::nullopt, &kept, german, true), Language::English);
    kept.setValue(QStringLiteral("language"), QStringLiteral("ja"));
    EXPECT_EQ(language::choose(std::nullopt, &kept, german, true), Language::Japanese);
    EXPECT_EQ(language::choose(Language::English, &kept, german, true), Language::English);
    kept.setValue(QStringLiteral("language"), QStringLiteral("xx"));
    EXPECT_EQ(language::choose(std::nullopt, &kept, german, true), Language::English);
    // While English is not offered, only --lang reaches it.
    EXPECT_EQ(language::choose(std::nullopt, &kept, german, false), Language::Japanese);
    EXPECT_EQ(language::choose(Language::English, &kept, german, false), Language::English);
    EXPECT_EQ(language::parse(QStringLiteral("fr")), std::nullopt);
}
