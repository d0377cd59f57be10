// A stand-in for a file manager, for the desktop tests: a small window that,
// when the mouse is pressed on it, drags the file named on its command line
// (its address as text/uri-list), as a file manager drags a file. Moved and
// released by xdotool, it drops the file wherever the pointer lets go.
//   drag_file FILE
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cstdio>

namespace {
class DragSource : public QLabel {
public:
    explicit DragSource(QString file) : file_(std::move(file)) {
        setText(QFileInfo(file_).fileName());
        setAlignment(Qt::AlignCenter);
        setWindowTitle(QStringLiteral("drag_file"));
        setFixedSize(160, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath())});
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::CopyAction ? "dropped" : "not dropped");
        std::fflush(stdout);
    }

private:
    QString file_;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drag_file FILE\n");
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(40, 40);
    source.show();
    return QApplication::exec();
}
