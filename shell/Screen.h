#pragma once
// Base of every screen: a fixed-size page of the game's window (or a box
// over it) with its own copy of the save record. A screen leaves in one
// order: its rules set the slots the next screen needs and say where the
// game goes (rules/Leaving.h); leave() saves, closes the screen and opens
// the next one.
#include "rules/Actions.h"
#include "rules/Dice.h"
#include "rules/Leaving.h"
#include "shell/ScreenId.h"
#include "state/SaveData.h"

#include <QAbstractButton>
#include <QWidget>

#include <vector>

class Navigator;
class Picture;

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(Navigator& nav, ScreenId id);
    ScreenId id() const { return id_; }
    // The screen that `w` is part of (nullptr outside every screen).
    static Screen* holding(QObject* w);

    // The opening step, run when the screen is opened afresh (not when a
    // hidden screen is shown again). Returns false when the screen cannot
    // be used (its record could not be read); the player has been told why.
    virtual bool opening() { return true; }
    // The screen was opened again while it was still open.
    virtual void resumed() {}
    // The player closed the game's window (or this box) with its frame, or
    // pressed Ctrl+Q. Most screens leave the game without saving, as their
    // quit does; the last save stays on disk. A screen that holds progress
    // not yet saved asks first whether to quit without it.
    virtual void closedByFrame();
    // Progress the player would lose by quitting now: what he did here
    // since the record was last read or written (a stay paid at the inn,
    // steps in the fortress, a potion drunk).
    virtual bool holdsUnsavedProgress() const { return false; }

protected:
    Navigator& nav() { return nav_; }

    // The game's dice over the shared generator (platform/Rng.h), for the
    // rules' commands that roll.
    static const Dice& dice();

    // Fixes the window to the size of its design and sets its caption; its
    // push buttons, like its pictures that act as buttons, take the focus
    // by Tab but not by a click.
    void finishDesign();
    // Esc does what a click on `back` does while it shows (the screen's
    // 戻る or 出る, the version box's OK, the credits' return).
    void setEscapeButton(Picture* back);
    void setEscapeButton(QAbstractButton* back) { escape_ = back; }
    // The screen itself holds the keyboard focus when it opens, so that no
    // control takes the screen's own keys before the player tabs to it.
    void holdFocusOnOpening() { holdsFocus_ = true; }
    // Moves the focus to the nearest control in that direction; false when
    // there is none that way.
    bool focusToward(Direction direction);
    // Gives `control` the keyboard focus. A push button takes it only while
    // the player uses the keyboard, since its focused look would show to
    // the mouse; a picture's frame shows for the keyboard alone anyway.
    void moveFocusTo(QWidget* control);
    // While not empty, Tab, Shift+Tab and the arrows move among these
    // controls only: a panel over the screen keeps the focus inside it.
    void keepFocusWithin(std::vector<QWidget*> controls) { focusScope_ = std::move(controls); }

    // Says `text` to screen readers once, as news of the screen: a
    // notification that shows with the text as its name (screen readers
    // speak a notification as it shows), and the screen's own description
    // while the screen itself holds the focus. Nothing shows on screen.
    void announce(const QString& text);

    // Load and Save of the record. On failure they show the player what is
    // wrong and return false; the caller then stays where it is.
    bool loadRecord();
    bool saveRecord();
    // The record differs from the one last read or written.
    bool recordChanged() const;
    // Asks whether to quit without saving, when the screen holds progress
    // not yet saved; true when the game may end.
    bool mayQuitWithoutSaving();
    // The one way out along the game's path: saves the record (unless the
    // exit says it is on disk already), then closes this screen and opens
    // the place, or ends the game. False when the save failed: the player
    // has been told and the screen stays.
    bool leave(Exit exit);
    // Closes this screen and opens `next` without a save (the title, the
    // credits and the story pages, which hand over no record).
    void handOver(ScreenId next);

    void closeEvent(QCloseEvent* e) override;
    // Keys no control took, as actions (shell/KeyActions.h): confirm presses
    // the push button that holds the focus, a move goes to the neighbouring
    // control, back presses the escape button.
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A box opened from the keyboard shows the focus its button holds. A
    // change of language shows the screen's texts in the new one.
    void changeEvent(QEvent* e) override;
    // Puts the design's texts and the screen's own in the language now
    // installed (a screen that stays open while the player changes it).
    virtual void retranslate() {}
    bool focusNextPrevChild(bool next) override;

    SaveData record;

private:
    Navigator& nav_;
    ScreenId id_;
    QWidget* escape_ = nullptr;  // a Picture or a button
    bool holdsFocus_ = false;
    std::vector<QWidget*> focusScope_;
    QWidget* announcer_ = nullptr;
    SaveData onDisk_;  // the record as last read or written
};
