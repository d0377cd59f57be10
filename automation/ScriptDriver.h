#pragma once
// The game's replay and automation feature: runs the real screens from a
// script of player actions and checks what they show. See docs/scripting.md.
#include "platform/Dialogs.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class Gamepads;
class Navigator;
class Rng;
struct SaveData;
class QWidget;
class QTextStream;

class ScriptDriver final : public Dialogs {
public:
    ScriptDriver(Navigator& nav, Rng& rng, QTextStream& out, QString scriptFolder);
    ~ScriptDriver() override;

    enum Result { Passed = 0, Failed = 1, WrongScript = 2 };
    // Runs the script's lines in order; stops at the first failure.
    Result run(const QStringList& lines);

    // The boxes, answered from the script.
    // Sees each set-up command that changed the game outside the player's
    // hands (kvdata, nofile, poke, open, savefail) once it has run; the
    // session recorder writes them down.
    // The pads `pad …` plugs in and presses (SDL's virtual pads).
    void setGamepads(Gamepads* pads) { pads_ = pads; }

    void setSetupObserver(std::function<void(const QStringList& words)> observer) {
        setupObserver_ = std::move(observer);
    }

    void ok(QWidget* parent, const QString& text) override;
    bool yesNo(QWidget* parent, const QString& text) override;
    int choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) override;
    std::optional<QString> openFile(QWidget* parent, const QString& caption, const QString& folder) override;

    // The moment the wall clock stands at in scripted runs (2026-04-01
    // 09:00:00), so that the names the game gives files are known.
    static constexpr std::int64_t ScriptClock = 1775034000;

    // Every command the driver knows, in table order: its leading words
    // ("click", "expect screen", "expect" for the widget checks) and its
    // usage line ("key [shift] CODE [COUNT]": optional words in brackets,
    // choices joined by |, whole forms by " | ").
    struct Usage {
        QString name;
        QString usage;
    };
    static QList<Usage> commandUsages();

    struct Outcome {
        Result result = Passed;
        QString message;
    };

private:
    // One command: its leading words, its usage line and its handler. A
    // timed command is one player action (`timing on`); a set-up command
    // changes the game outside the player's hands (setSetupObserver).
    struct Command {
        enum Kind { Plain, Timed, SetUp };
        const char* name;
        const char* usage;
        Outcome (ScriptDriver::*run)(const QStringList& words);
        Kind kind = Plain;
    };
    static const std::vector<Command>& commands();
    static const Command* find(const QStringList& words);
    Outcome execute(const Command& command, const QStringList& words);
    // The running command's usage line, as a script error.
    Outcome usage() const;

    Outcome click(const QStringList& words);
    Outcome key(const QStringList& words);
    Outcome focus(const QStringList& words);
    Outcome drag(const QStringList& words);
    Outcome close(const QStringList& words);
    Outcome answer(const QStringList& words);
    Outcome choose(const QStringList& words);
    Outcome dropfile(const QStringList& words);
    Outcome rolls(const QStringList& words);
    Outcome always(const QStringList& words);
    Outcome seed(const QStringList& words);
    Outcome expectScreen(const QStringList& words);
    Outcome expectBox(const QStringList& words);
    Outcome expectSlot(const QStringList& words);
    Outcome expectName(const QStringList& words);
    Outcome expectKvdata(const QStringList& words);
    Outcome expectFile(const QStringList& words);
    Outcome expectRecord(const QStringList& words);
    Outcome expectEnded(const QStringList& words);
    Outcome expectEnglish(const QStringList& words);
    void noteHeroOf(const QString& file);
    Outcome expectFocusPath(const QStringList& words);
    // A widget as scripts name it: its object name, else its class.
    static QString nameOf(const QWidget* w);
    Outcome expectWidget(const QStringList& words);
    Outcome kvdata(const QStringList& words);
    Outcome nofile(const QStringList& words);
    Outcome poke(const QStringList& words);
    Outcome open(const QStringList& words);
    Outcome savefail(const QStringList& words);
    Outcome dump(const QStringList& words);
    Outcome shot(const QStringList& words);
    Outcome boxshot(const QStringList& words);
    Outcome timing(const QStringList& words);
    Outcome pause(const QStringList& words);
    Outcome pad(const QStringList& words);
    Outcome mark(const QStringList& words);

    // Reads kv_data for a check; a failure when it cannot be read.
    std::optional<Outcome> readRecord(SaveData& record) const;
    QWidget* widget(const QString& name, Outcome& outcome) const;
    QString captionOf(QWidget* w) const;
    void settle();
    void print(const QString& line);
    // With `timing on`: one line for a player action that started at
    // `start` and has just settled.
    struct Stamp {
        std::int64_t wall = 0;  // monotonic nanoseconds
        std::int64_t cpu = 0;   // this thread's processor time
    };
    Stamp stamp() const;
    void reportTime(const char* kind, Stamp start);

    Navigator& nav_;
    Rng& rng_;
    QTextStream& out_;
    QString scriptFolder_;
    std::deque<bool> answers_;                   // Yes/No questions
    std::deque<QString> choiceAnswers_;          // boxes of several choices
    std::deque<std::optional<QString>> chosen_;  // file choosers: a file, or cancelled
    // A file named by a script: relative to the script, or absolute.
    QString scriptFile(const QString& name) const;
    // Compares file `path` with the script's fixture; `what` names it in a failure.
    Outcome sameAsFixture(const QString& path, const QString& what, const QString& fixture) const;
    std::optional<QString> lastBox_;
    QStringList focusPath_;  // the controls that took the focus since the last player action
    QMetaObject::Connection focusWatch_;
    // The last box as it came, for a picture of it (`boxshot`).
    struct Box {
        QPointer<QWidget> parent;
        QString text;
        bool question = false;
        QStringList choices;
    };
    std::optional<Box> lastBoxShown_;
    // Every box text and button met since the last `expect english`.
    QStringList boxesMet_;
    QStringList heroesMet_;  // the heroes of files dropped or chosen since the last `expect english`
    QString pendingError_;   // a script error raised inside a screen's handler
    QList<bool> quoted_;     // which words of the current line were quoted
    std::function<void(const QStringList&)> setupObserver_;
    Gamepads* pads_ = nullptr;
    bool timing_ = false;               // `timing on`: print how long each action took
    int opened_ = 0;                    // screens opened so far: an action that opens one is a hand-over
    const Command* current_ = nullptr;  // the command being run
};

// Splits a script line into words; a word in double quotes may hold blanks
// and the escapes \r \n \" \\. Returns false when a quote is not closed.
bool splitScriptLine(const QString& line, QStringList& words, QList<bool>* quoted = nullptr);
// Writes text the way scripts quote it.
QString quoteForScript(const QString& text);
