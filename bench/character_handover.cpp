// Hand-overs between the status sheet and its three sub-screens inside a
// running game, on the offscreen platform: a click on the icon, the save,
// the close, the next screen's opening (it reads kv_data) and its first
// paint. Printed beside an empty window of the same size shown and painted
// the same way in the same run.
//   character_handover [ROUNDS]
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "shell/ScreenFactory.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the first paint of any widget inside the window it waits for.
class PaintWatch : public QObject {
public:
    QWidget* window = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && window) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->window() == window) painted = true;
        }
        return false;
    }
};

void click(QWidget* target) {
    const QPointF centre = QRectF(target->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Runs the event loop until a widget of `window` has painted.
bool waitForPaint(PaintWatch& watch, QWidget* window) {
    watch.window = window;
    watch.painted = false;
    for (int i = 0; i < 1000 && !watch.painted; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return watch.painted;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    double median, p95;
};
Figures figures(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::install();
    PaintWatch watch;
    app.installEventFilter(&watch);

    QTemporaryDir dir;
    std::filesystem::copy_file(SAMPLE_SAVE, (dir.path() + QStringLiteral("/kv_data")).toStdString());
    // The sample hero waits in the town.
    Navigator nav(dir.path().toStdString(), createScreen);
    nav.open(ScreenId::Status);
    if (!nav.front() || nav.front()->id() != ScreenId::Status) {
        std::fprintf(stderr, "the status sheet did not open\n");
        return 1;
    }
    waitForPaint(watch, nav.front());

    struct Step {
        const char* from;
        const char* icon;
        ScreenId to;
    };
    const Step steps[] = {
        {"ステータス → アイテム表示", "アイテムアイコン", ScreenId::Items},
        {"アイテム表示 → ステータス", "戻るアイコン", ScreenId::Status},
        {"ステータス → スキル表示", "Image1", ScreenId::Skills},
        {"スキル表示 → ステータス", "戻るアイコン", ScreenId::Status},
        {"ステータス → 精神体", "Image2", ScreenId::Spirit},
        {"精神体 → ステータス", "戻るアイコン", ScreenId::Status},
    };
    std::map<int, std::vector<double>> times;
    std::vector<double> empty;
    std::map<int, std::vector<double>> opened;
    for (int round = 0; round < rounds; ++round) {
        for (int s = 0; s < int(std::size(steps)); ++s) {
            Screen* from = nav.front();
            auto* icon = from->findChild<QWidget*>(QString::fromUtf8(steps[s].icon));
            const auto start = Clock::now();
            click(icon);
            const auto clicked = Clock::now();
            Screen* to = nav.front();
            if (!to || to->id() != steps[s].to || !waitForPaint(watch, to)) {
                std::fprintf(stderr, "%s did not arrive\n", steps[s].from);
                return 1;
            }
            times[s].push_back(ms(Clock::now() - start));
            opened[s].push_back(ms(clicked - start));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The baseline: an empty window of the status sheet's size.
        const auto start = Clock::now();
        auto* window = new QWidget;
        window->resize(760, 452);
        window->show();
        waitForPaint(watch, window);
        empty.push_back(ms(Clock::now() - start));
        delete window;
    }

    const Figures base = figures(empty);
    std::printf("%d rounds, milliseconds: median, p95, median as a multiple of the empty window,\n"
                "and the median until the next screen had opened (before its first paint)\n", rounds);
    std::printf("  %7.2f %7.2f  %6s  %7s  empty window shown and painted\n", base.median, base.p95, "", "");
    for (int s = 0; s < int(std::size(steps)); ++s) {
        const Figures f = figures(times[s]);
        std::printf("  %7.2f %7.2f  %5.1fx  %7.2f  %s\n", f.median, f.p95, f.median / base.median,
                    figures(opened[s]).median, steps[s].from);
    }
    return 0;
}
