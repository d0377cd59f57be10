// Rolls, answers, chosen files and time reach the game only through platform/, so that
// scripts and tests control every one of them; so do the pads (SDL).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// One pattern, built once and shared by both tests, covers the dialogs, randomness, clocks and SDL
// pads that only platform/ may touch; it is matched against single lines with regex_search, so a
// match anywhere in a line counts.
const std::regex& forbidden() {
    // The word boundaries stop names that merely contain rand or random, such as operand, from
    // matching; time( counts only with nothing, nullptr, NULL or 0 inside its parentheses.
    static const std::regex pattern(
        R"(QMessageBox|QFileDialog|QRandomGenerator|std::random_device|std::mt19937|\bs?rand\s*\(|\brandom\s*\(|drand48|)"
        R"(std::chrono::\w+_clock|\btime\s*\(\s*(nullptr|NULL|0)?\s*\)|QDateTime::current|QTime::current|)"
        R"(QElapsedTimer|clock_gettime|gettimeofday|\bSDL_\w+|<SDL\.h>)");
    return pattern;
}
}  // namespace

TEST(PlatformFence, RecognisesDirectCalls) {
    for (const char* line : {"QMessageBox::information(this, t, m);", "int r = rand();", "srand(time(nullptr));",
                             "auto t = std::chrono::steady_clock::now();", "QRandomGenerator::global()->bounded(6)",
                             "auto now = QDateTime::currentDateTime();", "QFileDialog::getOpenFileName(this);",
                             "SDL_Init(SDL_INIT_GAMECONTROLLER);", "#include <SDL.h>"})
        EXPECT_TRUE(std::regex_search(line, forbidden())) << line;
    // Near misses the pattern must let through: the platform's own wrappers and a word that
    // contains rand.
    for (const char* line : {"int r = rng.rnd();", "Dialogs::current().ok(this, text);", "const int operand = 3;"})
        EXPECT_FALSE(std::regex_search(line, forbidden())) << line;
}

TEST(PlatformFence, OnlyPlatformTouchesBoxesDiceAndTheClock) {
    const fs::path root = KORVALIS_SOURCE_DIR;
    std::vector<std::string> offenders;
    int scanned = 0;
    // platform/ is left out of the scan because it is where these calls belong.
    for (const char* folder : {"state", "rules", "shell", "screens", "automation", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h" && ext != ".ui") continue;
            ++scanned;
            std::ifstream in(entry.path());
            std::string line;
            // Lines are counted from 1 so that each offence reads as path, line number and the
            // line itself.
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, forbidden()))
                    offenders.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(n) + ": " +
                                        line);
        }
    }
    // Ten or fewer scanned files means the source root was wrong, and the empty offender list
    // would otherwise pass.
    EXPECT_GT(scanned, 10) << "the source folders were not found under " << root;
    EXPECT_TRUE(offenders.empty()) << [&] {
        std::ostringstream s;
        for (const auto& o : offenders) s << o << "\n";
        return s.str();
    }();
}
