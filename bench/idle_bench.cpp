// The idle game's cost, with and without a gamepad: the processor time the
// whole process takes and how often its main thread wakes, each a second,
// while the title rests. Four ways:
//   PlayedNoPad      a played game (SDL started, /dev/input watched), no pad
//   ScriptedNoPad    a scripted game that never plugs a pad in: SDL never
//                    starts, as in the game before it read pads
//   ScriptedOnePad   a scripted game with one of SDL's virtual pads plugged in
//   Before           KORVALIS_BEFORE=/path/to/an/older/korvalis, played: the
//                    build to compare with (skipped when not set)
// Each runs on the offscreen platform with settings in a folder of its own;
// it is watched from 1.5 s after its start for 3 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Spawn.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto WarmUp = 1500ms;
constexpr auto Watched = 3000ms;

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("korvalis-idle-" + std::to_string(getpid()));
    fs::path noPad = dir / "nopad.kvs";
    fs::path onePad = dir / "onepad.kvs";
    Folder() {
        fs::create_directories(dir / "config");
        fs::copy_file(SAMPLE_SAVE, dir / "kv_data", fs::copy_options::overwrite_existing);
        std::ofstream(noPad) << "expect screen タイトル\npause 60000\n";
        std::ofstream(onePad) << "expect screen タイトル\npad connect\npause 60000\n";
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    ~Folder() { fs::remove_all(dir); }
};

// Processor ticks of the whole process (every thread).
long long cpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stoll(f);
        if (i == 15) stime = std::stoll(f);
    }
    return utime + stime;
}

// Times the main thread gave up the processor to wait (its wake-ups).
long long wakeUps(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stoll(line.substr(24));
    return -1;
}

void watchIdle(benchmark::State& state, const std::vector<std::string>& args) {
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    double cpuMs = 0, wakes = 0;
    for (auto _ : state) {
        const pid_t pid = bench::spawnQuiet(args);
        if (pid < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        std::this_thread::sleep_for(WarmUp);
        const long long cpu0 = cpuTicks(pid), wake0 = wakeUps(pid);
        std::this_thread::sleep_for(Watched);
        const long long cpu1 = cpuTicks(pid), wake1 = wakeUps(pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (cpu0 < 0 || cpu1 < 0 || wake0 < 0 || wake1 < 0) {
            state.SkipWithError("the game ended before it was watched");
            return;
        }
        const double seconds = std::chrono::duration<double>(Watched).count();
        cpuMs += 1000.0 * double(cpu1 - cpu0) / double(ticksPerSecond) / seconds;
        wakes += double(wake1 - wake0) / seconds;
    }
    state.counters["cpu_ms_per_s"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["wakeups_per_s"] = benchmark::Counter(wakes, benchmark::Counter::kAvgIterations);
}

Folder& folder() {
    static Folder f;
    return f;
}

void BM_PlayedNoPad(benchmark::State& state) { watchIdle(state, {GAME, "--dir", folder().dir.string()}); }

void BM_ScriptedNoPad(benchmark::State& state) {
    watchIdle(state, {GAME, "--dir", folder().dir.string(), "--script", folder().noPad.string()});
}

void BM_ScriptedOnePad(benchmark::State& state) {
    watchIdle(state, {GAME, "--dir", folder().dir.string(), "--script", folder().onePad.string()});
}

void BM_Before(benchmark::State& state) {
    const char* before = std::getenv("KORVALIS_BEFORE");
    if (!before) {
        state.SkipWithError("set KORVALIS_BEFORE to an older korvalis to compare with");
        for (auto _ : state) {}
        return;
    }
    watchIdle(state, {before, "--dir", folder().dir.string()});
}

void idle(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2); }

BENCHMARK(BM_PlayedNoPad)->Apply(idle);
BENCHMARK(BM_ScriptedNoPad)->Apply(idle);
BENCHMARK(BM_ScriptedOnePad)->Apply(idle);
BENCHMARK(BM_Before)->Apply(idle);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    folder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
