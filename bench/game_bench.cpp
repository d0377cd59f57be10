// The full playthrough (tests/scripts/game_playthrough.kvs) replayed as a
// separate program, round after round, with the driver's `timing on`: every
// key press, click, drag and hand-over (the click or key that opens the next
// screen, with its save of kv_data, up to the new screen's first paint) is
// timed inside the game, and the peak resident memory of each whole run is
// read when it ends. Beside it, in the same run, an empty Qt window started
// and shown the same way (its peak memory and its time to the first paint),
// and that window with one line of Japanese text. Hand-overs are also
// reported apart: to a screen the run shows for the first time (its fonts
// are loaded and its artwork drawn from SVG then) and to one seen before.
// The run waits a second on the title before its first click, as a player
// does. The save folder lies in the temporary folder; the same rounds run once
// more with it in /dev/shm, which leaves out the disk's flush of each save.
// Given a second game program (an earlier build), both are replayed round
// by round in turn and their figures printed side by side.
//
//   game_bench [ROUNDS] [EARLIER_GAME]      (default 5; offscreen platform)
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
    bool ok = false;
    std::string out;  // what the program printed
    long peakKb = 0;  // peak resident memory
    double wallMs = 0;
};

// Starts a program with stdout on a pipe, reads it whole and waits for it.
Run runProcess(std::vector<std::string> args) {
    Run run;
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return run;
    }
    char buf[65536];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        run.out.append(buf, std::size_t(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The playthrough with `timing on` in front and its fixture paths made
// absolute, so that it runs from anywhere. Like every player, it looks at
// the title a second before the first click (the game gets the next
// screens ready meanwhile).
fs::path timedScript(const fs::path& folder) {
    const fs::path source = PLAYTHROUGH;
    std::ifstream in(source);
    fs::path out = folder / "timed.kvs";
    std::ofstream o(out);
    o << "timing on\npause 1000\n";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("kvdata ", 0) == 0) line = "kvdata " + (source.parent_path() / line.substr(7)).string();
        o << line << '\n';
    }
    return out;
}

// Nearest rank.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t rank = std::size_t(std::ceil(p * double(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

struct Samples {
    std::map<std::string, std::vector<double>> ms;     // by kind of action
    std::map<std::string, std::vector<double>> cpuMs;  // the game's processor time meanwhile
    std::vector<long> peakKb;
    std::vector<double> wallMs;
};

// One replay of `game` with the save folder under `base`, its figures added to `s`.
bool replay(const std::string& game, const fs::path& script, const fs::path& base, Samples& s) {
    {
        const fs::path dir = base / ("korvalis-game-bench-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Run run = runProcess({game, "--dir", dir.string(), "--script", script.string()});
        fs::remove_all(dir);
        if (!run.ok) {
            std::fprintf(stderr, "the playthrough of %s failed in %s:\n%s\n", game.c_str(), base.c_str(),
                         run.out.c_str());
            return false;
        }
        // A hand-over to a screen that this run has not shown before also
        // loads that screen's fonts and draws its artwork for the first time.
        std::istringstream lines(run.out);
        std::set<std::string> seen;
        std::string opened;
        bool firstVisit = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("open ", 0) == 0) {
                opened = line.substr(5);
                firstVisit = seen.insert(opened).second;
            }
            if (line.rfind("time ", 0) != 0) continue;
            std::istringstream words(line.substr(5));
            std::string kind;
            double us = 0, cpuUs = 0;
            if (!(words >> kind >> us >> cpuUs)) continue;
            s.ms[kind].push_back(us / 1000.0);
            s.cpuMs[kind].push_back(cpuUs / 1000.0);
            if (kind == "handover") {
                s.ms[firstVisit ? "  first" : "  again"].push_back(us / 1000.0);
                s.cpuMs[firstVisit ? "  first" : "  again"].push_back(cpuUs / 1000.0);
            }
        }
        s.peakKb.push_back(run.peakKb);
        s.wallMs.push_back(run.wallMs);
    }
    return true;
}

// ROUNDS replays of each game in turn, so that a change of the machine's
// load meets both alike.
bool replayRounds(const std::vector<std::string>& games, const fs::path& script, const fs::path& base, int rounds,
                  std::vector<Samples>& samples) {
    for (int r = 0; r < rounds; ++r)
        for (std::size_t g = 0; g < games.size(); ++g)
            if (!replay(games[g], script, base, samples[g])) return false;
    return true;
}

void printActions(const char* title, const Samples& s) {
    std::printf("%s\n", title);
    std::printf("  %-10s %7s %10s %10s %10s   %10s %10s %10s  (ms)\n", "action", "count", "median", "p95", "p99",
                "cpu median", "p95", "p99");
    for (const char* kind : {"key", "click", "drag", "handover", "  first", "  again"}) {
        auto it = s.ms.find(kind);
        if (it == s.ms.end()) continue;
        const auto& v = it->second;
        const auto& c = s.cpuMs.at(kind);
        std::printf("  %-10s %7zu %10.3f %10.3f %10.3f   %10.3f %10.3f %10.3f\n", kind, v.size(), percentile(v, 0.5),
                    percentile(v, 0.95), percentile(v, 0.99), percentile(c, 0.5), percentile(c, 0.95),
                    percentile(c, 0.99));
    }
}

// The machine's load average over the last minute: other programs that
// share the processors stretch every figure of the clock.
double loadAverage() {
    double load = -1;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = -1;
        std::fclose(f);
    }
    return load;
}

double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<std::string> games{GAME};
    if (argc > 2) games.emplace_back(argv[2]);
    const fs::path work = fs::temp_directory_path() / ("korvalis-game-bench-script-" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path script = timedScript(work);

    const double loadBefore = loadAverage();
    std::vector<Samples> disk(games.size()), shm(games.size());
    bool ok = replayRounds(games, script, fs::temp_directory_path(), rounds, disk);
    const bool haveShm = ok && fs::is_directory("/dev/shm");
    if (haveShm) ok = replayRounds(games, script, "/dev/shm", rounds, shm);

    // The baseline, and the same window with one line of Japanese text:
    // what loading the fonts costs on its own.
    std::vector<double> emptyPeak, emptyMs, labelPeak, labelMs;
    for (int r = 0; r < rounds && ok; ++r) {
        Run run = runProcess({EMPTY_WINDOW});
        Run label = runProcess({EMPTY_WINDOW, "--label"});
        if (!run.ok || !label.ok) {
            std::fprintf(stderr, "the empty window did not show\n");
            ok = false;
        }
        emptyPeak.push_back(double(run.peakKb));
        emptyMs.push_back(run.wallMs);
        labelPeak.push_back(double(label.peakKb));
        labelMs.push_back(label.wallMs);
    }
    fs::remove_all(work);
    if (!ok) return 1;

    std::printf("full playthrough, %d rounds; load average %.2f before, %.2f after, on %ld processors\n", rounds,
                loadBefore, loadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    std::printf(
        "(cpu: the game's own processor time over the action, without waiting for the disk or other programs)\n");
    const double empty = *std::max_element(emptyPeak.begin(), emptyPeak.end());
    const double label = *std::max_element(labelPeak.begin(), labelPeak.end());
    struct Figures {
        double handoverMedian, handoverP95, handoverP99, handoverShmMedian, handoverShmP99, keyP99, peak;
    };
    std::vector<Figures> figures;
    for (std::size_t g = 0; g < games.size(); ++g) {
        std::printf("\n== %s%s\n", games[g].c_str(), g == 0 ? " (this build)" : " (the earlier build)");
        printActions(("save folder in " + fs::temp_directory_path().string()).c_str(), disk[g]);
        if (haveShm) printActions("save folder in /dev/shm (no flush to disk)", shm[g]);
        std::vector<double> gamePeak;
        for (long kb : disk[g].peakKb) gamePeak.push_back(double(kb));
        for (long kb : shm[g].peakKb) gamePeak.push_back(double(kb));
        const double game = *std::max_element(gamePeak.begin(), gamePeak.end());
        std::printf("peak resident memory (largest of the rounds): %.1f MB   (whole run %.0f ms)\n", game / 1024,
                    median(disk[g].wallMs));
        const auto& h = disk[g].ms["handover"];
        const auto& hs = shm[g].ms["handover"];
        figures.push_back({percentile(h, 0.5), percentile(h, 0.95), percentile(h, 0.99), percentile(hs, 0.5),
                           percentile(hs, 0.99), percentile(disk[g].ms["key"], 0.99), game});
    }

    std::printf("\nempty Qt window       %8.1f MB   (start to first paint %.0f ms)\n", empty / 1024, median(emptyMs));
    std::printf("with a Japanese line  %8.1f MB   (start to first paint %.0f ms)\n", label / 1024, median(labelMs));

    std::printf("\n%-34s %12s", "aims", "this build");
    if (games.size() > 1) std::printf(" %12s", "earlier");
    std::printf("\n");
    const auto row = [&](const char* what, double aim, bool below, double Figures::*field, double scale = 1) {
        std::printf("%-34s", what);
        for (const Figures& f : figures) {
            const double v = f.*field / scale;
            const bool met = below ? v < aim : v <= aim;
            std::printf(" %8.3f %-3s", v, met ? "met" : "NOT");
        }
        std::printf("\n");
    };
    row("hand-over median <= 4 ms", 4, false, &Figures::handoverMedian);
    row("hand-over p95 < 16 ms", 16, true, &Figures::handoverP95);
    row("hand-over p99 < 16 ms", 16, true, &Figures::handoverP99);
    if (haveShm) {
        row("  in /dev/shm: median <= 4 ms", 4, false, &Figures::handoverShmMedian);
        row("  in /dev/shm: p99 < 16 ms", 16, true, &Figures::handoverShmP99);
    }
    row("key press p99 < 2 ms", 2, true, &Figures::keyP99);
    row("peak memory <= 1.5 x empty window", 1.5, false, &Figures::peak, empty);
    if (haveShm) {
        std::printf("%-34s", "the save's flush (median, tmp-shm)");
        for (const Figures& f : figures) std::printf(" %8.3f    ", f.handoverMedian - f.handoverShmMedian);
        std::printf("\n");
    }
    return 0;
}
