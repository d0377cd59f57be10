#pragma once
// Base of every screen: a fixed-size page of the game's window (or a box
// over it) with its own copy of the save record. A screen shows the record
// and never writes it: its rules do (the screen's model, made over the
// record by model(), or a rule run by change()). A screen leaves in one
// order: its rules set the slots the next screen needs and say where the
// game goes (rules/Leaving.h); leave() saves, closes the screen and opens
// the next one. The navigator is the shell's own: screens do not see it.
#include "rules/Actions.h"
#include "rules/Dice.h"
#include "rules/Leaving.h"
#include "shell/ScreenId.h"
#include "state/SaveData.h"

#include <QAbstractButton>
#include <QWidget>

#include <string>
#include <type_traits>
#include <utility>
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
    // F1 (shell/GameKeys.h) and the title's ヘルプ: the help page opens as a
    // box over this screen, which waits under it as it is.
    void openHelp() { leave({Place::Help, false}); }

protected:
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

    // The screen's copy of the save record, as read by loadRecord.
    const SaveData& record() const { return record_; }
    // The screen's model over its record (dungeon::Fortress, town::Town,
    // battle::Battle): the rules object that changes the record, made once
    // as the screen is built.
    template <class Model>
    Model model() {
        static_assert(std::is_class_v<Model> && !std::is_same_v<std::remove_cv_t<Model>, SaveData>,
                      "a model is a rules object over the record");
        return Model(record_);
    }
    // Runs one rule over the record (a function of the rules that takes the
    // record first): the way a screen without a model changes it.
    template <class Result, class... Params, class... Args>
    Result change(Result (&rule)(SaveData&, Params...), Args&&... args) {
        return rule(record_, std::forward<Args>(args)...);
    }

    // Load and Save of the record. On failure they show the player what is
    // wrong and return false; the caller then stays where it is.
    bool loadRecord();
    bool saveRecord();
    // The record differs from the one last read or written.
    bool recordChanged() const;
    // Asks whether to quit without saving, when the screen holds progress
    // not yet saved; true when the game may end.
    bool mayQuitWithoutSaving();
    // The one way out: saves the record (unless the exit says it is on disk
    // already, or that nothing was read), then closes this screen and opens
    // the place, or ends the game. The credits, the version box and the
    // help page are hidden, to come back as they were; a screen that opens
    // a box stays under it; every other screen is discarded. A box that
    // leaves for Below only closes: the screen under it goes on. False when the save
    // failed: the player has been told and the screen stays.
    bool leave(Exit exit);

    // kv_data in the save folder.
    const std::string& savePath() const;
    // A line in the log of what happens (scripts read it).
    void note(const QString& line) const;
    // While the player looks at this screen, the screens not yet built are
    // got ready one at a time (the title).
    void getOthersReady();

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

private:
    Navigator& nav_;
    SaveData record_;
    ScreenId id_;
    QWidget* escape_ = nullptr;  // a Picture or a button
    bool holdsFocus_ = false;
    std::vector<QWidget*> focusScope_;
    QWidget* announcer_ = nullptr;
    SaveData onDisk_;  // the record as last read or written
};
