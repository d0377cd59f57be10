#include "state/SaveReport.h"

#include "state/SaveFile.h"
#include "state/SlotMeanings.h"

#include <algorithm>
#include <cstdio>

namespace {

const slot::SlotMeaning* meaningOf(int index) {
    for (const auto& m : slot::SlotMeanings)
        if (index >= m.first && index <= m.last) return &m;
    return nullptr;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::string padded(const std::string& text, int width) {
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
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + size_t(k) < s.size(); ++k) c = (c << 6) | (s[i + size_t(k)] & 0x3F);
        width += isWide(c) ? 2 : 1;
        i += size_t(length);
    }
    return width;
}

std::string stageInWords(int stage, int floor) {
    switch (stage) {
    case stage::FromPreviousScenario:
    case stage::FromPreviousScenarioToo: return "from scenario 2, the opening story not yet seen";
    case stage::InTown: return "in town (エルサーナ城下町)";
    case stage::InFortress: return "in the fortress (ブリンダル), floor " + std::to_string(floor);
    case stage::Finished: return "scenario 3 finished";
    }
    return "not a stage of this scenario: the game will refuse this file";
}

std::string describeRecord(const SaveData& record) {
    int nameWidth = 0;
    for (const auto& m : slot::SlotMeanings) nameWidth = std::max(nameWidth, displayWidth(m.meaning));
    constexpr int valueWidth = 11;  // the widest 32-bit value

    std::string out = "slot  " + padded("meaning", nameWidth) + "  " + rightAligned("value", valueWidth) + "\n";
    for (int i = 0; i < slot::SlotCount; ++i) {
        const slot::SlotMeaning* m = meaningOf(i);
        const int value = record.vars[size_t(i)];
        char index[16];
        std::snprintf(index, sizeof index, "%4d", i);
        std::string line = std::string(index) + "  " + padded(m ? m->meaning : "", nameWidth) + "  " +
                           rightAligned(std::to_string(value), valueWidth);
        if (m && m->setValue != 0)
            line += value == m->setValue ? "  set" : "  not set (set is " + std::to_string(m->setValue) + ")";
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    // The name as a message box shows it: no byte of it reaches the terminal as a command.
    out += "\nhero:  " + visibleText(record.heroName.text()) + "\n";
    out += "stage: " + std::to_string(record.vars[slot::Stage]) + ", " +
           stageInWords(record.vars[slot::Stage], record.vars[slot::Floor]) + "\n";
    return out;
}
