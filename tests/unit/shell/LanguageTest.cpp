/*
 * Checks how the game picks its language and how a pick takes effect. fromUiLanguages turns the
 * desktop's UI language list into Japanese or English. The three-argument choose ranks a
 * command-line choice over a kept setting over the desktop. The one-argument choose sets the
 * current language and, once keepChoicesIn has been given settings, writes its code there at once.
 * install makes QCoreApplication::translate answer in that language for both the game's contexts
 * and Qt's own. The current language is process-wide, so each test leaves behind whatever it
 * installed last.
 */
#include "shell/Language.h"

#include "TestApp.h"
#include "shell/Settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Only the first UI language counts: "ja-JP, en-US" gives Japanese while "en-GB, ja-JP" gives
// English. The C and POSIX locales and an empty list count as Japanese. A tag that merely begins
// with "j", such as "jv-ID", does not.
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
    // The joined list goes into the failure message, so a failure names the case that broke.
    for (const auto& c : cases) EXPECT_EQ(language::fromUiLanguages(c.ui), c.expected) << c.ui.join(u',').toStdString();
}

TEST(Language, TheCommandLineThenTheKeptChoiceThenTheDesktopDecide) {
    QTemporaryDir dir;
    Settings kept(dir.filePath(QStringLiteral("k.ini")));
    const QStringList german{QStringLiteral("de-DE")};
    const QStringList japanese{QStringLiteral("ja-JP")};
    // A scripted run (no settings) speaks Japanese unless told.
    EXPECT_EQ(language::choose(std::nullopt, nullptr, german), Language::Japanese);
    EXPECT_EQ(language::choose(Language::English, nullptr, japanese), Language::English);
    // A played game: the desktop, then what the player chose on the title.
    EXPECT_EQ(language::choose(std::nullopt, &kept, german), Language::English);
    kept.setValue(QStringLiteral("language"), QStringLiteral("ja"));
    // The kept "ja" beats the German desktop.
    EXPECT_EQ(language::choose(std::nullopt, &kept, german), Language::Japanese);
    // The command line beats the kept "ja".
    EXPECT_EQ(language::choose(Language::English, &kept, german), Language::English);
    kept.setValue(QStringLiteral("language"), QStringLiteral("xx"));
    // An unknown kept code such as "xx" is ignored, so the desktop decides again; parse likewise
    // rejects any code but the two the game has.
    EXPECT_EQ(language::choose(std::nullopt, &kept, german), Language::English);
    EXPECT_EQ(language::parse(QStringLiteral("fr")), std::nullopt);
}

TEST(Language, ThePlayersChoiceIsKeptWhereTheGameKeepsSettingsAndDecidesTheNextStart) {
    testApp();
    QTemporaryDir dir;
    Settings kept(dir.filePath(QStringLiteral("k.ini")));
    const QStringList japanese{QStringLiteral("ja-JP")};
    const QString key = QStringLiteral("language");

    // A scripted run keeps no settings: the choice shows, nothing is written.
    language::keepChoicesIn(nullptr);
    // With no settings attached, this only sets the current language and its translations.
    language::choose(Language::English);
    EXPECT_EQ(language::current(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("screen", "オープニング"), QStringLiteral("Opening"));
    // Qt's own buttons (a question's, the file chooser's) follow, both ways.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));

    // A played game: the choice is written at once and wins over the desktop.
    language::keepChoicesIn(&kept);
    // next turns English into Japanese, and with settings attached the code "ja" is stored right
    // away.
    language::choose(language::next(Language::English));
    EXPECT_EQ(language::current(), Language::Japanese);
    EXPECT_EQ(kept.value(key).toString(), QStringLiteral("ja"));
    language::choose(language::next(Language::Japanese));
    EXPECT_EQ(kept.value(key).toString(), QStringLiteral("en"));
    // A separate QSettings on the same file reads "en", so choose has synced to disk rather than
    // only holding the value in memory.
    EXPECT_EQ(QSettings(kept.fileName(), QSettings::IniFormat).value(key).toString(), QStringLiteral("en"))
        << "on disk before the game ends";
    // The kept "en" now overrides a Japanese desktop.
    EXPECT_EQ(language::choose(std::nullopt, &kept, japanese), Language::English);

    // Detaches the settings before the install calls below.
    language::keepChoicesIn(nullptr);
    language::install(Language::Japanese);
    EXPECT_EQ(QCoreApplication::translate("screen", "オープニング"), QStringLiteral("オープニング"));
    // Qt's own contexts are translated too, so Qt's Japanese translations are loaded alongside the
    // game's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
    // Switching back to English leaves no Japanese in Qt's contexts.
    language::install(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}
