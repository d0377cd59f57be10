#include "state/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kv-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "kv_data").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void writeText(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string readText() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static SaveData sample() {
        SaveData r;
        for (int i = 0; i < slot::SlotCount; ++i) r.vars[i] = i * 1000 - 7;  // every slot distinct, some negative
        r.heroName = HeroName::fromBytes("\x97\x45\x8E\xD2 \x82\xA0,b");     // 勇者 あ,b
        return r;
    }

    // Every name in the test's folder, links included.
    std::vector<std::string> folderNames(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    std::string path;
};

// A well-formed file whose line `line` (1-based, 102 is the name) is
// replaced by `content`, CR LF throughout.
std::string fileWithLine(int line, const std::string& content) {
    std::string t;
    for (int i = 1; i <= slot::SlotCount; ++i) t += (i == line ? content : "1," + std::to_string(i) + ",1") + "\r\n";
    return t + (line == slot::SlotCount + 1 ? content : "\"x\"") + "\r\n";
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A listening socket named `p`, left in place when its descriptor goes.
void makeSocket(const std::string& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(p.size(), sizeof address.sun_path);
    std::copy(p.begin(), p.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Fills the noise columns with fixed values so the text can be compared.
const FillerSource Steady = [](int low, int high) { return low + high; };

TEST_F(SaveFileTest, WritesTheSeriesFormatExactly) {
    SaveData r;
    r.vars[0] = 3;
    r.vars[23] = -250;
    r.vars[100] = 2147483647;
    r.heroName = HeroName::fromBytes("\x83\x41\x83\x8B");  // アル
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).save(r, Steady, error));

    std::string expected;
    for (int i = 0; i < slot::SlotCount; ++i) expected += "51," + std::to_string(r.vars[i]) + ",101\r\n";
    expected += "\"\x83\x41\x83\x8B\"\r\n";
    EXPECT_EQ(readText(), expected);
    EXPECT_EQ(r.fillerA[0], 51) << "the record keeps the fillers it wrote";
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"kv_data"}) << "no temporary file is left behind";
}

TEST_F(SaveFileTest, RoundTripKeepsEveryValueAndTheNameBytes) {
    SaveData written = sample();
    written.heroName = HeroName::fromBytes("  \x97\x45\xFF,\x81 ");  // blanks, a comma, bytes that do not convert
    std::optional<SaveFileError> error;
    std::mt19937 gen(1);
    const FillerSource random = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    ASSERT_TRUE(SaveFile(path).save(written, random, error));

    SaveData read;
    ASSERT_TRUE(SaveFile(path).load(read, error)) << error->message();
    EXPECT_EQ(read.vars, written.vars);
    EXPECT_EQ(read.heroName.bytes(), written.heroName.bytes());
    for (int i = 0; i < slot::SlotCount; ++i) {
        EXPECT_GE(read.fillerA[i], 1);
        EXPECT_LE(read.fillerA[i], 50);
        EXPECT_GE(read.fillerB[i], 1);
        EXPECT_LE(read.fillerB[i], 100);
    }

    // Saved again: the same record, fresh fillers.
    const std::string first = readText();
    ASSERT_TRUE(SaveFile(path).save(read, random, error));
    SaveData again;
    ASSERT_TRUE(SaveFile(path).load(again, error));
    EXPECT_EQ(again.vars, written.vars);
    EXPECT_EQ(again.heroName, written.heroName);
    EXPECT_NE(readText(), first);
}

TEST_F(SaveFileTest, ReadsWhatOtherWritersProduce) {
    // Every form here is the series' record with the same values; only the
    // way it is written differs.
    const auto record = [](const std::function<std::string(int)>& line, const std::string& nameLine,
                           const std::string& end) {
        std::string t;
        for (int i = 0; i < slot::SlotCount; ++i) t += line(i) + end;
        return t + nameLine;
    };
    const auto plain = [](int i) { return "7," + std::to_string(-i) + ",9"; };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"as written", record(plain, "\"Al, the \x97\x45\x8E\xD2\"\r\n", "\r\n")},
        {"LF alone", record(plain, "\"Al, the \x97\x45\x8E\xD2\"\n", "\n")},
        {"no line end after the name", record(plain, "\"Al, the \x97\x45\x8E\xD2\"", "\r\n")},
        {"only the last LF lost", record(plain, "\"Al, the \x97\x45\x8E\xD2\"\r", "\r\n")},
        {"empty lines after the name", record(plain, "\"Al, the \x97\x45\x8E\xD2\"\r\n\r\n \r\n\n", "\r\n")},
        {"blanks around fields", record([](int i) { return " 7 ,\t" + std::to_string(-i) + " , 9\t"; },
                                        "  \"Al, the \x97\x45\x8E\xD2\"  \r\n", "\r\n")},
        {"numbers in quotes", record([](int i) { return "\"7\",\"" + std::to_string(-i) + "\", \" 9 \""; },
                                     "\"Al, the \x97\x45\x8E\xD2\"\r\n", "\r\n")},
        {"plus signs and leading zeros", record([](int i) { return "+7,-000" + std::to_string(i) + ",09"; },
                                                "\"Al, the \x97\x45\x8E\xD2\"\r\n", "\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(c.text);
        SaveData r;
        std::optional<SaveFileError> error;
        ASSERT_TRUE(SaveFile(path).load(r, error)) << error->message();
        for (int i = 0; i < slot::SlotCount; ++i) ASSERT_EQ(r.vars[i], -i) << "slot " << i;
        EXPECT_EQ(r.fillerA[50], 7);
        EXPECT_EQ(r.fillerB[50], 9);
        EXPECT_EQ(r.heroName.text(), "Al, the 勇者");
    }
}

TEST_F(SaveFileTest, NumbersUpToTheEdgesOfTheirColumns) {
    writeText(fileWithLine(5, "-32768,-2147483648,32767"));
    SaveData r;
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).load(r, error)) << error->message();
    EXPECT_EQ(r.fillerA[4], -32768);
    EXPECT_EQ(r.vars[4], INT32_MIN);
    EXPECT_EQ(r.fillerB[4], 32767);
    writeText(fileWithLine(5, "1,2147483647,1"));
    ASSERT_TRUE(SaveFile(path).load(r, error)) << error->message();
    EXPECT_EQ(r.vars[4], INT32_MAX);
}

// A file that is not the series' record in every line is refused with a
// reason, and neither the record in memory nor the file changes: one stray
// field would shift every value after it.
TEST_F(SaveFileTest, DamagedFilesAreReportedNotTrusted) {
    using Kind = SaveFileError::Kind;
    const std::string good = fileWithLine(0, "");
    std::string sample = slurp(KORVALIS_SOURCE_DIR "/saves/kv_data");
    const size_t nameStart = sample.rfind("\r\n\"") + 2;
    const size_t line101 = sample.rfind("\r\n", nameStart - 3) + 2;
    std::string line101Twice = sample;
    line101Twice.insert(nameStart, sample.substr(line101, nameStart - line101));
    std::string crOnly;
    for (const char ch : good)
        if (ch != '\n') crOnly += ch;
    std::string nameUnclosed = sample;
    nameUnclosed.erase(nameUnclosed.size() - 3, 1);  // the closing quote
    std::string overLimit = good;
    overLimit += std::string(SaveFileLimit, '\n');
    const struct {
        const char* what;
        std::optional<std::string> text;  // nothing: no file
        Kind kind;
        int line;
        const char* inMessage;
    } cases[] = {
        {"missing", std::nullopt, Kind::Missing, 0, "見つかりません"},
        {"empty", std::string(), Kind::Empty, 0, "空です"},
        {"blank", std::string("\r\n  \r\n"), Kind::Empty, 0, "空です"},
        {"no name", good.substr(0, good.rfind("\"x\"")), Kind::Short, 102, "101行しかありません"},
        {"cut in a line", good.substr(0, 38), Kind::Short, 6, "5行しかありません"},
        {"cut after a comma", good.substr(0, good.find("1,7,") + 2), Kind::Short, 7, "途中で切れています"},
        {"cut before the last field", good.substr(0, good.find("1,7,") + 4), Kind::Short, 7, "6行しかありません"},
        {"cut in a quoted last field", good.substr(0, good.find("1,7,") + 4) + "\"1", Kind::Short, 7, "途中で切れて"},
        {"cut inside the name", good.substr(0, good.size() - 3), Kind::Short, 102, "101行しかありません"},
        {"line 101 twice", line101Twice, Kind::NameNotQuoted, 102, "「26,0,51」"},
        {"a fourth field", fileWithLine(1, "21,1,20,9"), Kind::FieldCount, 1, "1行目に値が4個あります"},
        {"two fields", fileWithLine(40, "21,1"), Kind::FieldCount, 40, "40行目に値が2個"},
        {"a comma too many", fileWithLine(3, "1,2,3,"), Kind::FieldCount, 3, "値が4個"},
        {"an empty line among the values", fileWithLine(9, ""), Kind::FieldCount, 9, "9行目が空です"},
        {"CR alone as line end", crOnly, Kind::FieldCount, 1, "1行目に値が"},
        {"name's closing quote missing", nameUnclosed, Kind::NameNotClosed, 102, "を閉じる「\"」がありません"},
        {"name without quotes", fileWithLine(102, "Al"), Kind::NameNotQuoted, 102, "「Al」"},
        {"text after the name", fileWithLine(102, "\"Al\" x"), Kind::Trailing, 102, "余分なデータ「x」"},
        {"a line after the name", good + "\r\n5,5,5\r\n", Kind::Trailing, 104, "104行目に余分なデータ「5,5,5」"},
        {"over the size limit", overLimit, Kind::TooLarge, 0, "大きすぎます"},
        {"word", fileWithLine(35, "1,abc,1"), Kind::NotANumber, 35, "35行目に数値でない値「abc」"},
        {"trailing junk", fileWithLine(2, "1,12x,1"), Kind::NotANumber, 2, "「12x」"},
        {"decimal", fileWithLine(3, "1,1.5,1"), Kind::NotANumber, 3, "数値でない"},
        {"empty field", fileWithLine(4, "1,,1"), Kind::NotANumber, 4, "4行目"},
        {"sign alone", fileWithLine(4, "1,-,1"), Kind::NotANumber, 4, "「-」"},
        {"quote not closed", fileWithLine(6, "\"1,2,3"), Kind::NotANumber, 6, "「\"1」"},
        {"text after a quoted number", fileWithLine(6, "\"1\"2,2,3"), Kind::NotANumber, 6, "「\"1\"2」"},
        {"a comma inside quotes", fileWithLine(6, "1,\"2,3\""), Kind::FieldCount, 6, "値が2個"},
        {"value too big", fileWithLine(24, "1,2147483648,1"), Kind::OutOfRange, 24,
         "「2147483648」が範囲外です（-2147483648～2147483647）"},
        {"value too small", fileWithLine(24, "1,-2147483649,1"), Kind::OutOfRange, 24, "範囲外"},
        {"far too big", fileWithLine(24, "1,99999999999999999999999,1"), Kind::OutOfRange, 24, "24行目"},
        {"filler over 16 bits", fileWithLine(7, "40000,1,1"), Kind::OutOfRange, 7, "（-32768～32767）"},
        {"second filler under 16 bits", fileWithLine(7, "1,1,-32769"), Kind::OutOfRange, 7, "「-32769」"},
        {"a long bad field is quoted by its start", fileWithLine(8, "1," + std::string(5000, 'z') + ",1"),
         Kind::NotANumber, 8, "「zzzzzzzzzzzzzzzz…」"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path);
        if (c.text) writeText(*c.text);
        SaveData r;
        r.vars[0] = 77;
        std::optional<SaveFileError> error;
        EXPECT_FALSE(SaveFile(path).load(r, error));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, c.kind) << error->message();
        EXPECT_EQ(error->line, c.line) << error->message();
        EXPECT_NE(error->message().find(c.inMessage), std::string::npos) << error->message();
        EXPECT_NE(error->message().find(path), std::string::npos) << "the message names the file";
        EXPECT_LT(error->message().size(), path.size() + 400) << "the message quotes only the start of a field";
        EXPECT_EQ(r.vars[0], 77) << "a failed load leaves the record alone";
        if (c.text) {
            EXPECT_EQ(readText(), *c.text) << "a failed load leaves the file alone";
        }
    }
}

// Only a plain file is read; a pipe must not make the game wait for ever.
// The load runs in a child process, so a hang fails the test instead of
// stopping it.
TEST_F(SaveFileTest, OnlyPlainFilesAreRead) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        bool folder;
    } cases[] = {
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        {"folder", [](const std::string& p) { fs::create_directory(p); }, true},
        {"device behind a link", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, false},
        {"socket", [](const std::string& p) { makeSocket(p); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        c.make(path);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveData r;
            std::optional<SaveFileError> error;
            const bool loaded = SaveFile(path).load(r, error);
            const std::string out =
                loaded ? std::string("loaded")
                       : std::to_string(int(error->kind)) + (error->folder ? "F " : "  ") + error->message();
            (void)!::write(pipeFds[1], out.data(), out.size());
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        int status = 0;
        bool finished = false;
        for (int waited = 0; waited < 500 && !finished; ++waited) {
            finished = ::waitpid(child, &status, WNOHANG) == child;
            if (!finished) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!finished) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        std::string out(4096, '\0');
        const ssize_t n = ::read(pipeFds[0], out.data(), out.size());
        ::close(pipeFds[0]);
        out.resize(size_t(std::max<ssize_t>(n, 0)));
        ASSERT_TRUE(finished) << "the load waited for ever";
        const std::string expected = std::to_string(int(SaveFileError::Kind::NotAFile)) + (c.folder ? "F " : "  ");
        EXPECT_EQ(out.substr(0, expected.size()), expected) << out;
        EXPECT_NE(out.find(c.folder ? "フォルダです" : "特殊なファイル"), std::string::npos) << out;
    }
}

// System errors reach the player in Japanese, never as the system's English.
TEST_F(SaveFileTest, SystemErrorsAreToldInJapanese) {
    // Real failures that even root meets.
    fs::create_symlink("kv_data", path);  // a link to itself
    SaveData r;
    std::optional<SaveFileError> error;
    EXPECT_FALSE(SaveFile(path).load(r, error));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SaveFileError::Kind::Unreadable);
    EXPECT_NE(error->message().find("リンクが多すぎる"), std::string::npos) << error->message();
    EXPECT_FALSE(SaveFile(path).save(r, Steady, error));
    EXPECT_NE(error->message().find("リンクが多すぎる"), std::string::npos) << error->message();

    fs::remove(path);
    writeText("x");
    EXPECT_FALSE(SaveFile(path + "/kv_data").load(r, error));
    EXPECT_NE(error->message().find("フォルダではありません"), std::string::npos) << error->message();

    // Whatever the system says, no English reaches the message.
    for (int e = 1; e < 134; ++e) {
        for (const bool writing : {false, true}) {
            const std::string text = systemErrorText(e, writing);
            EXPECT_EQ(text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
                << e << ": " << text;
        }
    }
    EXPECT_NE(systemErrorText(ENOSPC, true).find("ディスクの空き"), std::string::npos);
    EXPECT_NE(systemErrorText(EROFS, true).find("読み取り専用"), std::string::npos);
    EXPECT_NE(systemErrorText(EACCES, true).find("許可されていません"), std::string::npos);
    EXPECT_NE(systemErrorText(ENOENT, false).find("ありません"), std::string::npos);
    EXPECT_NE(systemErrorText(EEXIST, true).find("同じ名前のファイル"), std::string::npos);
}

// A kv_data shared between the scenarios' folders through a link stays
// shared: the save replaces the file at the end of the links, in its own
// folder, and the links stay as they were.
TEST_F(SaveFileTest, SavesThroughALinkAndKeepsTheLink) {
    fs::create_directories(dir / "shared" / "deep");
    fs::create_directories(dir / "scenario3");
    const fs::path real = dir / "shared" / "deep" / "kv_data";
    SaveData r = sample();
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(real.string()).save(r, Steady, error));
    // scenario3/kv_data -> ../shared/kv_data -> deep/kv_data (relative, two hops)
    fs::create_symlink("deep/kv_data", dir / "shared" / "kv_data");
    fs::create_symlink("../shared/kv_data", dir / "scenario3" / "kv_data");
    const std::string through = (dir / "scenario3" / "kv_data").string();

    r.vars[23] = 4321;
    ASSERT_TRUE(SaveFile(through).save(r, Steady, error)) << error->message();
    EXPECT_TRUE(fs::is_symlink(through));
    EXPECT_EQ(fs::read_symlink(through), "../shared/kv_data");
    EXPECT_EQ(fs::read_symlink(dir / "shared" / "kv_data"), "deep/kv_data");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
    SaveData back;
    ASSERT_TRUE(SaveFile(real.string()).load(back, error));
    EXPECT_EQ(back.vars[23], 4321);
    EXPECT_EQ(folderNames(dir / "scenario3"), std::vector<std::string>{"kv_data"});
    EXPECT_EQ(folderNames(dir / "shared"), (std::vector<std::string>{"deep", "kv_data"}));
    EXPECT_EQ(folderNames(dir / "shared" / "deep"), std::vector<std::string>{"kv_data"});

    // A link to a file that is not there yet: the save makes the file.
    fs::remove(real);
    ASSERT_TRUE(SaveFile(through).save(r, Steady, error)) << error->message();
    EXPECT_TRUE(fs::is_symlink(through));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
}

TEST_F(SaveFileTest, KeepsTheFilesPermissions) {
    const mode_t oldMask = ::umask(022);
    SaveData r = sample();
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).save(r, Steady, error));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644)) << "a new file as the system's usual";
    const struct {
        mode_t before, after;
    } cases[] = {
        {0600, 0600},
        {0640, 0640},
        {0644, 0644},
        {0755, 0755},
        // Only the permission bits carry over, never set-user-ID, set-group-ID or sticky.
        {04755, 0755},
        {02640, 0640},
        {01644, 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        ASSERT_TRUE(SaveFile(path).save(r, Steady, error)) << error->message();
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(c.after));
    }
    ::umask(oldMask);
}

// A game run as root (sudo, a root desktop) leaves the player's file the
// player's: the new file takes the old one's owner and group, by a save,
// a create over nothing leaves root's, and a drop over a hero takes his.
TEST_F(SaveFileTest, KeepsTheFilesOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    SaveData r = sample();
    std::optional<SaveFileError> error;
    const struct {
        const char* what;
        std::function<bool()> write;
    } cases[] = {
        {"save", [&] { return SaveFile(path).save(r, Steady, error); }},
        {"save, named files only",
         [&] {
             SaveFile::simulateNoUnnamedFiles(true);
             const bool saved = SaveFile(path).save(r, Steady, error);
             SaveFile::simulateNoUnnamedFiles(false);
             return saved;
         }},
        {"drop over the hero", [&] { return SaveFile(path).replaceKeeping(r, "kept", error); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(SaveFile(path).create(r, error));
        ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        ASSERT_TRUE(c.write()) << error->message();
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4242u);
        EXPECT_EQ(st.st_gid, 4343u);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << "a 0600 hero stays 0600";
    }
}

// A kv_data whose owner may not write it is kept as the player left it,
// also for root, who could rename over it: the bits decide.
TEST_F(SaveFileTest, AReadOnlyFileIsKeptAsItIs) {
    SaveData r = sample();
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).save(r, Steady, error));
    const std::string before = readText();
    for (const mode_t mode : {0444, 0400, 0466}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        r.vars[23] = 999;
        EXPECT_FALSE(SaveFile(path).save(r, Steady, error));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, SaveFileError::Kind::ReadOnly);
        EXPECT_NE(error->message().find("書き込み禁止"), std::string::npos) << error->message();
        EXPECT_NE(error->message().find("保存されていません"), std::string::npos) << error->message();
        EXPECT_EQ(readText(), before);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(mode));
        EXPECT_EQ(folderNames(dir), std::vector<std::string>{"kv_data"});
    }
}

// Only a plain file is ever replaced: a pipe, a socket or a device that
// kv_data is or leads to, also one swapped in while the save runs, keeps
// its kind, and nothing is written beside it.
TEST_F(SaveFileTest, ASaveNeverReplacesAPipeOrADevice) {
    const auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const auto device = [](const std::string& p) {  // the null device's numbers, in the test's own folder
        ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    };
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        bool behindALink;
        bool whileSaving;  // swapped in right before the rename
        bool needsRoot;
    } cases[] = {
        {"pipe", fifo, false, false, false},
        {"pipe behind a link", fifo, true, false, false},
        {"socket", makeSocket, false, false, false},
        {"pipe swapped in", fifo, false, true, false},
        {"link to a pipe swapped in", fifo, true, true, false},
        {"device behind a link", device, true, false, true},
        {"link to a device swapped in", device, true, true, true},
    };
    for (const auto& c : cases) {
        if (c.needsRoot && !root) continue;
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir / "other");
        const std::string node = ((c.behindALink ? dir / "other" : dir) / "node").string();
        const auto plant = [&] {
            c.make(node);
            if (c.behindALink) fs::create_symlink(node, path);
            else fs::rename(node, path);
        };
        SaveData r = sample();
        std::optional<SaveFileError> error;
        if (c.whileSaving) {
            ASSERT_TRUE(SaveFile(path).save(r, Steady, error));
            SaveFile::setBeforeRenameHook([&] {
                fs::remove(path);
                plant();
            });
        } else {
            plant();
        }
        const bool saved = SaveFile(path).save(r, Steady, error);
        SaveFile::setBeforeRenameHook(nullptr);
        EXPECT_FALSE(saved);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, SaveFileError::Kind::NotAFile) << error->message();
        EXPECT_NE(error->message().find("特殊なファイル"), std::string::npos) << error->message();
        EXPECT_NE(error->message().find("保存されていません"), std::string::npos) << error->message();
        const fs::path kept = c.behindALink ? fs::path(node) : fs::path(path);
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(kept))) << "the node became a plain file";
        EXPECT_FALSE(fs::is_symlink(kept));
        if (c.behindALink) {
            EXPECT_TRUE(fs::is_symlink(path));
        }
        EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"kv_data", "other"}));
        EXPECT_EQ(folderNames(dir / "other"),
                  c.behindALink ? std::vector<std::string>{"node"} : std::vector<std::string>{});
    }
}

// A file another program puts in kv_data's place while a save runs is not
// saved over, and the message says what happened.
TEST_F(SaveFileTest, AFileSwappedInWhileSavingIsKept) {
    const struct {
        const char* what;
        bool link;  // kv_data was a link, and a plain file took its place
    } cases[] = {{"a file for a file", false}, {"a file for a link", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        SaveData r = sample();
        std::optional<SaveFileError> error;
        const std::string real = c.link ? (dir / "real").string() : path;
        ASSERT_TRUE(SaveFile(real).save(r, Steady, error));
        if (c.link) fs::create_symlink(real, path);
        SaveFile::setBeforeRenameHook([&] {
            std::ofstream(dir / "other", std::ios::binary) << "another program's";
            fs::rename(dir / "other", path);
        });
        r.vars[23] = 999;
        const bool saved = SaveFile(path).save(r, Steady, error);
        SaveFile::setBeforeRenameHook(nullptr);
        EXPECT_FALSE(saved);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, SaveFileError::Kind::Changed);
        EXPECT_NE(error->message().find("保存の途中で別のファイルに置き換えられた"), std::string::npos)
            << error->message();
        EXPECT_EQ(readText(), "another program's");
        const std::vector<std::string> expected =
            c.link ? std::vector<std::string>{"kv_data", "real"} : std::vector<std::string>{"kv_data"};
        EXPECT_EQ(folderNames(dir), expected);
    }
}

// What a killed save left beside the file (its temporary file, named by
// the save's own pattern) goes with the next save; nothing else does, not
// even a player's file that looks like a temporary one.
TEST_F(SaveFileTest, TheNextSaveTakesAwayAKilledSavesLeftovers) {
    const std::vector<std::string> kept = {
        "kv_data-backup.tmp",  // a player's own copy
        "kv_data-abc123.tmp",
        "kv_data.tmp",
        "kv_data.new",
        ".kv_data.korvalis-abc12",    // one letter short
        ".kv_data.korvalis-abc1234",  // one too many
        ".kv_data.korvalis-ab_123",
        ".other.korvalis-abc123",
        "kv_data.korvalis-abc123",
        ".kv_data.korvalis-link00",  // a link of the pattern: not ours
        ".kv_data.korvalis-fold00",  // a folder of the pattern
    };
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed files" : "named files only");
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const std::string& name : kept) std::ofstream(dir / name) << "keep";
        fs::remove(dir / ".kv_data.korvalis-link00");
        fs::create_symlink(dir / "kv_data.tmp", dir / ".kv_data.korvalis-link00");
        fs::remove(dir / ".kv_data.korvalis-fold00");
        fs::create_directory(dir / ".kv_data.korvalis-fold00");
        for (const char* name : {".kv_data.korvalis-abc123", ".kv_data.korvalis-Zz9Yy8"})
            std::ofstream(dir / name) << "old";
        std::vector<std::string> keptToo = kept;
        if (::geteuid() == 0) {  // another user's file of the pattern is not ours to take
            std::ofstream(dir / ".kv_data.korvalis-nobody") << "keep";
            ASSERT_EQ(::chown((dir / ".kv_data.korvalis-nobody").c_str(), 65534, 65534), 0);
            keptToo.push_back(".kv_data.korvalis-nobody");
        }

        SaveFile::simulateNoUnnamedFiles(!unnamed);
        SaveData r = sample();
        std::optional<SaveFileError> error;
        const bool saved = SaveFile(path).save(r, Steady, error);
        SaveFile::simulateNoUnnamedFiles(false);
        ASSERT_TRUE(saved) << error->message();
        std::vector<std::string> expected = keptToo;
        expected.push_back("kv_data");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folderNames(dir), expected);
        for (const std::string& name : keptToo)
            if (fs::is_regular_file(fs::symlink_status(dir / name))) {
                EXPECT_EQ(slurp(dir / name), "keep") << name;
            }
    }
}

// A link planted in the save folder under a name a save might use (a save
// folder shared as an archive can carry one) is never followed: the file it
// points to stays as it was.
TEST_F(SaveFileTest, APlantedLinkIsNeverFollowed) {
    const fs::path victim = dir / "victim";
    std::ofstream(victim, std::ios::binary) << "precious";
    fs::create_directories(dir / "save");
    const std::string target = (dir / "save" / "kv_data").string();
    for (const char* name : {"kv_data.tmp", "kv_data~", ".kv_data.tmp", "kv_data.new"})
        fs::create_symlink(victim, dir / "save" / name);

    SaveData r = sample();
    std::optional<SaveFileError> error;
    for (int round = 0; round < 3; ++round) {  // with and without a kv_data already there
        r.vars[1] = round;
        ASSERT_TRUE(SaveFile(target).save(r, Steady, error)) << error->message();
    }
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(fs::read_symlink(dir / "save" / "kv_data.tmp"), victim);
    EXPECT_EQ(folderNames(dir / "save"),
              (std::vector<std::string>{".kv_data.tmp", "kv_data", "kv_data.new", "kv_data.tmp", "kv_data~"}));
    SaveData back;
    ASSERT_TRUE(SaveFile(target).load(back, error));
    EXPECT_EQ(back.vars[1], 2);
}

TEST_F(SaveFileTest, AFailedSaveLeavesTheOldFileAndSaysSo) {
    SaveData r = sample();
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).save(r, Steady, error));
    const std::string before = readText();

    // A write that really fails, even for root: a child process whose files
    // may not grow past 100 bytes.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &small);
        SaveData c = sample();
        c.vars[23] = 999;
        std::optional<SaveFileError> e;
        const bool saved = SaveFile(path).save(c, Steady, e);
        ::_exit(saved ? 1 : e->kind == SaveFileError::Kind::WriteFailed && e->errorNumber == EFBIG ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success, 2: another error";
    EXPECT_EQ(readText(), before);
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"kv_data"}) << "the temporary file is removed";

    SaveFile::simulateWriteFailure(true);
    r.vars[23] = 999;
    EXPECT_FALSE(SaveFile(path).save(r, Steady, error));
    SaveFile::simulateWriteFailure(false);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message().find("ディスクの空き"), std::string::npos);
    EXPECT_NE(error->message().find("保存されていません"), std::string::npos);
    EXPECT_EQ(readText(), before);
}

// A process killed at any moment of a save (kill -9, or SIGTERM as at a
// logout) leaves the last record it saved or the one it was saving, whole,
// and at most its temporary file, which the next save takes away; SIGTERM
// waits for the save, so it leaves nothing at all.
TEST_F(SaveFileTest, KillDuringRepeatedSavesNeverLeavesABrokenFile) {
    SaveData first = sample();
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).save(first, Steady, error));

    // The child tells the last counter whose save returned through memory
    // it shares with the test.
    auto* lastSaved = static_cast<std::int32_t*>(
        ::mmap(nullptr, sizeof(std::int32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(lastSaved, MAP_FAILED);

    std::mt19937 gen(12345);
    constexpr std::int32_t roundStep = 1'000'000;
    for (int round = 1; round <= 48; ++round) {
        const bool term = round % 2 == 0;
        const bool namedOnly = round % 3 == 0;  // as on a file system without unnamed files
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + (term ? " SIGTERM" : " SIGKILL") +
                     (namedOnly ? ", named files only" : ""));
        *lastSaved = 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile::simulateNoUnnamedFiles(namedOnly);
            // Save over and over; every record holds one counter in all slots.
            SaveData r = sample();
            for (std::int32_t n = round * roundStep;; ++n) {
                r.vars.fill(n);
                r.heroName = HeroName::fromBytes(std::string(size_t(n % 40), 'a'));
                std::optional<SaveFileError> e;
                if (!SaveFile(path).save(r, Steady, e)) ::_exit(3);
                __atomic_store_n(lastSaved, n, __ATOMIC_SEQ_CST);
            }
        }
        // Let the child get its first save through, then end it at a random
        // moment of the saves that follow.
        for (int wait = 0; wait < 50000 && __atomic_load_n(lastSaved, __ATOMIC_SEQ_CST) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(gen)));
        ::kill(child, term ? SIGTERM : SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself";
        const std::int32_t last = __atomic_load_n(lastSaved, __ATOMIC_SEQ_CST);
        ASSERT_NE(last, 0) << "this round's saves never reached the disk";

        SaveData r;
        ASSERT_TRUE(SaveFile(path).load(r, error)) << error->message();
        const std::int32_t n = r.vars[0];
        EXPECT_TRUE(n == last || n == last + 1) << "on disk " << n << ", last saved " << last;
        for (int i = 0; i < slot::SlotCount; ++i) ASSERT_EQ(r.vars[i], n) << "slot " << i;
        EXPECT_EQ(r.heroName.bytes(), std::string(size_t(n % 40), 'a'));
        const std::vector<std::string> names = folderNames(dir);
        if (term) {
            EXPECT_EQ(names, std::vector<std::string>{"kv_data"});
        } else {
            EXPECT_LE(names.size(), 2u) << "more than one temporary file";
        }
    }
    ::munmap(lastSaved, sizeof(std::int32_t));
    // The next save takes away what the last kill left.
    ASSERT_TRUE(SaveFile(path).save(first, Steady, error)) << error->message();
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"kv_data"});
}

}  // namespace

// Bringing a hero in writes a new kv_data with the record's own fillers, the
// same safe way, but never over a file that is there (or that a link names);
// what is there stays byte for byte and no temporary file is left.
TEST_F(SaveFileTest, CreateNeverReplacesAFile) {
    SaveData r = sample();
    r.fillerA[3] = 17;
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).create(r, error)) << error->message();
    EXPECT_EQ(readText(), formatRecord(r));

    const struct {
        const char* what;
        std::function<void()> arrange;  // kv_data as the player left it
    } cases[] = {
        {"a file", [&] { writeText("someone's hero"); }},
        {"a link to a file",
         [&] {
             std::ofstream(dir / "elsewhere", std::ios::binary) << "someone's hero";
             fs::create_symlink("elsewhere", path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.arrange();
        const std::vector<std::string> before = folderNames(dir);
        EXPECT_FALSE(SaveFile(path).create(r, error));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, SaveFileError::Kind::WriteFailed);
        EXPECT_EQ(error->errorNumber, EEXIST);
        EXPECT_NE(error->message().find("同じ名前のファイルがすでにあります"), std::string::npos) << error->message();
        EXPECT_EQ(readText(), "someone's hero");
        EXPECT_EQ(folderNames(dir), before);
    }

    // A link to a file that is not there yet: the file is made, the link stays.
    fs::remove(path);
    fs::remove(dir / "elsewhere");
    fs::create_symlink("elsewhere", path);
    ASSERT_TRUE(SaveFile(path).create(r, error)) << error->message();
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(slurp(dir / "elsewhere"), formatRecord(r));
}
