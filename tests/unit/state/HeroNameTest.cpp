#include "state/HeroName.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;   // UTF-8
    const char* bytes;  // code page 932
};

// Characters where code page 932 and the JIS table part ways, and the
// single-byte kana.
const Case Cases[] = {
    {"勇者", "\x97\x45\x8E\xD2"},
    {"～", "\x81\x60"},          // FULLWIDTH TILDE, not WAVE DASH
    {"－", "\x81\x7C"},          // FULLWIDTH HYPHEN-MINUS
    {"①②", "\x87\x40\x87\x41"},  // NEC circled digits
    {"ｶｲ", "\xB6\xB2"},          // half-width kana
    {"Ａ ｂ,c", "\x82\x60 \x82\x82,c"},
    {"", ""},
};

TEST(HeroName, ConvertsBothWaysAsWindowsDoes) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HeroName::fromBytes(c.bytes).text(), c.text);
        EXPECT_EQ(HeroName::fromText(c.text).bytes(), c.bytes);
    }
}

TEST(HeroName, MinusSignAndWaveDashTakeTheFullWidthForms) {
    EXPECT_EQ(HeroName::fromText("\xE2\x88\x92").bytes(), "\x81\x7C");  // − U+2212
    EXPECT_EQ(HeroName::fromText("\xE3\x80\x9C").bytes(), "\x81\x60");  // 〜 U+301C
}

TEST(HeroName, KeepsBytesThatDoNotConvert) {
    // A lone lead byte and an unassigned byte: shown as U+FFFD, kept as read.
    const std::string raw = "\x97\x45\xFF\x81";
    const HeroName name = HeroName::fromBytes(raw);
    EXPECT_EQ(name.bytes(), raw);
    EXPECT_EQ(name.text(), "勇\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(HeroName, UnencodableCharactersBecomeQuestionMarks) { EXPECT_EQ(HeroName::fromText("A😀B").bytes(), "A?B"); }

}  // namespace
