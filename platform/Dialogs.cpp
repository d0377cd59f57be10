#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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
    int choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) override {
        QMessageBox box(QMessageBox::NoIcon, BoxTitle, text, QMessageBox::NoButton, parent);
        box.setTextFormat(Qt::PlainText);
        box.setStyleSheet(Readable);
        QList<QAbstractButton*> buttons;
        // Added in order as actions, so that they stand left to right as listed.
        for (const QString& c : choices) buttons << box.addButton(c, QMessageBox::ActionRole);
        if (cancel >= 0 && cancel < buttons.size()) box.setEscapeButton(buttons[cancel]);
        if (!buttons.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
        box.exec();
        const int pressed = int(buttons.indexOf(box.clickedButton()));
        return pressed >= 0 ? pressed : cancel;
    }
    std::optional<QString> openFile(QWidget* parent, const QString& caption, const QString& folder) override {
        const QString file = QFileDialog::getOpenFileName(parent, caption, folder);
        if (file.isEmpty()) return std::nullopt;
        return file;
    }
};

Dialogs* g_installed = nullptr;

}  // namespace

Dialogs& Dialogs::current() {
    static MessageBoxes real;
    return g_installed ? *g_installed : real;
}

void Dialogs::install(Dialogs* dialogs) { g_installed = dialogs; }
