#pragma once
// korvalis --record FILE: writes, as the player goes, a script of what he
// does (clicks, keys, drags, the frame's close), the answers he gives to
// Yes/No boxes and every roll of the dice, so that `--script FILE` replays
// the session exactly. Each action is written and flushed as soon as it has
// been handled, rolls and answers first, so a session cut short by a crash
// still leaves a script up to its last action. See docs/scripting.md.
//
// It needs nothing from the screens: it watches the events of the
// application (clicks on named pictures and buttons, key presses on screens,
// drops, window closes), stands in for the message boxes and listens to the
// dice.
#include "platform/Dialogs.h"
#include "platform/EventWatcher.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Navigator;
class Picture;
class Rng;

class Recorder final : public QObject, public Dialogs, public EventWatcher {
public:
    // Starts recording into `path`. Just before the first action it keeps a
    // copy of the save file beside the recording and writes the set-up that
    // puts it back (a script that drives the game sets its file up first).
    Recorder(Navigator& nav, Rng& rng, EventHook& app, const QString& path);
    ~Recorder() override;

    // False when the recording could not be written; `error()` says why.
    bool isOpen() const { return file_.isOpen(); }
    QString error() const { return error_; }

    // Ends the recording with the checks a replay must pass: the program
    // ended (when it did) and the save file holds what it holds now.
    void finish();

    // Where a recording keeps its copies of the save file.
    static QString startCopyPath(const QString& recording);
    static QString endCopyPath(const QString& recording);

    // A script's set-up command that changed the game (see
    // ScriptDriver::setSetupObserver): written down so the replay does it too.
    void scriptSetUp(const QStringList& words);

    void ok(QWidget* parent, const QString& text) override;
    bool yesNo(QWidget* parent, const QString& text) override;
    int choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) override;
    std::optional<QString> openFile(QWidget* parent, const QString& caption, const QString& folder) override;
    bool around(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) override;

private:
    struct Pending {
        std::vector<double> rolls;
        QStringList answers;  // `answer …` and `choose …` lines, in order
    };
    void writeLine(const QString& line);
    // Writes the rolls and answers gathered so far, then the action.
    void writeAction(const QString& action);
    void flushKey();
    void writeStart();
    void watchDrops(Picture* picture);
    QString copyOfSaveFile(const QString& to) const;
    // A file the player brought in (dropped or chosen), as a script word: a
    // copy kept beside the recording, named NAME.KIND.N.kv.
    QString keepCopy(const QString& file, const char* kind);

    Navigator& nav_;
    Rng& rng_;
    EventHook& app_;
    Dialogs* previous_;
    QString path_;
    QFile file_;
    QString error_;
    Pending pending_;
    int depth_ = 0;                  // > 0 while an action is being handled
    std::optional<QString> action_;  // what the action being handled turned out to be
    std::optional<int> heldKey_;     // a key press waiting for its release
    bool heldBacktab_ = false;       // that press was Shift+Tab
    bool heldCtrl_ = false;          // that press had Ctrl held
    bool started_ = false;           // the set-up line is written
    int copies_ = 0;                 // copies of the save file kept after the start
    int broughtIn_ = 0;              // copies of files brought in
    bool finished_ = false;
};
