// A screen hand-over inside a running game, from the click to the next
// screen's first paint (the save, the discard, the new screen's opening
// step and its first paint included): town -> status -> items -> status ->
// skills -> status -> spirit -> status -> town, round after round. Beside it,
// in the same run, the baseline: an empty window of the same size replaced
// by another, shown and painted the same way; and, to tell the disk from the
// screens, one save of kv_data alone.
//
//   town_handover_bench [ROUNDS]     (offscreen platform unless one is set)
#include "app/ScreenFactory.h"
#include "automation/SyntheticClick.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "state/SaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Boxes would stop the run; a hand-over that shows one is reported.
struct NoBoxes : Dialogs {
    void ok(QWidget*, const QString& text) override {
        std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
        std::exit(1);
    }
    bool yesNo(QWidget* p, const QString& text) override { return ok(p, text), false; }
    int choice(QWidget* p, const QString& text, const QStringList&, int cancel) override { return ok(p, text), cancel; }
    std::optional<QString> openFile(QWidget* p, const QString& caption, const QString&) override {
        return ok(p, caption), std::nullopt;
    }
};

// Notes the first paint of each screen (or window).
struct PaintWatch : QObject {
    QPointer<QWidget> window;
    bool painted = false;
    void watch(QWidget* w) {
        window = w;
        painted = false;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && window) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && (w == window || window->isAncestorOf(w))) painted = true;
        }
        return false;
    }
};

PaintWatch* paints = nullptr;

// Runs the event loop until `window` has painted.
bool waitForPaint(QWidget* window) {
    for (int i = 0; i < 10000 && !paints->painted; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!paints->painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return paints->painted && window;
}

struct Step {
    const char* widget;  // clicked on the screen in front
    ScreenId next;
};

// A name padded to `width` columns; Japanese characters take two.
std::string padded(const std::string& name, int width) {
    int columns = 0;
    for (const QChar c : QString::fromStdString(name)) columns += c.unicode() < 0x100 ? 1 : 2;
    return name + std::string(size_t(std::max(0, width - columns)), ' ');
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    double median, p95;
};
Figures figures(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(std::lround(q * double(v.size() - 1))))]; };
    return {at(0.5), at(0.95)};
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVALIS"));
    fonts::install();
    NoBoxes boxes;
    Dialogs::install(&boxes);
    PaintWatch watch;
    paints = &watch;
    app.installEventFilter(&watch);

    QTemporaryDir folder;
    const QString save = QDir(folder.path()).filePath(QStringLiteral("kv_data"));
    if (!folder.isValid() || !QFile::copy(QStringLiteral(SAMPLE_SAVE), save)) {
        std::fprintf(stderr, "cannot set up a save folder\n");
        return 2;
    }
    QFile::setPermissions(save, QFile::ReadOwner | QFile::WriteOwner);

    // The walk; a screen that cannot be left by a click yet (a placeholder)
    // is left through the navigator instead, without a save.
    const Step walk[] = {
        {"Image2", ScreenId::Status},       {"アイテムアイコン", ScreenId::Items}, {"戻るアイコン", ScreenId::Status},
        {"Image1", ScreenId::Skills},       {"戻るアイコン", ScreenId::Status},    {"Image2", ScreenId::Spirit},
        {"戻るアイコン", ScreenId::Status}, {"戻るアイコン", ScreenId::Town},
    };
    Navigator nav(folder.path().toStdString(), createScreen);
    {
        // The game as the player finds it in town (stage 7 in the file).
        nav.open(ScreenId::Town);
        watch.watch(nav.front());
        if (!waitForPaint(nav.front())) return 2;
    }

    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::vector<double>> handlerTimes;  // the click's handler alone, before the paint
    std::vector<std::string> order;
    std::map<std::string, bool> byNavigator;
    std::vector<double> baseline;
    std::vector<double> saves;
    QWidget* empty = nullptr;
    const QSize emptySize = nav.front()->size();

    for (int round = 0; round < rounds; ++round) {
        for (const Step& step : walk) {
            Screen* from = nav.front();
            const std::string name = std::string(screenName(from->id()).toUtf8().constData()) + " -> " +
                                     screenName(step.next).toUtf8().constData();
            if (!times.count(name)) order.push_back(name);
            auto* target = from->findChild<QWidget*>(QString::fromUtf8(step.widget));
            const bool clickable = target && target->isVisible() && target->isEnabled();

            const auto start = Clock::now();
            if (clickable) {
                clickCentre(target);
            } else {
                nav.discard(from);
                nav.open(step.next);
            }
            const auto handled = Clock::now();
            Screen* to = nav.front();
            watch.watch(to);
            if (!to || to->id() != step.next || !waitForPaint(to)) {
                std::fprintf(stderr, "%s did not arrive\n", name.c_str());
                return 1;
            }
            times[name].push_back(ms(Clock::now() - start));
            handlerTimes[name].push_back(ms(handled - start));
            byNavigator[name] = !clickable;
        }
        // The baseline, once for each hand-over of the walk.
        for (size_t i = 0; i < std::size(walk); ++i) {
            const auto start = Clock::now();
            auto* next = new QWidget;
            next->resize(emptySize);
            if (empty) {
                empty->hide();
                empty->deleteLater();
            }
            next->show();
            watch.watch(next);
            if (!waitForPaint(next)) return 1;
            baseline.push_back(ms(Clock::now() - start));
            empty = next;
        }
        // One save of the record alone, as each hand-over makes one.
        {
            const SaveFile file(save.toStdString());
            SaveData record;
            std::optional<SaveFileError> error;
            if (!file.load(record, error)) return 1;
            const auto start = Clock::now();
            if (!file.save(
                    record, [](int low, int) { return low; }, error))
                return 1;
            saves.push_back(ms(Clock::now() - start));
        }
    }
    delete empty;

    const Figures b = figures(baseline);
    std::printf("screen hand-over, click to first paint, %d rounds (%s platform)\n", rounds,
                QGuiApplication::platformName().toUtf8().constData());
    std::printf("%s %10s %10s %8s %12s\n", padded("hand-over", 36).c_str(), "median ms", "p95 ms", "x empty",
                "handler ms");
    for (const std::string& name : order) {
        const Figures f = figures(times[name]);
        std::printf("%s %10.2f %10.2f %8.1f %12.2f%s\n", padded(name, 36).c_str(), f.median, f.p95, f.median / b.median,
                    figures(handlerTimes[name]).median, byNavigator[name] ? "   (placeholder: no click, no save)" : "");
    }
    std::printf("%s %10.2f %10.2f %8.1f\n", padded("empty window -> empty window", 36).c_str(), b.median, b.p95, 1.0);
    const Figures sv = figures(saves);
    std::printf("%s %10.2f %10.2f %8.1f\n", padded("kv_data save alone", 36).c_str(), sv.median, sv.p95,
                sv.median / b.median);
    return 0;
}
