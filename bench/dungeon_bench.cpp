// One key press in the fortress over a long walk (the key handler, the
// rules and the repaint of the screen, offscreen), beside a plain label
// whose caption changes and repaints, measured the same way in the same run.
// Prints the median and the 99th percentile of each and their ratio.
#include "app/ScreenFactory.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "state/SaveFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Answers every box without showing it: OK, and No to the stairs.
struct QuietBoxes final : Dialogs {
    void ok(QWidget*, const QString&) override {}
    bool yesNo(QWidget*, const QString&) override { return false; }
    int choice(QWidget*, const QString&, const QStringList&, int cancel) override { return cancel; }
    std::optional<QString> openFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};

// Counts the paints a widget receives, to make sure the repaint is measured.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct Figures {
    double median, p99;
};

// Each sample: the step, the label it shows repainted at once (even when
// its text came out the same, as in the middle of a hall), and whatever
// else the step left to repaint.
Figures measure(int n, const std::function<void(int)>& step, QWidget* shown) {
    std::vector<double> us;
    us.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const auto t0 = Clock::now();
        step(i);
        shown->repaint();
        QCoreApplication::processEvents();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]};
}

// A loop round floor 1's great hall: 12 right, 5 down, 12 left, 5 up.
int walkKey(int i) {
    const int k = i % 34;
    return k < 12 ? keys::Right : k < 17 ? keys::Down : k < 29 ? keys::Left : keys::Up;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::install();
    QuietBoxes boxes;
    Dialogs::install(&boxes);
    Rng::shared().setAlways(0.5);  // no monster interrupts the walk

    const fs::path dir =
        fs::temp_directory_path() / ("korvalis-dungeon-bench-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(dir);
    {
        SaveData record;
        std::optional<SaveFileError> error;
        SaveFile file((dir / "kv_data").string());
        if (!SaveFile(SAMPLE_SAVE).load(record, error)) return 1;
        record.vars[slot::Stage] = 8;
        record.vars[slot::Floor] = 1;
        record.vars[slot::PosX] = 2;
        record.vars[slot::PosY] = 14;
        if (!file.save(
                record, [](int low, int) { return low; }, error))
            return 1;
    }

    const int presses = argc > 1 ? std::max(100, std::atoi(argv[1])) : 6800;
    Navigator nav(dir.string(), createScreen);
    nav.open(ScreenId::Fortress);
    Screen* fortress = nav.front();
    if (!fortress || fortress->id() != ScreenId::Fortress) return 1;
    QCoreApplication::processEvents();

    QWidget plain;
    plain.resize(640, 472);
    auto* label = new QLabel(&plain);
    label->setGeometry(36, 60, 200, 200);
    plain.show();
    QCoreApplication::processEvents();

    QWidget* map = fortress->findChild<QWidget*>(QStringLiteral("マップメイン画面"));
    if (!map) return 1;
    PaintCounter mapPaints, labelPaints;
    map->installEventFilter(&mapPaints);
    label->installEventFilter(&labelPaints);

    const auto press = [&](int i) {
        const Qt::Key key = keys::qtKeyOf(walkKey(i));
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(fortress, &e);
    };
    const auto caption = [&](int i) { label->setText(QString::number(i)); };
    // Warm both up, then measure them interleaved in blocks so that both
    // see the same machine.
    measure(340, press, map);
    measure(340, caption, label);
    std::vector<Figures> keyRuns, labelRuns;
    Figures key{}, plainLabel{};
    for (int block = 0; block < 4; ++block) {
        keyRuns.push_back(measure(presses / 4, press, map));
        labelRuns.push_back(measure(presses / 4, caption, label));
    }
    const auto median = [](std::vector<Figures> v, double Figures::*m) {
        std::sort(v.begin(), v.end(), [m](const Figures& a, const Figures& b) { return a.*m < b.*m; });
        return (v[1].*m + v[2].*m) / 2;
    };
    key = {median(keyRuns, &Figures::median), median(keyRuns, &Figures::p99)};
    plainLabel = {median(labelRuns, &Figures::median), median(labelRuns, &Figures::p99)};

    std::printf("%-34s %10s %10s\n", "", "median us", "p99 us");
    std::printf("%-34s %10.1f %10.1f\n", "fortress key press + repaint", key.median, key.p99);
    std::printf("%-34s %10.1f %10.1f\n", "plain label caption + repaint", plainLabel.median, plainLabel.p99);
    std::printf("%-34s %10.1f %10.1f\n", "ratio", key.median / plainLabel.median, key.p99 / plainLabel.p99);
    std::printf("map repaints %d of %d presses, label repaints %d of %d captions\n", mapPaints.paints,
                340 + presses / 4 * 4, labelPaints.paints, 340 + presses / 4 * 4);
    std::printf("aim: p99 under 2000 us: %s\n", key.p99 < 2000 ? "met" : "NOT met");

    nav.end();
    fs::remove_all(dir);
    return 0;
}
