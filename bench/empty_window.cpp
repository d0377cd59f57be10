// Shows one empty window, waits until it has painted, and quits: the
// baseline that the game's start-up is set beside.
#include <QApplication>
#include <QWidget>

namespace {
class Window : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        painted = true;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(640, 500);
    window.setWindowTitle(QStringLiteral("KORVALIS"));
    window.show();
    for (int i = 0; i < 100 && !window.painted; ++i) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return window.painted ? 0 : 1;
}
