#include "shell/Screen.h"

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "state/SaveFile.h"

#include <QCloseEvent>

Screen::Screen(Navigator& nav, ScreenId id) : QWidget(nullptr), nav_(nav), id_(id) {}

void Screen::finishDesign() {
    fonts::applyTo(this);
    setFixedSize(size());
    setWindowTitle(screenCaption(id_));
}

bool Screen::loadRecord() {
    std::optional<SaveFileError> error;
    if (SaveFile(nav_.savePath()).load(record, error)) return true;
    Dialogs::current().ok(this, QString::fromStdString(error->message()));
    return false;
}

bool Screen::saveRecord() {
    std::optional<SaveFileError> error;
    if (SaveFile(nav_.savePath()).save(record, fillerDraw, error)) {
        nav_.note(QStringLiteral("save"));
        return true;
    }
    Dialogs::current().ok(this, QString::fromStdString(error->message()));
    return false;
}

const Dice& Screen::dice() {
    static const Dice game{[] { return Rng::shared().rnd(); }, [] { Rng::shared().reseedFromClock(); }};
    return game;
}

void Screen::handOver(ScreenId next) {
    nav_.discard(this);
    nav_.open(next);
}

void Screen::closedByFrame() { nav_.end(); }

void Screen::closeEvent(QCloseEvent* e) {
    // The navigator hides and discards screens without closing them, so a
    // close event here comes from the player.
    e->ignore();
    if (!nav_.ended()) closedByFrame();
}
