// Shows one empty window, waits until it has painted, and quits: the
// baseline that the game's start-up is set beside. With --label the window
// holds one line of Japanese text, which is what loading the font database
// costs on its own.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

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
    if (argc > 1 && !std::strcmp(argv[1], "--label")) {
        auto* label = new QLabel(QStringLiteral("忘れられた砦"), &window);
        label->setFont(QFont(QStringLiteral("IPAMincho"), 30));
        label->move(200, 300);
    }
    window.show();
    for (int i = 0; i < 100 && !window.painted; ++i) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return window.painted ? 0 : 1;
}
