#include "state/HeroIntake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A hero whose every slot holds `n`, so that a torn file shows.
SaveData heroNumbered(std::int32_t n) {
    SaveData r;
    r.vars.fill(n);
    r.heroName = HeroName::fromBytes("hero" + std::to_string(n));
    return r;
}

class HeroIntakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kv-intake-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        path = (dir / "save" / "kv_data").string();
    }
    void TearDown() override {
        SaveFile::setBeforeRenameHook(nullptr);
        SaveFile::setWhileReadingHook(nullptr);
        fs::remove_all(dir);
    }

    std::vector<std::string> saveFolder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / "save")) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The slot value of the hero in `p`, or nothing when it is not a whole hero.
    static std::optional<std::int32_t> heroIn(const std::string& p) {
        SaveData r;
        std::optional<SaveFileError> error;
        if (!SaveFile(p).load(r, error)) return std::nullopt;
        for (const std::int32_t v : r.vars)
            if (v != r.vars[0]) return std::nullopt;
        return r.vars[0];
    }

    fs::path dir;
    std::string path;
};

// A drop over a hero puts the new one in kv_data and keeps the old one
// beside him, byte for byte, with the old file's permission bits; a link
// named kv_data is kept as the link (the shared hero it names stays).
TEST_F(HeroIntakeTest, ADropKeepsTheOldHeroBesideTheNew) {
    std::optional<SaveFileError> error;
    const struct {
        const char* what;
        bool link;
        mode_t mode;
        bool namedOnly;
    } cases[] = {
        {"a 0600 file", false, 0600, false},
        {"a 0644 file, named files only", false, 0644, true},
        {"a link to a hero elsewhere", true, 0640, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        const std::string old = c.link ? (dir / "shared").string() : path;
        ASSERT_TRUE(SaveFile(old).create(heroNumbered(1), error));
        ASSERT_EQ(::chmod(old.c_str(), c.mode), 0);
        if (c.link) fs::create_symlink(old, path);
        const std::string before = slurp(old);

        const HeroIntake intake(path);
        const std::string kept = intake.keptName("20260401-090000");
        EXPECT_EQ(kept, "kv_data.replaced-20260401-090000");
        SaveFile::simulateNoUnnamedFiles(c.namedOnly);
        const bool replaced = intake.replace(heroNumbered(2), kept, error);
        SaveFile::simulateNoUnnamedFiles(false);
        ASSERT_TRUE(replaced) << error->message();

        EXPECT_EQ(heroIn(path), 2);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(c.mode)) << "the new hero keeps the old one's bits";
        EXPECT_EQ(slurp(dir / "save" / kept), before);
        EXPECT_EQ(fs::is_symlink(dir / "save" / kept), c.link);
        if (c.link) {
            EXPECT_EQ(slurp(old), before) << "the shared hero the link names stays as he was";
        }
        EXPECT_EQ(saveFolder(), (std::vector<std::string>{"kv_data", kept}));
        // A second drop in the same second takes the next free name.
        EXPECT_EQ(intake.keptName("20260401-090000"), "kv_data.replaced-20260401-090000-2");
    }
}

// What a drop does not replace stays exactly as it is, and nothing is left
// beside it: a write-protected hero (as a save keeps him), a pipe, a kept
// name already taken, a file swapped in right before the new one goes in.
TEST_F(HeroIntakeTest, ADropThatCannotReplaceChangesNothing) {
    using Kind = SaveFileError::Kind;
    const struct {
        const char* what;
        std::function<void()> arrange;
        Kind kind;
        const char* says;
    } cases[] = {
        {"a 0444 hero", [&] { ::chmod(path.c_str(), 0444); }, Kind::ReadOnly, "書き込み禁止"},
        {"a hero behind a link, write-protected",
         [&] {
             fs::rename(path, dir / "shared");
             ::chmod((dir / "shared").c_str(), 0400);
             fs::create_symlink(dir / "shared", path);
         },
         Kind::ReadOnly, "書き込み禁止"},
        {"a pipe",
         [&] {
             fs::remove(path);
             ::mkfifo(path.c_str(), 0600);
         },
         Kind::NotAFile, "特殊なファイル"},
        {"the kept name taken meanwhile", [&] { std::ofstream(dir / "save" / "kept") << "mine"; }, Kind::NotKept,
         "「kept」として残せませんでした"},
        {"a file swapped in",
         [&] { SaveFile::setBeforeRenameHook([&] { fs::rename(dir / "swapped", dir / "save" / "kv_data"); }); },
         Kind::Changed, "別のファイルに置き換えられた"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        std::optional<SaveFileError> error;
        ASSERT_TRUE(SaveFile(path).create(heroNumbered(1), error));
        ASSERT_TRUE(SaveFile((dir / "swapped").string()).create(heroNumbered(3), error));
        c.arrange();
        const std::vector<std::string> names = saveFolder();
        const std::optional<std::int32_t> hero = heroIn(path);

        EXPECT_FALSE(HeroIntake(path).replace(heroNumbered(2), "kept", error));
        SaveFile::setBeforeRenameHook(nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, c.kind) << error->message();
        EXPECT_NE(error->message().find(c.says), std::string::npos) << error->message();
        if (c.kind == Kind::Changed) {
            EXPECT_EQ(heroIn(path), 3) << "the swapped-in file stays";
            EXPECT_EQ(saveFolder(), std::vector<std::string>{"kv_data"});
        } else {
            EXPECT_EQ(heroIn(path), hero);
            EXPECT_EQ(saveFolder(), names);
        }
    }
}

// A drop or a bring-in reads a file only when it stayed as it was while it
// was read: one rewritten meanwhile (another program saving in place) is
// refused, and the save folder is not touched.
TEST_F(HeroIntakeTest, AFileRewrittenWhileReadIsRefused) {
    std::optional<SaveFileError> error;
    const std::string chosen = (dir / "chosen").string();
    ASSERT_TRUE(SaveFile(chosen).create(heroNumbered(5), error));
    SaveData hero;
    ASSERT_TRUE(HeroIntake::read(chosen, hero, error)) << error->message();
    EXPECT_EQ(hero.vars[0], 5);

    for (const bool sameSize : {true, false}) {
        SCOPED_TRACE(sameSize ? "same size" : "grown");
        SaveFile::setWhileReadingHook([&] {
            std::ofstream out(chosen, std::ios::binary | std::ios::in | std::ios::out);
            out << (sameSize ? "6" : formatRecord(heroNumbered(600000)));
        });
        SaveData other;
        EXPECT_FALSE(HeroIntake::read(chosen, other, error));
        SaveFile::setWhileReadingHook(nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, SaveFileError::Kind::Changed);
        EXPECT_NE(error->message().find("読み込みの途中で書き換えられました"), std::string::npos) << error->message();
        EXPECT_TRUE(saveFolder().empty());
    }
}

// A bring-in into an empty folder writes kv_data and nothing else, never
// over a file that came meanwhile; a dangling link named kv_data gets the
// hero where it points, as a save would.
TEST_F(HeroIntakeTest, ABringInFillsOnlyAnEmptyPlace) {
    std::optional<SaveFileError> error;
    HeroIntake intake(path);
    EXPECT_TRUE(intake.saveFileMissing());
    ASSERT_TRUE(intake.bringIn(heroNumbered(7), error)) << error->message();
    EXPECT_FALSE(intake.saveFileMissing());
    EXPECT_TRUE(intake.isTheSaveFile(path));
    EXPECT_FALSE(intake.bringIn(heroNumbered(8), error));
    EXPECT_EQ(heroIn(path), 7);

    fs::remove(path);
    fs::create_symlink(dir / "elsewhere", path);
    EXPECT_TRUE(intake.saveFileMissing());
    ASSERT_TRUE(intake.replace(heroNumbered(9), "unused", error)) << error->message();
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(heroIn((dir / "elsewhere").string()), 9);
    EXPECT_TRUE(intake.isTheSaveFile((dir / "elsewhere").string()));
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"kv_data"});
}

// A drop killed at any moment (kill -9, or SIGTERM as at a logout) leaves a
// whole kv_data, the old hero or the new one, never none; the old hero is
// in kv_data or kept beside it.
TEST_F(HeroIntakeTest, KilledDropsAlwaysLeaveAWholeKvData) {
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile(path).create(heroNumbered(1), error));
    auto* started =
        static_cast<int*>(::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(started, MAP_FAILED);
    std::mt19937 gen(20260401);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int rounds = 0;
    for (std::int32_t round = 1; round <= 120 && std::chrono::steady_clock::now() < deadline; ++round, ++rounds) {
        const bool term = round % 2 == 0;
        SCOPED_TRACE(std::to_string(round) + (term ? " SIGTERM" : " SIGKILL"));
        const std::optional<std::int32_t> before = heroIn(path);
        ASSERT_TRUE(before) << "kv_data is not a whole hero";
        *started = 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile::simulateNoUnnamedFiles(round % 3 == 0);
            const HeroIntake intake(path);
            __atomic_store_n(started, 1, __ATOMIC_SEQ_CST);
            // Drop after drop, each a new hero, until the end comes.
            for (std::int32_t n = round * 1000;; ++n) {
                std::optional<SaveFileError> e;
                if (!intake.replace(heroNumbered(n), intake.keptName(std::to_string(n)), e)) ::_exit(3);
            }
        }
        while (__atomic_load_n(started, __ATOMIC_SEQ_CST) == 0) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(gen)));
        ::kill(child, term ? SIGTERM : SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the dropping process stopped by itself: " << WEXITSTATUS(status);

        const std::optional<std::int32_t> after = heroIn(path);
        ASSERT_TRUE(after) << "no whole kv_data after the kill";
        EXPECT_TRUE(*after == *before || (*after >= round * 1000 && *after < round * 1000 + 1000000));
        // Every hero that left kv_data is kept beside it.
        if (*after != *before) {
            bool keptOld = false;
            for (const std::string& name : saveFolder())
                if (name.rfind("kv_data.replaced-", 0) == 0 && heroIn((dir / "save" / name).string()) == *before)
                    keptOld = true;
            EXPECT_TRUE(keptOld) << "hero " << *before << " was lost";
        }
        // Only the kept heroes, kv_data and at most one temporary file.
        int temporary = 0;
        for (const std::string& name : saveFolder()) {
            if (name == "kv_data" || name.rfind("kv_data.replaced-", 0) == 0) continue;
            ++temporary;
            EXPECT_EQ(name.rfind(".kv_data.korvalis-", 0), 0u) << name;
        }
        EXPECT_LE(temporary, term ? 0 : 1);
        // The kept heroes of this round go, so the next round's search stays
        // short, and so does what a kill left: a drop does not sweep the
        // folder, and the next round counts only its own leftovers.
        for (const std::string& name : saveFolder())
            if (name.rfind("kv_data.replaced-", 0) == 0 || name.rfind(".kv_data.korvalis-", 0) == 0)
                fs::remove(dir / "save" / name);
    }
    ::munmap(started, sizeof(int));
    EXPECT_GE(rounds, 20) << "too few rounds in the time given";
}

}  // namespace
