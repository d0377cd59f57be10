#include "platform/Dialogs.h"

#include <QMessageBox>

namespace {

const QString BoxTitle = QStringLiteral("KORVALIS");
// The screens colour their labels for a dark background, and a box inherits
// that from the screen it opens over; its own rule wins and keeps the text
// readable on the box's light background.
const QString Readable = QStringLiteral("QLabel { color: palette(window-text); }");

class MessageBoxes final : public Dialogs {
public:
    void ok(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, BoxTitle, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.setStyleSheet(Readable);
        box.exec();
    }
    bool yesNo(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, BoxTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.setStyleSheet(Readable);
        return box.exec() == QMessageBox::Yes;
    }
};

Dialogs* g_installed = nullptr;

}  // namespace

Dialogs& Dialogs::current() {
    static MessageBoxes real;
    return g_installed ? *g_installed : real;
}

void Dialogs::install(Dialogs* dialogs) { g_installed = dialogs; }
