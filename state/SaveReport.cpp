/*
 * Builds a plain-text report of a save record: a table with one row per slot (index, meaning,
 * value and, for some slots, whether they hold their "set" value), then the hero's name and stage.
 * describeRecord finds each slot's meaning among the ranges of slot::SlotMeanings with meaningOf.
 * It lines the columns up by displayWidth, which counts wide characters as two columns. Every text
 * goes through the caller's SayText, or is given in Japanese when none is given.
 */
#include "state/SaveReport.h"

#include "state/SaveFile.h"
#include "state/SlotMeanings.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* ReportContext = "report";
constexpr const char* SlotContext = "slot";

// Linear search: the first range holding the index wins, and a slot outside every range gets
// nullptr, so its meaning column stays blank.
const slot::SlotMeaning* meaningOf(int index) {
    for (const auto& m : slot::SlotMeanings)
        if (index >= m.first && index <= m.last) return &m;
    return nullptr;
}

// Code points that take two columns in a terminal, such as Hangul, CJK and fullwidth forms. U+303F
// is counted as one.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::string padded(const std::string& text, int width) {
    // Text already as wide as `width` or wider gets no blanks and is not cut.
    return text + std::string(size_t(std::max(0, width - displayWidth(text))), ' ');
}

std::string rightAligned(const std::string& text, int width) {
    return std::string(size_t(std::max(0, width - displayWidth(text))), ' ') + text;
}

}  // namespace

int displayWidth(const std::string& s) {
    int width = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The byte count comes from the lead byte, so "日" (E6 97 A5) gives 3, then U+65E5, then
        // width 2. A stray continuation byte or invalid lead byte counts as one byte of width 1.
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
        // Stops at the string's end, so a sequence cut short is decoded from the bytes there are,
        // and `i` then passes the end and the loop stops.
        for (int k = 1; k < length && i + size_t(k) < s.size(); ++k) c = (c << 6) | (s[i + size_t(k)] & 0x3F);
        width += isWide(c) ? 2 : 1;
        i += size_t(length);
    }
    return width;
}

Text stageText(int stage, int floor) {
    switch (stage) {
    case stage::FromPreviousScenario:
    case stage::FromPreviousScenarioToo:
        return {ReportContext, KV_TEXT("report", "from scenario 2, the opening story not yet seen")};
    case stage::InTown: return {ReportContext, KV_TEXT("report", "in town (エルサーナ城下町)")};
    case stage::InFortress:
        return {ReportContext, KV_TEXT("report", "in the fortress (ブリンダル), floor %1"), {TextArg::number(floor)}};
    case stage::Finished: return {ReportContext, KV_TEXT("report", "scenario 3 finished")};
    }
    // Any other stage value, including one out of range.
    return {ReportContext, KV_TEXT("report", "not a stage of this scenario: the game will refuse this file")};
}

std::string describeRecord(const SaveData& record, const SayText& sayIn) {
    const SayText say = sayIn ? sayIn : [](const Text& t) { return t.japanese(); };
    const auto word = [&](const char* source) { return say(Text(ReportContext, source)); };
    std::vector<std::string> meanings;
    int nameWidth = 0;
    // Each meaning is said once, and the column is as wide as the widest said meaning.
    for (const auto& m : slot::SlotMeanings) {
        meanings.push_back(say(Text(SlotContext, m.meaning)));
        nameWidth = std::max(nameWidth, displayWidth(meanings.back()));
    }
    // -2147483648 is 11 characters.
    constexpr int valueWidth = 11;  // the widest 32-bit value

    std::string out = word(KV_TEXT("report", "slot")) + "  " + padded(word(KV_TEXT("report", "meaning")), nameWidth) +
                      "  " + rightAligned(word(KV_TEXT("report", "value")), valueWidth) + "\n";
    for (int i = 0; i < slot::SlotCount; ++i) {
        const slot::SlotMeaning* m = meaningOf(i);
        const int value = record.vars[size_t(i)];
        char index[16];
        std::snprintf(index, sizeof index, "%4d", i);
        // `meanings` was filled in SlotMeanings order, so the pointer difference indexes it.
        const std::string meaning = m ? meanings[size_t(m - slot::SlotMeanings)] : std::string();
        std::string line = std::string(index) + "  " + padded(meaning, nameWidth) + "  " +
                           rightAligned(std::to_string(value), valueWidth);
        // A setValue of 0 means the slot has no marker. With setValue 1, a value of 1 reads "set"
        // and 0 reads "not set (set is 1)".
        if (m && m->setValue != 0)
            line += "  " + (value == m->setValue ? word(KV_TEXT("report", "set"))
                                                 : say(Text(ReportContext, KV_TEXT("report", "not set (set is %1)"),
                                                            {TextArg::number(m->setValue)})));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    // The name as a message box shows it: no byte of it reaches the terminal as a command.
    out += "\n" +
           say(Text(ReportContext, KV_TEXT("report", "hero:  %1"),
                    {TextArg::verbatim(visibleText(record.heroName.text()))})) +
           "\n";
    // The floor only shows up for the fortress stage.
    out += say(Text(ReportContext, KV_TEXT("report", "stage: %1, %2"),
                    {TextArg::number(record.vars[slot::Stage]),
                     TextArg::verbatim(say(stageText(record.vars[slot::Stage], record.vars[slot::Floor])))})) +
           "\n";
    return out;
}
