/*
 * Checks the text that describeRecord makes from a SaveData and the two helpers it relies on. The
 * table has a header line, then one line per slot with its index, meaning and a right-aligned
 * value. After the slots come the hero name and the stage. Flag slots add "  set" or "  not set
 * (set is N)" after the value. stageText turns a stage and floor into words, and displayWidth
 * counts a wide character as two columns.
 */
#include "state/SaveReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Splits on '\n' with getline, so a trailing newline adds no empty last line and empty text gives
// no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The table line of one slot (the header is line 0).
std::string lineOfSlot(const std::string& table, int index) { return linesOf(table).at(size_t(index) + 1); }

}  // namespace

TEST(SaveReport, EverySlotHasItsLineWithIndexMeaningAndValue) {
    SaveData r;
    r.vars[slot::Gold] = 1634;
    // Written as -2147483647 - 1 because 2147483648 alone does not fit in int; this checks that
    // the table prints the full minimum value.
    r.vars[slot::UnusedLast] = -2147483647 - 1;
    r.heroName = HeroName::fromText("レオン");
    r.vars[slot::Stage] = 8;
    r.vars[slot::Floor] = 3;
    const std::string table = describeRecord(r);
    const std::string gold = lineOfSlot(table, slot::Gold);
    // rfind with start 0 can only match at position 0, so this is a prefix test.
    EXPECT_EQ(gold.rfind("  23  ゴールド gold   ", 0), 0u) << gold;
    // A space and then 1634 at the very end show the value is right-aligned with nothing after it.
    EXPECT_EQ(gold.substr(gold.size() - 5), " 1634") << gold;
    EXPECT_NE(lineOfSlot(table, slot::UnusedLast).find(" 100  not used"), std::string::npos);
    EXPECT_NE(lineOfSlot(table, slot::UnusedLast).find("-2147483648"), std::string::npos);
    // Every value ends in the same column, whatever the width of the meaning.
    const int end = displayWidth(lineOfSlot(table, 0));
    // The flag suffix is cut before measuring; on a non-flag line both finds give npos, so substr
    // keeps the whole line.
    for (int i = 0; i < slot::SlotCount; ++i) {
        std::string line = lineOfSlot(table, i);
        const size_t flag = line.find("  set");
        const size_t unset = line.find("  not set");
        line = line.substr(0, std::min(flag, unset));
        EXPECT_EQ(displayWidth(line), end) << line;
    }
    const auto lines = linesOf(table);
    EXPECT_EQ(lines.at(size_t(slot::SlotCount) + 2), "hero:  レオン");
    EXPECT_EQ(lines.at(size_t(slot::SlotCount) + 3), "stage: 8, in the fortress (ブリンダル), floor 3");
}

TEST(SaveReport, AFlagIsSetOnlyByItsOwnValue) {
    struct Case {
        int index;
        int value;
        const char* ends;
    };
    // Exact values count as set. The medal's 54 and 0 stay not set, and Gold, which is not a flag,
    // ends with just its value.
    for (const Case c :
         {Case{slot::SwordsmanMedal, 55, "55  set"}, Case{slot::SwordsmanMedal, 0, "0  not set (set is 55)"},
          Case{slot::SwordsmanMedal, 54, "54  not set (set is 55)"}, Case{slot::FortressKey, 77, "77  set"},
          Case{slot::SkillFirst + 1, 52, "52  set"}, Case{slot::SkillLast, 1, "1  not set (set is 3)"},
          Case{slot::DimensionGravity, 88, "88  set"}, Case{slot::Gold, 55, "55"}}) {
        SaveData r;
        r.vars[size_t(c.index)] = c.value;
        const std::string line = lineOfSlot(describeRecord(r), c.index);
        const std::string ends = c.ends;
        ASSERT_GE(line.size(), ends.size());
        EXPECT_EQ(line.substr(line.size() - ends.size()), ends) << line;
        // "set" must be missing on exactly the non-flag line, which is Gold here.
        EXPECT_EQ(line.find("set") == std::string::npos, c.index == slot::Gold) << line;
    }
}

TEST(SaveReport, StagesInWords) {
    EXPECT_EQ(stageText(5, 1).japanese(), stageText(6, 1).japanese());
    EXPECT_EQ(stageText(7, 1).japanese(), "in town (エルサーナ城下町)");
    EXPECT_EQ(stageText(8, 6).japanese(), "in the fortress (ブリンダル), floor 6");
    EXPECT_EQ(stageText(9, 1).japanese(), "scenario 3 finished");
    // -1, 0, 4 and 10 lie around both ends of the stages 5 to 9 tested above.
    for (int other : {0, 4, 10, -1}) EXPECT_NE(stageText(other, 1).japanese().find("not a stage"), std::string::npos);
}

TEST(SaveReport, WideCharactersTakeTwoColumns) {
    EXPECT_EQ(displayWidth(""), 0);
    EXPECT_EQ(displayWidth("HP 12"), 5);
    EXPECT_EQ(displayWidth("腕力"), 4);
    // Four full-width characters give 8 columns.
    EXPECT_EQ(displayWidth("ＨＰ：ー"), 8);
    // é is two bytes in UTF-8 but one column, so the width counts characters, not bytes.
    EXPECT_EQ(displayWidth("é"), 1);
}
