// The hero's panel shows every name and number without cutting it off
// unmarked: a long name ends in "…" (the whole one is the panel's hint),
// long numbers shrink, and anything still too long ends in "…".
#include "TestApp.h"
#include "platform/Fonts.h"
#include "shell/CharacterPanel.h"
#include "shell/FittingLabel.h"
#include "state/SaveData.h"
#include "state/Slots.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace {

// How a number label is expected to draw: in its design font, in a smaller point size, or cut with
// an ellipsis.
enum Look { Design, Smaller, Elided };

// What the label draws fits inside it.
void expectFits(const FittingLabel* label, const std::string& what) {
    const FittingLabel::Shown shown = label->shown();
    // The room is the contents width less the margin on both sides and the indent; the shown text,
    // measured in the shown font, must fit in it.
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.text), room) << what;
    // The height check allows one pixel of slack.
    EXPECT_LE(QFontMetrics(shown.font).height(), label->contentsRect().height() + 1) << what;
}

}  // namespace

// The label keeps the whole name as its text and the panel shows it as the tooltip; only the drawn
// text is cut, and never by changing the font.
TEST(CharacterPanel, LongNamesEndInAMarkAndTheWholeNameIsTheHint) {
    ASSERT_TRUE(testApp());
    const struct {
        const char* name;
        bool whole;  // shown as it is
    } cases[] = {
        {"ジーク", true},
        {"ジークフリード", true},
        {"ジークフリード・フォン・アルベルト", false},  // 17 characters
        {"Siegfried von Albrecht-Lindenau", false},
    };
    for (const auto& c : cases) {
        CharacterPanel panel;
        fonts::applyTo(&panel);
        SaveData record;
        record.heroName = HeroName::fromText(c.name);
        panel.fill(record);
        const auto* name = panel.findChild<FittingLabel*>(QStringLiteral("名前"));
        ASSERT_TRUE(name);
        const QString full = QString::fromUtf8(c.name);
        EXPECT_EQ(name->text(), full) << "scripts and hints read the whole name";
        EXPECT_EQ(panel.toolTip(), full) << c.name;
        const FittingLabel::Shown shown = name->shown();
        EXPECT_EQ(shown.font, name->font()) << c.name << ": the name keeps its face";
        if (c.whole) {
            EXPECT_EQ(shown.text, full) << c.name;
        } else {
            ASSERT_TRUE(shown.text.endsWith(QChar(0x2026))) << c.name << " shows " << shown.text.toStdString();
            // chopped(1) removes the mark, so what remains must be a prefix of the full name, cut
            // only at its end.
            EXPECT_TRUE(full.startsWith(shown.text.chopped(1))) << shown.text.toStdString();
            // Eight characters, mark included, is the least the name label is expected to show.
            EXPECT_GE(shown.text.size(), 8) << "as much of the name as fits";
        }
        expectFits(name, c.name);
    }
}

TEST(CharacterPanel, LongNumbersShrinkThenEndInAMark) {
    ASSERT_TRUE(testApp());
    const struct {
        int32_t value;
        Look look;
    } cases[] = {
        {150, Design},    {9999, Design},      {123456, Design},     {9999999, Design},
        {100000, Design}, {99999999, Smaller}, {2147483647, Elided}, {-2147483647, Elided},
    };
    const char* const numbers[] = {"現在HP表示", "最大HP表示", "現在MP表示", "最大MP表示"};
    const int numberSlots[] = {slot::Hp, slot::MaxHp, slot::Mp, slot::MaxMp};
    for (const auto& c : cases) {
        CharacterPanel panel;
        fonts::applyTo(&panel);
        SaveData record;
        // All four number slots get the same value so every HP and MP label is checked against it.
        for (int s : numberSlots) record.vars[size_t(s)] = c.value;
        panel.fill(record);
        for (const char* n : numbers) {
            const auto* label = panel.findChild<FittingLabel*>(QString::fromUtf8(n));
            ASSERT_TRUE(label) << n;
            const std::string what = std::string(n) + " " + std::to_string(c.value);
            // The label's text keeps the whole number; only what is drawn may shrink or be cut.
            EXPECT_EQ(label->text(), QString::number(c.value)) << what;
            const FittingLabel::Shown shown = label->shown();
            switch (c.look) {
            case Design:
                EXPECT_EQ(shown.text, label->text()) << what;
                EXPECT_EQ(shown.font, label->font()) << what;
                break;
            case Smaller:
                EXPECT_EQ(shown.text, label->text()) << what;
                EXPECT_LT(shown.font.pointSize(), label->font().pointSize()) << what;
                EXPECT_GE(shown.font.pointSize(), 9) << what << ": smaller than the game's smallest text";
                break;
            // An elided number only has to end in the mark; its font may be either size.
            case Elided: EXPECT_TRUE(shown.text.endsWith(QChar(0x2026))) << what; break;
            }
            expectFits(label, what);
        }
    }
}
