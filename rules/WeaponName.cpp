#include "rules/WeaponName.h"

#include "state/Slots.h"

#include <array>
#include <span>

namespace weapon {
namespace {

struct Row {
    int statisticSlot;
    std::span<const int> thresholds;
    std::span<const std::string_view> words;
};

// 知力: the first word.
constexpr int Thresholds1[] = {20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 140, 160, 200};
constexpr std::string_view Words1[] = {
    "くすんで", "錆びにうもれた", "見えない", "暗闇の", "暗黒の",     "漆黒の",   "大いなる闇に棲む",
    "大空の",   "天空の",         "天使の",   "美しき", "神の宿りし", "大天使の", "意思をもつ",
};
// 魅力
constexpr int Thresholds2[] = {20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 140, 160};
constexpr std::string_view Words2[] = {
    "ありふれた", "白刃の", "青白い",   "輝く",     "血吸いの", "宝石のちりばめられた", "飾り立てられた", "宝石細工の",
    "光輝く",     "神秘の", "神々しき", "邪悪なる", "大魔道の",
};
// 腕力
constexpr int Thresholds3[] = {20, 25, 30, 35, 40, 45, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260};
constexpr std::string_view Words3[] = {
    "刃こぼれの", "護身用の", "愛用の",   "豪華な", "剣士の",     "騎士の",   "魔法剣士の", "魔道の",   "殺戮者の",
    "暗殺者の",   "狂戦士の", "邪悪なる", "勇者の", "悪魔殺しの", "竜殺しの", "邪神殺しの", "神殺しの",
};
// 敏捷値: the kind of blade.
constexpr int Thresholds4[] = {20, 25, 30, 35, 40, 60, 90, 120, 150};
constexpr std::string_view Words4[] = {
    "短剣", "小剣", "長剣", "刀", "両刃の剣", "大剣", "殺人剣", "魔法剣", "神剣", "大精霊の剣",
};
// 精神力: the grade, written in parentheses.
constexpr int Thresholds5[] = {20, 30, 40, 50, 80, 120, 160};
constexpr std::string_view Words5[] = {"粗末", "普通", "補強", "頑丈", "完全", "魔法", "精霊", "神器"};

// Each list has one word more than its row has thresholds: tier 0 is the
// word of a statistic that exceeds none of them.
static_assert(std::size(Words1) == std::size(Thresholds1) + 1);
static_assert(std::size(Words2) == std::size(Thresholds2) + 1);
static_assert(std::size(Words3) == std::size(Thresholds3) + 1);
static_assert(std::size(Words4) == std::size(Thresholds4) + 1);
static_assert(std::size(Words5) == std::size(Thresholds5) + 1);

const std::array<Row, WordCount> Rows = {{
    {slot::Intelligence, Thresholds1, Words1},
    {slot::Charm, Thresholds2, Words2},
    {slot::Strength, Thresholds3, Words3},
    {slot::Agility, Thresholds4, Words4},
    {slot::Mind, Thresholds5, Words5},
}};

}  // namespace

int tierFor(int word, int32_t statistic, int32_t stored) {
    int tier = stored;
    const auto& thresholds = Rows.at(word).thresholds;
    for (size_t n = 0; n < thresholds.size(); ++n)
        if (statistic > thresholds[n]) tier = int(n) + 1;
    return tier;
}

std::string_view wordAt(int word, int32_t tier) {
    const auto& words = Rows.at(word).words;
    if (tier < 0 || size_t(tier) >= words.size()) return {};
    return words[size_t(tier)];
}

std::string nameOf(const int32_t (&tiers)[WordCount]) {
    std::string name;
    for (int w = 0; w < WordCount - 1; ++w) name += wordAt(w, tiers[w]);
    name += '(';
    name += wordAt(WordCount - 1, tiers[WordCount - 1]);
    name += ')';
    return name;
}

namespace {
// Reads words `word`.. of a name from its start; true when they spell it all.
// A tier outside its list spells no word.
bool readWords(int word, std::string_view rest, std::vector<std::string>& parts) {
    if (word == WordCount - 1) {
        if (rest == "()") {
            parts.emplace_back(rest);
            return true;
        }
        for (const std::string_view w : Rows[size_t(word)].words)
            if (rest.size() == w.size() + 2 && rest.front() == '(' && rest.back() == ')' &&
                rest.substr(1, w.size()) == w) {
                parts.emplace_back(rest);
                return true;
            }
        return false;
    }
    for (const std::string_view w : Rows[size_t(word)].words) {
        if (!rest.starts_with(w)) continue;
        parts.emplace_back(w);
        if (readWords(word + 1, rest.substr(w.size()), parts)) return true;
        parts.pop_back();
    }
    return readWords(word + 1, rest, parts);
}
}  // namespace

std::vector<std::string> partsOf(std::string_view name) {
    std::vector<std::string> parts;
    if (!readWords(0, name, parts)) return {std::string(name)};
    return parts;
}

std::string nameWeapon(SaveData& record) {
    int32_t tiers[WordCount];
    for (int w = 0; w < WordCount; ++w) {
        int32_t& stored = record.vars[size_t(slot::WeaponWordFirst + w)];
        stored = tierFor(w, record.vars[size_t(Rows[size_t(w)].statisticSlot)], stored);
        tiers[w] = stored;
    }
    return nameOf(tiers);
}

}  // namespace weapon
