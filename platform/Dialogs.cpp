#include "platform/Dialogs.h"

#include "platform/Fonts.h"
#include "platform/Looks.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace {

const QString BoxTitle = QStringLiteral("KORVALIS");
// A box keeps the margins and spacing it has always had (a box drawn
// through a style sheet lays itself out a little tighter than the
// desktop's style does), and its text the box's own colour.
const QString Readable = QStringLiteral("QLabel { color: palette(window-text); }");

// A box in the game's face, at the size of its messages, whatever the
// desktop gives boxes or the screen below it gives its own widgets: the OK
// box (no choices), the Yes/No question, or one button for each choice,
// left to right as listed, the first the default.
std::unique_ptr<QMessageBox> makeBox(QWidget* parent, const QString& text, bool question, const QStringList& choices,
                                     QList<QAbstractButton*>* buttons = nullptr) {
    const QMessageBox::StandardButtons standard = !choices.isEmpty() ? QMessageBox::NoButton
                                                  : question         ? QMessageBox::Yes | QMessageBox::No
                                                                     : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, BoxTitle, text, standard, parent);
    box->setTextFormat(Qt::PlainText);
    box->setStyleSheet(Readable);
    box->setFont(fonts::messages());
    QList<QAbstractButton*> added;
    // Added in order as actions, so that they stand left to right as listed.
    for (const QString& c : choices) added << box->addButton(c, QMessageBox::ActionRole);
    if (!added.isEmpty()) box->setDefaultButton(static_cast<QPushButton*>(added.front()));
    if (buttons) *buttons = added;
    looks::dressBox(box.get(), parent);
    return box;
}

class MessageBoxes final : public Dialogs {
public:
    void ok(QWidget* parent, const QString& text) override { makeBox(parent, text, false, {})->exec(); }
    bool yesNo(QWidget* parent, const QString& text) override {
        return makeBox(parent, text, true, {})->exec() == QMessageBox::Yes;
    }
    int choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) override {
        QList<QAbstractButton*> buttons;
        const std::unique_ptr<QMessageBox> box = makeBox(parent, text, false, choices, &buttons);
        if (cancel >= 0 && cancel < buttons.size()) box->setEscapeButton(buttons[cancel]);
        box->exec();
        const int pressed = int(buttons.indexOf(box->clickedButton()));
        return pressed >= 0 ? pressed : cancel;
    }
    std::optional<QString> openFile(QWidget* parent, const QString& caption, const QString& folder) override {
        QFileDialog chooser(parent, caption, folder);
        chooser.setAcceptMode(QFileDialog::AcceptOpen);
        chooser.setFileMode(QFileDialog::ExistingFile);
        // Where the desktop has no chooser of its own, Qt's is in the
        // boxes' face and size too (the desktop's own keeps the desktop's
        // looks).
        chooser.setFont(fonts::messages());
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

QPixmap Dialogs::picture(QWidget* parent, const QString& text, bool question, const QStringList& choices) {
    const std::unique_ptr<QMessageBox> box = makeBox(parent, text, question, choices);
    // Shown as exec() shows it (laid out, polished, its default button
    // focused), drawn, and closed again unanswered.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    QCoreApplication::processEvents();
    QPixmap shot = box->grab();
    box->hide();
    return shot;
}
