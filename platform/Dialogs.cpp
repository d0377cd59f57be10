#include "platform/Dialogs.h"

#include "platform/Fonts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString BoxTitle = QStringLiteral("KORVALIS");
// The screens colour their labels for a dark background, and a box inherits
// that from the screen it opens over; its own rule wins and keeps the text
// readable on the box's light background.
const QString Readable = QStringLiteral("QLabel { color: palette(window-text); }");

// A box in the game's face, at the size of its messages, whatever the
// desktop gives boxes or the screen below it gives its own widgets.
void dress(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(Readable);
    box.setFont(fonts::messages());
}

class MessageBoxes final : public Dialogs {
public:
    void ok(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, BoxTitle, text, QMessageBox::Ok, parent);
        dress(box);
        box.exec();
    }
    bool yesNo(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, BoxTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
        dress(box);
        return box.exec() == QMessageBox::Yes;
    }
    int choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) override {
        QMessageBox box(QMessageBox::NoIcon, BoxTitle, text, QMessageBox::NoButton, parent);
        dress(box);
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
        QFileDialog chooser(parent, caption, folder);
        chooser.setAcceptMode(QFileDialog::AcceptOpen);
        chooser.setFileMode(QFileDialog::ExistingFile);
        // Where the desktop has no chooser of its own, Qt's is in the
        // boxes' face and size too (the desktop's own keeps the desktop's
        // looks). Its rules name the face for every widget in it: under a
        // style sheet its buttons, lists and fields would not follow the
        // chooser's own font.
        const QFont face = fonts::messages();
        chooser.setFont(face);
        chooser.setStyleSheet(Readable + QStringLiteral(" QWidget { font-family: \"%1\"; font-size: %2pt; }")
                                             .arg(face.family())
                                             .arg(face.pointSize()));
        if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
        return chooser.selectedFiles().constFirst();
    }
};

Dialogs* g_installed = nullptr;

}  // namespace

Dialogs& Dialogs::current() {
    static MessageBoxes real;
    return g_installed ? *g_installed : real;
}

void Dialogs::install(Dialogs* dialogs) { g_installed = dialogs; }
