/*
 * Checks SaveFile's text format and how it fails. save writes one CRLF line per slot, holding a
 * filler, the slot value and a second filler, and then the quoted name; load reads this back,
 * accepts looser input, and reports damage as a SaveFileError with a kind, a line and a message
 * that names the file. Each test runs in its own temporary folder made by SetUp. A failed load or
 * save must leave both the record in memory and the file on disk as they were, and the last test
 * kills a saving process to check that the file is always one whole record.
 */
#include "state/SaveFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name holds the process id and the test name, so concurrent runs and the tests
        // of one run never share a file. remove_all first clears anything a crashed earlier run
        // left there.
        dir = fs::temp_directory_path() /
              ("kv-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "kv_data").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode writes the bytes exactly, so tests control line endings and stray bytes.
    void writeText(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string readText() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static SaveData sample() {
        SaveData r;
        // The values follow i * 1000 - 7, so slot 0 holds -7 and slot 1 holds 993.
        for (int i = 0; i < slot::Count; ++i) r.vars[i] = i * 1000 - 7;  // every slot distinct, some negative
        r.heroName = HeroName::fromBytes("\x97\x45\x8E\xD2 \x82\xA0,b");  // 勇者 あ,b
        return r;
    }

    fs::path dir;
    std::string path;
};

// Fills the noise columns with fixed values so the text can be compared.
const FillerSource kSteady = [](int low, int high) { return low + high; };

// kSteady returns low + high for each filler. The first column's range of 1..50 gives 51 and the
// third column's range of 1..100 gives 101, so every slot line reads 51,VALUE,101.
TEST_F(SaveFileTest, WritesTheSeriesFormatExactly) {
    SaveData r;
    r.vars[0] = 3;
    r.vars[23] = -250;
    r.vars[100] = 2147483647;
    r.heroName = HeroName::fromBytes("\x83\x41\x83\x8B");  // アル
    std::optional<SaveFileError> error;
    // save takes the record by reference and stores the fillers it drew back into it.
    ASSERT_TRUE(SaveFile(path).save(r, kSteady, error));

    std::string expected;
    for (int i = 0; i < slot::Count; ++i)
        expected += "51," + std::to_string(r.vars[i]) + ",101\r\n";
    expected += "\"\x83\x41\x83\x8B\"\r\n";
    EXPECT_EQ(readText(), expected);
    EXPECT_EQ(r.fillerA[0], 51) << "the record keeps the fillers it wrote";
    // A successful save leaves nothing at temporaryPath, the place where save writes before the
    // real file is replaced.
    EXPECT_FALSE(fs::exists(SaveFile(path).temporaryPath()));
}

TEST_F(SaveFileTest, RoundTripKeepsEveryValueAndTheNameBytes) {
    SaveData written = sample();
    // Leading and trailing blanks must survive the round trip, so load must not trim anything
    // inside the quotes.
    written.heroName = HeroName::fromBytes("  \x97\x45\xFF,\x81 ");  // blanks, a comma, bytes that do not convert
    std::optional<SaveFileError> error;
    std::mt19937 gen(1);
    // The generator has a fixed seed, so the drawn fillers repeat from run to run.
    const FillerSource random = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    ASSERT_TRUE(SaveFile(path).save(written, random, error));

    SaveData read;
    ASSERT_TRUE(SaveFile(path).load(read, error)) << error->message();
    EXPECT_EQ(read.vars, written.vars);
    EXPECT_EQ(read.heroName.bytes(), written.heroName.bytes());
    for (int i = 0; i < slot::Count; ++i) {
        // Fillers read back must lie in the ranges that save draws from.
        EXPECT_GE(read.fillerA[i], 1);
        EXPECT_LE(read.fillerA[i], 50);
        EXPECT_GE(read.fillerB[i], 1);
        EXPECT_LE(read.fillerB[i], 100);
    }

    // Saved again: the same record, fresh fillers.
    const std::string first = readText();
    // The loaded record is saved again, not the original. The generator continues past its earlier
    // draws, so new fillers make the text differ while the values stay the same.
    ASSERT_TRUE(SaveFile(path).save(read, random, error));
    SaveData again;
    ASSERT_TRUE(SaveFile(path).load(again, error));
    EXPECT_EQ(again.vars, written.vars);
    EXPECT_EQ(again.heroName, written.heroName);
    EXPECT_NE(readText(), first);
}

TEST_F(SaveFileTest, ReadsWhatOtherWritersProduce) {
    // LF endings, blanks around fields, a quoted number, fillers far outside
    // their usual range, a blank line, a name with a comma.
    std::string text;
    for (int i = 0; i < slot::Count; ++i) {
        // Slot 5 has blanks, a tab, a quoted value and fillers far outside their usual ranges. The
        // empty line after it must be skipped, which the check that slot 100 reads -100 proves: no
        // later slot has shifted.
        if (i == 5) text += " -32768 , \"42\" ,\t32767\n\n";
        else text += "900," + std::to_string(-i) + ",-5\n";
    }
    // Blanks outside the quotes are dropped, and the comma inside the quotes belongs to the name.
    text += "  \"Al, the \x97\x45\x8E\xD2\"  \n";
    writeText(text);
    SaveData r;
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).load(r, error)) << error->message();
    EXPECT_EQ(r.vars[5], 42);
    EXPECT_EQ(r.vars[100], -100);
    EXPECT_EQ(r.heroName.text(), "Al, the 勇者");
}

TEST_F(SaveFileTest, DamagedFilesAreReportedNotTrusted) {
    std::string good;
    for (int i = 0; i < slot::Count; ++i) good += "1," + std::to_string(i) + ",1\r\n";
    const std::string name = "\"x\"\r\n";
    // Replaces the 1-based line `line`, which holds slot line - 1, with `content`, and keeps the
    // name line, so only that one line is damaged.
    const auto withLine = [&](int line, const std::string& content) {
        std::string t;
        for (int i = 0; i < slot::Count; ++i) t += (i + 1 == line ? content : "1," + std::to_string(i) + ",1") + "\r\n";
        return t + name;
    };
    const struct {
        const char* what;
        std::optional<std::string> text;  // nothing: no file
        SaveFileError::Kind kind;
        int line;
        const char* inMessage;
    } cases[] = {
        {"missing", std::nullopt, SaveFileError::Kind::Missing, 0, "見つかりません"},
        {"empty", std::string(), SaveFileError::Kind::Empty, 0, "空です"},
        {"blank", std::string("\r\n  \r\n"), SaveFileError::Kind::Empty, 0, "空です"},
        {"no name", good, SaveFileError::Kind::Short, 0, "303項目"},
        {"cut short", good.substr(0, 40), SaveFileError::Kind::Short, 0, "途中で切れています"},
        {"word", withLine(35, "1,abc,1"), SaveFileError::Kind::NotANumber, 35, "35行目"},
        {"trailing junk", withLine(2, "1,12x,1"), SaveFileError::Kind::NotANumber, 2, "「12x」"},
        {"decimal", withLine(3, "1,1.5,1"), SaveFileError::Kind::NotANumber, 3, "数値でない"},
        {"empty field", withLine(4, "1,,1"), SaveFileError::Kind::NotANumber, 4, "4行目"},
        {"too big", withLine(24, "1,2147483648,1"), SaveFileError::Kind::OutOfRange, 24, "大きすぎます"},
        {"far too big", withLine(24, "1,99999999999999999999999,1"), SaveFileError::Kind::OutOfRange, 24, "24行目"},
        {"filler too big", withLine(7, "-2147483649,1,1"), SaveFileError::Kind::OutOfRange, 7, "7行目"},
    };
    // A line of 0 marks errors that belong to no single line: Missing, Empty and Short. A number
    // too wide even for 64 bits is still OutOfRange, not NotANumber, and the filler columns are
    // checked as strictly as the value column.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file so that the "missing" case truly has none.
        fs::remove(path);
        if (c.text) writeText(*c.text);
        SaveData r;
        // 77 acts as a sentinel: a load that fails partway must not have written any slot.
        r.vars[0] = 77;
        std::optional<SaveFileError> error;
        EXPECT_FALSE(SaveFile(path).load(r, error));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(error->message().find(c.inMessage), std::string::npos) << error->message();
        EXPECT_NE(error->message().find(path), std::string::npos) << "the message names the file";
        EXPECT_EQ(r.vars[0], 77) << "a failed load leaves the record alone";
        if (c.text) {
            EXPECT_EQ(readText(), *c.text) << "a failed load leaves the file alone";
        }
    }
}

TEST_F(SaveFileTest, AFailedSaveLeavesTheOldFileAndSaysSo) {
    SaveData r = sample();
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).save(r, kSteady, error));
    const std::string before = readText();

    // Something in the way of the temporary file: the write cannot happen,
    // even for root.
    fs::create_directory(SaveFile(path).temporaryPath());
    r.vars[23] = 999;
    EXPECT_FALSE(SaveFile(path).save(r, kSteady, error));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SaveFileError::Kind::WriteFailed);
    EXPECT_NE(error->message().find("保存されていません"), std::string::npos);
    EXPECT_EQ(readText(), before);
    // Removes the blocker so the next save reaches the simulated failure and not the same blocked
    // path.
    fs::remove(SaveFile(path).temporaryPath());

    // The switch is static, so it affects every SaveFile. It is turned off before the ASSERT
    // below, which could otherwise return with it still on for later tests.
    SaveFile::simulateWriteFailure(true);
    EXPECT_FALSE(SaveFile(path).save(r, kSteady, error));
    SaveFile::simulateWriteFailure(false);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message().find("ディスクの空き"), std::string::npos);
    EXPECT_EQ(readText(), before);
}

// A process killed at any moment of a save leaves the old record or the new
// one on disk, never a broken file.
TEST_F(SaveFileTest, KillDuringRepeatedSavesNeverLeavesABrokenFile) {
    SaveData first = sample();
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).save(first, kSteady, error));

    std::mt19937 gen(12345);
    // Round r's counters start at r * 1,000,000, so n / kRoundStep names the round that wrote a
    // record: round 3's 17th save holds 3,000,016.
    constexpr std::int32_t kRoundStep = 1'000'000;
    for (int round = 1; round <= 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Save over and over; every record holds one counter in all slots.
            SaveData r = sample();
            for (std::int32_t n = round * kRoundStep;; ++n) {
                r.vars.fill(n);
                // The name's length follows the counter, so a name from one save paired with
                // values from another shows up in the check below.
                r.heroName = HeroName::fromBytes(std::string(size_t(n % 40), 'a'));
                std::optional<SaveFileError> e;
                // _exit skips the inherited test framework's exit work in the child. A child that
                // stops itself is caught by the WIFSIGNALED check.
                if (!SaveFile(path).save(r, kSteady, e)) ::_exit(3);
            }
        }
        // Let the child get its first save through, then kill it at a random
        // moment of the saves that follow.
        SaveData seen;
        // Waits at most 50000 × 100 µs, which is 5 s, for a record from this round, so the kill
        // comes after at least one save of this round.
        for (int wait = 0; wait < 50000; ++wait) {
            if (SaveFile(path).load(seen, error) && seen.vars[0] / kRoundStep == round) break;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(gen)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself";

        SaveData r;
        ASSERT_TRUE(SaveFile(path).load(r, error)) << "round " << round << ": " << error->message();
        const std::int32_t n = r.vars[0];
        ASSERT_EQ(n / kRoundStep, round) << "round " << round << ": this round's saves never reached the disk";
        // Every slot must equal the first one: a file that mixed two saves would fail here.
        for (int i = 0; i < slot::Count; ++i) ASSERT_EQ(r.vars[i], n) << "round " << round << " slot " << i;
        EXPECT_EQ(r.heroName.bytes(), std::string(size_t(n % 40), 'a'));
    }
}

}  // namespace
