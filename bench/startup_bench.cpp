// Start-up to a shown title screen, side by side with an empty Qt window
// and a window with one line of Japanese text, started the same way in the
// same run. Both run on the offscreen platform
// and quit as soon as their window has painted.
//
// A shared machine's speed drifts over seconds, so the three are not timed
// one block after another: each is started in twenty short rounds, the
// rounds of all three shuffled together, and the ratios are taken between
// the medians of the rounds.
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

#include "Spawn.h"

namespace {

namespace fs = std::filesystem;

bool runProcess(std::vector<std::string> args) {
    const pid_t pid = bench::spawnQuiet(std::move(args));
    if (pid < 0) return false;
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

// Twenty rounds of three starts each; the console shows their mean, median
// and spread.
void inRounds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(20)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_EmptyQtWindow)->Apply(inRounds);
BENCHMARK(BM_WindowWithJapaneseLine)->Apply(inRounds);
BENCHMARK(BM_TitleShown)->Apply(inRounds);

// Prints the runs as usual and, at the end, the title's cost as a multiple
// of the empty window's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                seconds_[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double empty = seconds_["BM_EmptyQtWindow"];
        const double text = seconds_["BM_WindowWithJapaneseLine"];
        const double title = seconds_["BM_TitleShown"];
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
    // The rounds of the three shuffled together unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
