#pragma once
// Modal message boxes: the OK box, the Yes/No question and the box with
// several named choices, titled "KORVALIS", and the file chooser. The
// script driver installs its own answers in their place.
#include <QString>
#include <QStringList>

#include <optional>

class QPixmap;
class QWidget;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ok(QWidget* parent, const QString& text) = 0;
    virtual bool yesNo(QWidget* parent, const QString& text) = 0;
    // A box with one button for each of `choices`, in order; returns the
    // index of the one pressed. Esc or the frame's close answers `cancel`.
    virtual int choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) = 0;
    // A file to open, chosen by the player (the desktop's own chooser where
    // it has one), starting in `folder`; nothing when he cancels.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& caption, const QString& folder) = 0;

    // What the real box of ok() (no choices, not a question), yesNo()
    // (`question`) or choice() looks like over `parent`, without waiting for
    // an answer: for the checks that the game's looks stay as they are.
    static QPixmap picture(QWidget* parent, const QString& text, bool question, const QStringList& choices);

    static Dialogs& current();
    // Replaces the boxes (nullptr brings back the real ones).
    static void install(Dialogs* dialogs);
};
