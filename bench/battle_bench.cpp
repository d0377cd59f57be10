// The battle screen in process: opening it (read the record, draw the
// formation, first paint) and one full round (普通攻撃, a target, the
// monster turn and its end, then a paint of the whole window), beside an empty window of the
// same size shown and painted the same way in the same run. Each sample is
// one run; median and p95 are over the samples.
#include "app/ScreenFactory.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each benchmark below makes one sample per repetition and has SampleCount of them, reporting only
// the median and p95 aggregates, which the Summary reporter collects by name and prints as a table
// at the end. The battle benchmarks share one Navigator, built on first use over a temporary copy
// of the sample save. Between samples, with timing paused, settle() destroys the discarded
// screens, so one sample's leftovers are not timed in the next.
constexpr int SampleCount = 200;

struct Folder {
    // The process id in the name keeps simultaneous runs from sharing a folder, and
    // overwrite_existing lets a reused name start again from the sample save.
    fs::path dir = fs::temp_directory_path() / ("korvalis-battle-bench-" + std::to_string(getpid()));
    Folder() {
        fs::create_directories(dir);
        fs::copy_file(SAMPLE_SAVE, dir / "kv_data", fs::copy_options::overwrite_existing);
    }
    ~Folder() { fs::remove_all(dir); }
};

Folder& folder() {
    // A function-local static, so the folder is created on first use and removed at program exit.
    static Folder f;
    return f;
}

Navigator& navigator() {
    // Every roll 0: the octopus in its jar, whom a plain blow cannot hurt
    // and who always misses, so the round can be repeated for ever.
    static Navigator* nav = [] {
        Rng::shared().setAlways(0.0);
        return new Navigator(folder().dir.string(), createScreen);
    }();
    return *nav;
}

// processEvents does not deliver DeferredDelete events outside an event loop, so they are sent
// explicitly afterwards to destroy screens queued with deleteLater.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* w) {
    // A QPushButton is clicked through its own click(), which emits its signals without mouse
    // events. Any other widget gets a press with the left button held, then a release with no
    // button held.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        b->click();
        return;
    }
    const QPointF centre = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

double p95(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    // Sorts a copy. With 200 samples the index is min(199, 190) = 190, the 191st smallest. An
    // empty set gives 0.
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

void BM_EmptyWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget w;
        w.resize(880, 660);
        w.show();
        w.grab();
        // Only creating, showing and grabbing the window are timed, matching what the battle
        // benchmarks time.
        state.PauseTiming();
        w.hide();
        settle();
        state.ResumeTiming();
    }
}

void BM_OpenBattle(benchmark::State& state) {
    Navigator& nav = navigator();
    for (auto _ : state) {
        nav.open(ScreenId::Battle);
        Screen* s = nav.front();
        if (!s || s->id() != ScreenId::Battle) {
            state.SkipWithError("the battle screen did not open");
            break;
        }
        s->grab();
        state.PauseTiming();
        nav.discard(s);
        settle();
        state.ResumeTiming();
    }
}

// The first battle of a session: no picture drawn yet.
void BM_OpenBattleCold(benchmark::State& state) {
    Navigator& nav = navigator();
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the pixmap cache before each sample, untimed, forces the battle's pictures to
        // be drawn again.
        QPixmapCache::clear();
        state.ResumeTiming();
        nav.open(ScreenId::Battle);
        Screen* s = nav.front();
        s->grab();
        state.PauseTiming();
        nav.discard(s);
        settle();
        state.ResumeTiming();
    }
}

void BM_OneRound(benchmark::State& state) {
    Navigator& nav = navigator();
    // The screen is opened and its widgets are found by object name before the timed loop, so only
    // the clicks and the paint are measured.
    nav.open(ScreenId::Battle);
    Screen* s = nav.front();
    auto find = [s](const char* name) { return s->findChild<QWidget*>(QString::fromUtf8(name)); };
    QWidget* attack = find("普通攻撃");
    QWidget* target = find("ボタン2");
    QWidget* turn = find("防御へ");
    QWidget* end = find("防御終了");
    QWidget* prompt = find("メッセージ1");
    for (auto _ : state) {
        click(attack);
        click(target);
        click(turn);
        click(end);
        s->grab();  // the whole window painted
    }
    // Checked once after all samples. A round that ends anywhere but the prompt marks the whole
    // benchmark as skipped.
    if (!prompt || qobject_cast<QLabel*>(prompt) == nullptr ||
        static_cast<QLabel*>(prompt)->text() != QStringLiteral("どうしますか？"))
        state.SkipWithError("the round did not come back to the prompt");
    nav.discard(s);
    settle();
}

void BM_OneClick(benchmark::State& state) {
    Navigator& nav = navigator();
    nav.open(ScreenId::Battle);
    Screen* s = nav.front();
    QWidget* attack = s->findChild<QWidget*>(QStringLiteral("普通攻撃"));
    QWidget* cancel = s->findChild<QWidget*>(QStringLiteral("ボタンキャンセル"));
    bool toTarget = true;
    for (auto _ : state) {
        click(toTarget ? attack : cancel);
        s->grab();  // the whole window painted
        toTarget = !toTarget;
    }
    nav.discard(s);
    settle();
}

void configure(benchmark::internal::Benchmark* b) {
    // With one iteration per repetition, each repetition is a single sample. The p95 statistic is
    // added to the library's own aggregates, and only the aggregates are printed.
    b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(SampleCount)
        ->ComputeStatistics("p95", p95)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_EmptyWindow)->Apply(configure);
BENCHMARK(BM_OpenBattle)->Apply(configure);
BENCHMARK(BM_OpenBattleCold)->Apply(configure);
BENCHMARK(BM_OneRound)->Apply(configure);
BENCHMARK(BM_OneClick)->Apply(configure);

// Prints the runs and then the battle's figures beside the empty window's.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate)
                ms_[r.run_name.function_name + "/" + r.aggregate_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto line = [this](const char* what, const std::string& fn) {
            // A name with no aggregate reads as 0, because operator[] inserts a default value.
            std::printf("%-34s median %7.3f ms  p95 %7.3f ms\n", what, ms_[fn + "/median"], ms_[fn + "/p95"]);
        };
        line("empty window (shown, painted)", "BM_EmptyWindow");
        line("battle opened (aim: < 16 ms)", "BM_OpenBattle");
        line("first battle of a session", "BM_OpenBattleCold");
        line("one full round", "BM_OneRound");
        line("one click (aim: < 2 ms)", "BM_OneClick");
        const double empty = ms_["BM_EmptyWindow/median"];
        // The ratio is skipped when the empty window's median is 0, so there is no division by
        // zero.
        if (empty > 0) std::printf("battle opening / empty window: %.2f\n", ms_["BM_OpenBattle/median"] / empty);
    }

private:
    std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
    // An overwrite flag of 0 keeps any platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    fonts::install();
    benchmark::Initialize(&argc, argv);
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
