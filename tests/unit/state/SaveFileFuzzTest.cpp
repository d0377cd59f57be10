// Thousands of damaged copies of the sample hero, made by a seeded generator
// so that every run sees the same files: the loader never crashes or hangs,
// and each file either loads to the record it holds, or is refused and left
// exactly as it was.
#include "state/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so CR bytes and bytes above 0x7F come back exactly; the
// test compares this string before and after each load.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits on LF only, so a CR stays at the end of its line; "a\r\nb" gives {"a\r", "b"}, and a
// final LF adds no empty entry.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Puts an LF after every line, so a text that ended without one gains one whenever a mutation goes
// through the line list.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// A single seeded mt19937 makes every choice, so a given seed yields the same series of damaged
// texts on every run.
class Mutator {
public:
    explicit Mutator(unsigned seed) : gen_(seed) {}

    void mutate(std::string& text) {
        static const std::string alphabet = "0123456789,\"\r\n \t-+x\x83\x81";
        // Values at and one past the 16-bit and 32-bit limits, a far too long number, an empty
        // field, and hex and exponent forms.
        static const char* const numbers[] = {"32767",
                                              "32768",
                                              "-32768",
                                              "-32769",
                                              "2147483647",
                                              "2147483648",
                                              "-2147483648",
                                              "-2147483649",
                                              "99999999999999999999",
                                              "",
                                              "0x10",
                                              "1e3"};
        auto lines = splitLines(text);
        // Picks an index in [0, n); for n == 0 it returns 0, so the modulo never divides by zero.
        const auto at = [&](size_t n) { return n ? size_t(gen_() % n) : 0; };
        switch (gen_() % 13) {
        case 0:
            // Half the time the new byte comes from the alphabet, otherwise it is any byte the
            // generator gives, cut to a char.
            if (!text.empty()) text[at(text.size())] = char(gen_() % 2 ? alphabet[at(alphabet.size())] : char(gen_()));
            break;
        // Drawing from size + 1 positions lets the byte also go at the very end.
        case 1: text.insert(at(text.size() + 1), 1, alphabet[at(alphabet.size())]); break;
        case 2:
            if (!text.empty()) text.erase(at(text.size()), 1);
            break;
        case 3:
            if (!lines.empty()) {
                const size_t i = at(lines.size());
                lines.insert(lines.begin() + long(i), lines[i]);
                text = joinLines(lines);
            }
            break;
        case 4:
            if (!lines.empty()) {
                lines.erase(lines.begin() + long(at(lines.size())));
                text = joinLines(lines);
            }
            break;
        case 5:
            if (lines.size() > 1) {
                // The two indices are drawn separately and may be equal, in which case the text
                // stays the same.
                std::swap(lines[at(lines.size())], lines[at(lines.size())]);
                text = joinLines(lines);
            }
            break;
        case 6: {  // a field more on a line
            if (lines.empty()) break;
            std::string& l = lines[at(lines.size())];
            std::string field(1, ',');
            field += std::to_string(gen_() % 100);
            // Goes in before the CR when the line has one; find returns npos otherwise and min
            // turns that into the line's end, so "1,2,3\r" becomes "1,2,3,42\r".
            l.insert(std::min(l.find('\r'), l.size()), field);
            text = joinLines(lines);
            break;
        }
        // Cuts anywhere from empty to the full length, which leaves the text unchanged.
        case 7: text.resize(at(text.size() + 1)); break;
        case 8: text += gen_() % 2 ? "\r\n" : "7,7,7\r\n"; break;
        case 9: {  // one number replaced by one at or past its column's edge
            // The search starts at a random offset; with no digit after it nothing changes. Only
            // the digits are replaced, so a sign before them stays: "-5" with "2147483648" gives
            // "-2147483648".
            const size_t p = text.find_first_of("0123456789", at(text.size()));
            if (p == std::string::npos) break;
            const size_t e = text.find_first_not_of("0123456789", p);
            text.replace(p, (e == std::string::npos ? text.size() : e) - p, numbers[at(std::size(numbers))]);
            break;
        }
        case 10: {  // LF alone
            std::string t;
            for (const char c : text)
                if (c != '\r') t += c;
            text = t;
            break;
        }
        case 11: {  // blanks around a comma
            const size_t p = text.find(',', at(text.size()));
            if (p != std::string::npos) text.replace(p, 1, gen_() % 2 ? " , " : "\t,");
            break;
        }
        default: {  // a number in quotes
            const size_t p = text.find_first_of("0123456789", at(text.size()));
            if (p == std::string::npos) break;
            const size_t e = text.find_first_not_of("0123456789", p);
            // The closing quote goes in first, at e, so p still points at the first digit: "12,3"
            // becomes "\"12\",3".
            text.insert(e == std::string::npos ? text.size() : e, 1, '"');
            text.insert(p, 1, '"');
            break;
        }
        }
    }

private:
    std::mt19937 gen_;
};

// What an accepted file holds, read without the loader: line i (i < 101)
// without its blanks, quotes and CR is "a,b,c"; the next line is the quoted
// name.
::testing::AssertionResult holds(const std::string& text, const SaveData& r) {
    const auto lines = splitLines(text);
    // Lines past the name line are not looked at here.
    if (lines.size() < size_t(slot::SlotCount + 1))
        return ::testing::AssertionFailure() << "only " << lines.size() << " lines";
    for (int i = 0; i < slot::SlotCount; ++i) {
        std::string bare;
        for (const char c : lines[size_t(i)])
            if (c != ' ' && c != '\t' && c != '"' && c != '\r') bare += c;
        long long a = 0, v = 0, b = 0;
        char end = 0;
        // The trailing %c catches anything after the third number: four matches mean extra text,
        // fewer mean a missing field, and only exactly three pass.
        if (std::sscanf(bare.c_str(), "%lld,%lld,%lld%c", &a, &v, &b, &end) != 3)
            return ::testing::AssertionFailure() << "line " << i + 1 << " is " << lines[size_t(i)];
        // The comparison is made in long long, so a text value beyond a field's range cannot match
        // a stored value by truncation.
        if (a != r.fillerA[size_t(i)] || v != r.vars[size_t(i)] || b != r.fillerB[size_t(i)])
            return ::testing::AssertionFailure()
                   << "line " << i + 1 << " " << lines[size_t(i)] << " read as " << r.fillerA[size_t(i)] << ","
                   << r.vars[size_t(i)] << "," << r.fillerB[size_t(i)];
    }
    std::string name = lines[size_t(slot::SlotCount)];
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ' || name.back() == '\t')) name.pop_back();
    const size_t open = name.find('"');
    // The size check keeps the substr length from going negative; for "  \"Al\"" open is 2 and the
    // bytes compared are "Al".
    if (open == std::string::npos || name.size() < open + 2 || name.back() != '"' ||
        name.substr(open + 1, name.size() - open - 2) != r.heroName.bytes())
        return ::testing::AssertionFailure() << "name line " << name;
    return ::testing::AssertionSuccess();
}

TEST(SaveFileFuzz, DamagedCopiesLoadWholeOrAreRefusedUntouched) {
    const std::string sample = slurp(KORVALIS_SOURCE_DIR "/saves/kv_data");
    ASSERT_FALSE(sample.empty());
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("kv-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "kv_data").string();

    // Two fixed seeds: one for what each edit does, one for how many edits (one to three) each
    // copy gets.
    Mutator mutator(20261213);
    std::mt19937 edits(7);
    int loaded = 0, refused = 0;
    for (int n = 0; n < 4000; ++n) {
        std::string text = sample;
        for (int e = 1 + int(edits() % 3); e > 0; --e) mutator.mutate(text);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

        SaveData r;
        std::optional<SaveFileError> error;
        const bool ok = SaveFile(path).load(r, error);
        // Checked before the result is counted, so a refused file and a loaded one are both
        // required to stay byte for byte.
        ASSERT_EQ(slurp(path), text) << "file " << n << ": loading changed the file";
        if (!ok) {
            ++refused;
            ASSERT_TRUE(error.has_value());
            // A long bad field must be quoted only by its start, keeping the message within 400
            // bytes beyond the path.
            ASSERT_LT(error->message().size(), path.size() + 400) << "file " << n;
            continue;
        }
        ++loaded;
        // The record is checked against the text by a reader independent of the loader.
        ASSERT_TRUE(holds(text, r)) << "file " << n << " was misread:\n" << text;
        // Written back, it reads as the same record.
        SaveData again;
        // Formatting the loaded record and parsing it again has to give back the same values and
        // name bytes.
        ASSERT_TRUE(parseRecord(formatRecord(r), path, again, error)) << "file " << n << ": " << error->message();
        ASSERT_EQ(again.vars, r.vars) << "file " << n;
        ASSERT_EQ(again.fillerA, r.fillerA) << "file " << n;
        ASSERT_EQ(again.fillerB, r.fillerB) << "file " << n;
        ASSERT_EQ(again.heroName, r.heroName) << "file " << n;
    }
    fs::remove_all(dir);
    // Both ways are well exercised.
    EXPECT_GT(loaded, 400);
    EXPECT_GT(refused, 1500);
    std::printf("%d loaded, %d refused\n", loaded, refused);
}

}  // namespace
