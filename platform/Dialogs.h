#pragma once
// Modal message boxes: the OK box and the Yes/No question, titled
// "KORVALIS". The script driver installs its own answers in their place.
#include <QString>

class QWidget;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ok(QWidget* parent, const QString& text) = 0;
    virtual bool yesNo(QWidget* parent, const QString& text) = 0;

    static Dialogs& current();
    // Replaces the boxes (nullptr brings back the real ones).
    static void install(Dialogs* dialogs);
};
