// Start-up to a shown title screen, side by side with an empty Qt window
// and a window with one line of Japanese text, started the same way in the
// same run. Both run on the offscreen platform
// and quit as soon as their window has painted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool runProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("korvalis-bench-" + std::to_string(getpid()));
    fs::path script = dir / "title.kvs";
    Folder() {
        fs::create_directories(dir);
        fs::copy_file(SAMPLE_SAVE, dir / "kv_data", fs::copy_options::overwrite_existing);
        std::FILE* f = std::fopen(script.c_str(), "w");
        std::fputs("expect screen タイトル\nexpect タイトル絵 visible\n", f);
        std::fclose(f);
    }
    ~Folder() { fs::remove_all(dir); }
};

void BM_EmptyQtWindow(benchmark::State& state) {
    for (auto _ : state)
        if (!runProcess({EMPTY_WINDOW})) state.SkipWithError("the empty window did not start");
}

void BM_WindowWithJapaneseLine(benchmark::State& state) {
    for (auto _ : state)
        if (!runProcess({EMPTY_WINDOW, "--label"})) state.SkipWithError("the window did not start");
}

void BM_TitleShown(benchmark::State& state) {
    static Folder folder;
    for (auto _ : state)
        if (!runProcess({GAME, "--dir", folder.dir.string(), "--script", folder.script.string()}))
            state.SkipWithError("the game did not show its title");
}

BENCHMARK(BM_EmptyQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_WindowWithJapaneseLine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_TitleShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Prints the runs as usual and, at the end, the title's cost as a multiple
// of the empty window's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double empty = seconds_["BM_EmptyQtWindow/min_time:2.000/real_time"];
        const double text = seconds_["BM_WindowWithJapaneseLine/min_time:2.000/real_time"];
        const double title = seconds_["BM_TitleShown/min_time:2.000/real_time"];
        if (empty > 0 && title > 0) {
            std::printf("title start-up / empty window:            %.2f (aim: at most 1.20)\n", title / empty);
            std::printf("window with one Japanese line / empty:    %.2f (the font database alone)\n", text / empty);
        }
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
