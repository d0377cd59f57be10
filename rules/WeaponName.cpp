/*
 * Turns five statistics into word tiers and tiers back into the weapon's name through Rows, where
 * each row ties one statistic slot to ascending thresholds and to a word list one entry longer, in
 * spelling order. updateTiers stores the tiers in the record, and tierFor takes the stored tier as
 * its fallback. nameOf spells the Japanese name from tiers, weaponName builds a translatable Text
 * from the record, and partsOf splits a spelt name back into its words by backtracking over the
 * same lists.
 */
#include "rules/WeaponName.h"

#include "state/Slots.h"

#include <array>
#include <span>
#include <vector>

namespace weapon {
namespace {

// The translators' context of each list: a word may stand in two lists
// (邪悪なる) and read differently in each.
constexpr const char* ListContexts[WordCount] = {"weapon1", "weapon2", "weapon3", "weapon4", "weapon5"};

struct Row {
    int statisticSlot;
    std::span<const int> thresholds;
    std::span<const std::string_view> words;
};

// 知力: the first word.
constexpr int Thresholds1[] = {20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 140, 160, 200};
// Indexed by tier: Words1[n] is spelt once 知力 exceeds n thresholds, so above 200 it is the last
// word, 意思をもつ.
constexpr std::string_view Words1[] = {
    KV_TEXT("weapon1", "くすんで"),         KV_TEXT("weapon1", "錆びにうもれた"), KV_TEXT("weapon1", "見えない"),
    KV_TEXT("weapon1", "暗闇の"),           KV_TEXT("weapon1", "暗黒の"),         KV_TEXT("weapon1", "漆黒の"),
    KV_TEXT("weapon1", "大いなる闇に棲む"), KV_TEXT("weapon1", "大空の"),         KV_TEXT("weapon1", "天空の"),
    KV_TEXT("weapon1", "天使の"),           KV_TEXT("weapon1", "美しき"),         KV_TEXT("weapon1", "神の宿りし"),
    KV_TEXT("weapon1", "大天使の"),         KV_TEXT("weapon1", "意思をもつ"),
};
// 魅力
constexpr int Thresholds2[] = {20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 140, 160};
constexpr std::string_view Words2[] = {
    KV_TEXT("weapon2", "ありふれた"),     KV_TEXT("weapon2", "白刃の"),     KV_TEXT("weapon2", "青白い"),
    KV_TEXT("weapon2", "輝く"),           KV_TEXT("weapon2", "血吸いの"),   KV_TEXT("weapon2", "宝石のちりばめられた"),
    KV_TEXT("weapon2", "飾り立てられた"), KV_TEXT("weapon2", "宝石細工の"), KV_TEXT("weapon2", "光輝く"),
    KV_TEXT("weapon2", "神秘の"),         KV_TEXT("weapon2", "神々しき"),   KV_TEXT("weapon2", "邪悪なる"),
    KV_TEXT("weapon2", "大魔道の"),
};
// 腕力
constexpr int Thresholds3[] = {20, 25, 30, 35, 40, 45, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260};
// The gap between 45 and 80 makes one wide tier: 腕力 50 exceeds six thresholds, so tier 6, 魔法剣士の,
// covers 46..80.
constexpr std::string_view Words3[] = {
    KV_TEXT("weapon3", "刃こぼれの"), KV_TEXT("weapon3", "護身用の"),   KV_TEXT("weapon3", "愛用の"),
    KV_TEXT("weapon3", "豪華な"),     KV_TEXT("weapon3", "剣士の"),     KV_TEXT("weapon3", "騎士の"),
    KV_TEXT("weapon3", "魔法剣士の"), KV_TEXT("weapon3", "魔道の"),     KV_TEXT("weapon3", "殺戮者の"),
    KV_TEXT("weapon3", "暗殺者の"),   KV_TEXT("weapon3", "狂戦士の"),   KV_TEXT("weapon3", "邪悪なる"),
    KV_TEXT("weapon3", "勇者の"),     KV_TEXT("weapon3", "悪魔殺しの"), KV_TEXT("weapon3", "竜殺しの"),
    KV_TEXT("weapon3", "邪神殺しの"), KV_TEXT("weapon3", "神殺しの"),
};
// 敏捷値: the kind of blade.
constexpr int Thresholds4[] = {20, 25, 30, 35, 40, 60, 90, 120, 150};
constexpr std::string_view Words4[] = {
    KV_TEXT("weapon4", "短剣"),       KV_TEXT("weapon4", "小剣"),     KV_TEXT("weapon4", "長剣"),
    KV_TEXT("weapon4", "刀"),         KV_TEXT("weapon4", "両刃の剣"), KV_TEXT("weapon4", "大剣"),
    KV_TEXT("weapon4", "殺人剣"),     KV_TEXT("weapon4", "魔法剣"),   KV_TEXT("weapon4", "神剣"),
    KV_TEXT("weapon4", "大精霊の剣"),
};
// 精神力: the grade, written in parentheses.
constexpr int Thresholds5[] = {20, 30, 40, 50, 80, 120, 160};
// The grade is the only word spelt inside parentheses, by nameOf and by the weaponName pattern
// alike.
constexpr std::string_view Words5[] = {
    KV_TEXT("weapon5", "粗末"), KV_TEXT("weapon5", "普通"), KV_TEXT("weapon5", "補強"), KV_TEXT("weapon5", "頑丈"),
    KV_TEXT("weapon5", "完全"), KV_TEXT("weapon5", "魔法"), KV_TEXT("weapon5", "精霊"), KV_TEXT("weapon5", "神器")};

// Each list has one word more than its row has thresholds: tier 0 is the
// word of a statistic that exceeds none of them.
static_assert(std::size(Words1) == std::size(Thresholds1) + 1);
static_assert(std::size(Words2) == std::size(Thresholds2) + 1);
static_assert(std::size(Words3) == std::size(Thresholds3) + 1);
static_assert(std::size(Words4) == std::size(Thresholds4) + 1);
static_assert(std::size(Words5) == std::size(Thresholds5) + 1);

// Row w feeds record slot WeaponWordFirst + w and uses ListContexts[w]; the row order is the
// spelling order.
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
    // Thresholds ascend, so the last one exceeded is also the count exceeded: 敏捷値 45 exceeds 20,
    // 25, 30, 35 and 40 and gets tier 5, 大剣, while 敏捷値 20 exceeds none and keeps the stored tier.
    // Rows.at throws std::out_of_range for a word outside 0..4.
    for (size_t n = 0; n < thresholds.size(); ++n)
        if (statistic > thresholds[n]) tier = int(n) + 1;
    return tier;
}

std::string_view wordAt(int word, int32_t tier) {
    const auto& words = Rows.at(word).words;
    // A stored tier comes from the record and may be any number; outside the list it spells
    // nothing rather than reading past the list.
    if (tier < 0 || size_t(tier) >= words.size()) return {};
    return words[size_t(tier)];
}

std::string nameOf(const int32_t (&tiers)[WordCount]) {
    std::string name;
    // Words 1..4 are joined with no separator, which is why partsOf has to search for the
    // boundaries.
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
        // The grade must be all that remains, in parentheses; "()" is a grade that spelt nothing.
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
    // Words run together and one word can begin with another, so each candidate that prefixes the
    // rest is tried in turn; when the later words cannot finish the name it is popped and the next
    // candidate tried.
    for (const std::string_view w : Rows[size_t(word)].words) {
        if (!rest.starts_with(w)) continue;
        parts.emplace_back(w);
        if (readWords(word + 1, rest.substr(w.size()), parts)) return true;
        parts.pop_back();
    }
    // No word of this list fits: it is read as a tier that spelt nothing and the same text goes on
    // to the next list, leaving parts with fewer than five entries.
    return readWords(word + 1, rest, parts);
}
}  // namespace

std::vector<std::string> partsOf(std::string_view name) {
    std::vector<std::string> parts;
    if (!readWords(0, name, parts)) return {std::string(name)};
    return parts;
}

void updateTiers(SaveData& record) {
    for (int w = 0; w < WordCount; ++w) {
        // The slot is both tierFor's fallback and its destination, so a statistic at or below its
        // first threshold leaves the tier untouched.
        int32_t& stored = record.vars[size_t(slot::WeaponWordFirst + w)];
        stored = tierFor(w, record.vars[size_t(Rows[size_t(w)].statisticSlot)], stored);
    }
}

Text weaponName(const SaveData& record) {
    int32_t tiers[WordCount];
    for (int w = 0; w < WordCount; ++w) tiers[w] = record.vars[size_t(slot::WeaponWordFirst + w)];
    // Each language puts the five words in its own order (the order is the
    // translation of this pattern, each word one of its lists' translation).
    std::vector<TextArg> words;
    words.reserve(WordCount);
    for (int w = 0; w < WordCount; ++w)
        words.push_back(TextArg::name(ListContexts[w], std::string(wordAt(w, tiers[w]))));
    return Text("weapon", KV_TEXT("weapon", "%1%2%3%4(%5)"), std::move(words));
}

}  // namespace weapon
