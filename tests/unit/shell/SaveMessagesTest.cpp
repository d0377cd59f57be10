// The save file's messages and the folder lock's reach the player in the
// game's language: whole sentences with the file, the line, the quoted field
// and the system's reason in place, and in Japanese exactly as the save file
// says them.
#include "TestApp.h"
#include "shell/Language.h"
#include "shell/Texts.h"
#include "state/SaveFile.h"
#include "state/SaveFolderLock.h"

#include <QRegularExpression>

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Counts text as Japanese if it has any one character from CJK punctuation, hiragana and katakana
// (U+3000–30FF), the common CJK ideographs (U+4E00–9FFF) or the full-width forms (U+FF00–FFEF).
// The pattern is static, so it is built once.
bool hasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

// Every error kind is rendered in English, where it must hold no Japanese and must contain the
// path plus each listed value. Then in Japanese the shown text must equal message() byte for byte.
// text() is therefore the translatable form, and message() is the Japanese wording.
TEST(SaveMessages, EveryMessageHasItsEnglishWithEveryValueInPlace) {
    testApp();
    using Kind = SaveFileError::Kind;
    const std::string path = "/home/player/KORVALIS/kv_data";
    const auto error = [&](Kind kind) {
        SaveFileError e{};
        e.kind = kind;
        e.path = path;
        e.line = 42;
        e.count = 7;
        e.field = "x9y";
        e.low = -32768;
        e.high = 32767;
        return e;
    };
    struct Case {
        SaveFileError error;
        std::vector<std::string> shown;  // besides the path
    };
    std::vector<Case> cases;
    for (Kind kind : {Kind::Missing, Kind::Empty, Kind::ReadOnly}) cases.push_back({error(kind), {}});
    // "64" is not set on the error, so the size limit comes from the message itself.
    cases.push_back({error(Kind::TooLarge), {"64"}});
    cases.push_back({error(Kind::Short), {"7"}});
    cases.push_back({error(Kind::FieldCount), {"42", "7"}});
    SaveFileError emptyLine = error(Kind::FieldCount);
    emptyLine.count = 0;
    cases.push_back({emptyLine, {"42"}});
    for (Kind kind : {Kind::NotANumber, Kind::NameNotQuoted, Kind::NameNotClosed, Kind::Trailing})
        cases.push_back({error(kind), {"42", "x9y"}});
    cases.push_back({error(Kind::OutOfRange), {"42", "x9y", "-32768", "32767"}});
    // NotAFile is tried with all four combinations of saving and folder, each needing only the
    // path.
    for (bool saving : {false, true})
        for (bool folder : {false, true}) {
            SaveFileError e = error(Kind::NotAFile);
            e.saving = saving;
            e.folder = folder;
            cases.push_back({e, {}});
        }
    for (bool saving : {false, true}) {
        SaveFileError e = error(Kind::Changed);
        e.saving = saving;
        cases.push_back({e, {}});
    }
    // NotKept carries the name of the file that blocked the replacement in field and EEXIST as its
    // reason. The English must name that file and say it already exists.
    SaveFileError notKept = error(Kind::NotKept);
    notKept.field = "kv_data.replaced-20260401-090000";
    notKept.errorNumber = EEXIST;
    cases.push_back({notKept, {"kv_data.replaced-20260401-090000", "already exists"}});
    // fstat's and fsync's odd failures get words of their own.
    SaveFileError overflow = error(Kind::Unreadable);
    overflow.errorNumber = EOVERFLOW;
    cases.push_back({overflow, {"too large for this system"}});
    SaveFileError noFlush = error(Kind::WriteFailed);
    noFlush.errorNumber = EINVAL;
    cases.push_back({noFlush, {"reached the disk"}});
    // The system's reason, a known one and one the game has no words for.
    SaveFileError full = error(Kind::WriteFailed);
    full.errorNumber = ENOSPC;
    cases.push_back({full, {"disk is full"}});
    SaveFileError odd = error(Kind::Unreadable);
    // 9999 matches no known errno, so the English must fall back to showing the number itself.
    odd.errorNumber = 9999;
    cases.push_back({odd, {"9999"}});

    language::install(Language::English);
    for (const Case& c : cases) {
        const QString shown = texts::show(c.error.text());
        // report pairs the Japanese message() with what was shown, so a failure shows both.
        const std::string report = c.error.message() + " -> " + shown.toStdString();
        EXPECT_FALSE(hasJapanese(shown)) << report;
        EXPECT_TRUE(shown.contains(QString::fromStdString(path))) << report;
        for (const std::string& value : c.shown) EXPECT_TRUE(shown.contains(QString::fromStdString(value))) << report;
    }
    const QString held = texts::show(SaveFolderLock::heldMessage("/home/player/KORVALIS"));
    EXPECT_FALSE(hasJapanese(held)) << held.toStdString();
    EXPECT_TRUE(held.contains(QStringLiteral("/home/player/KORVALIS"))) << held.toStdString();
    // The unguarded-folder message must carry the folder and words for EACCES.
    const QString unguarded = texts::show(SaveFolderLock::unguardedMessage("/home/player/KORVALIS", EACCES));
    EXPECT_FALSE(hasJapanese(unguarded)) << unguarded.toStdString();
    EXPECT_TRUE(unguarded.contains(QStringLiteral("/home/player/KORVALIS"))) << unguarded.toStdString();
    EXPECT_TRUE(unguarded.contains(QStringLiteral("reading is not permitted"))) << unguarded.toStdString();

    // Japanese shows the save file's own words, byte for byte.
    language::install(Language::Japanese);
    for (const Case& c : cases) EXPECT_EQ(texts::show(c.error.text()).toStdString(), c.error.message());
    // Pins where the unknown error number sits inside the Japanese sentence, not just that it
    // appears.
    EXPECT_EQ(texts::show(odd.text()).toStdString(),
              "保存データ「" + path +
                  "」を読み込めません（システムエラー 9999）。ファイルを読めるようにするか、"
                  "別の保存データをタイトル画面にドロップしてください。");
}

}  // namespace
