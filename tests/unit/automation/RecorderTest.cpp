// The session recorder on a screen that rolls dice and asks questions: what
// it writes, and that the script driver replays it to the same end.
#include "TestApp.h"
#include "app/Application.h"
#include "automation/Recorder.h"
#include "automation/ScriptDriver.h"
#include "platform/Picture.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <csignal>
#include <deque>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The test screen's one rule.
void addGold(SaveData& record, int amount) { record.vars[slot::Gold] += amount; }

// Every action rolls, some ask, and each adds its rolls to the gold on disk.
class DiceScreen : public Screen {
public:
    // The factory ignores the id it is asked for, so Title is only the id this screen reports.
    explicit DiceScreen(Navigator& nav) : Screen(nav, ScreenId::Title) {
        setObjectName(QStringLiteral("dice_screen"));
        resize(300, 200);
        // p points at one of the three fields, so *p = new Picture fills that field. The pictures
        // sit at x = 10, 70 and 130, 48 pixels wide, so none overlap.
        for (auto [p, name, x] : {std::tuple{&dice, "dice", 10}, {&rune, "rune", 70}, {&altar, "altar", 130}}) {
            *p = new Picture(this);
            (*p)->setObjectName(QString::fromLatin1(name));
            (*p)->setGeometry(x, 10, 48, 48);
        }
        // The rune can be dragged and the altar accepts drops, which is what the recorded "drag
        // rune altar" line needs.
        rune->setDraggable(true);
        altar->setDropTarget(true);
        result = new QLabel(this);
        result->setObjectName(QStringLiteral("result"));
        result->setGeometry(10, 100, 280, 20);
        // One roll is drawn before the question, and a second only on yes. So a yes adds before +
        // second, a no adds only before, and both cases produce one "rolls" line.
        connect(dice, &Picture::clicked, this, [this] {
            const double before = Rng::shared().rnd();
            const bool yes = Dialogs::current().yesNo(this, QStringLiteral("振りますか？"));
            add(yes ? before + Rng::shared().rnd() : before);
        });
        connect(altar, &Picture::dropped, this, [this](Picture*) { add(Rng::shared().rnd()); });
    }
    // The record is read as the screen opens, which is why replay copies the start file into place
    // before calling open.
    bool opening() override { return loadRecord(); }

    Picture* dice = nullptr;
    Picture* rune = nullptr;
    Picture* altar = nullptr;
    QLabel* result = nullptr;

protected:
    // Any key adds one roll, whatever the key.
    void keyPressEvent(QKeyEvent*) override { add(Rng::shared().rnd()); }

private:
    // Gold grows by int(r * 1000), so a roll of 0.5 adds 500. Each roll is appended to the label,
    // so its text lists every roll in order for comparison after a replay. Saving after each
    // action keeps the file in step with the last action, which the kill test relies on.
    void add(double r) {
        change(addGold, int(r * 1000));
        result->setText(result->text() + QString::number(r) + u' ');
        saveRecord();
    }
};

DiceScreen* open(Navigator& nav) {
    nav.open(ScreenId::Title);
    // This is null if the front screen is not a DiceScreen.
    return dynamic_cast<DiceScreen*>(nav.front());
}

Navigator::Factory diceFactory() {
    return [](ScreenId, Navigator& nav) -> Screen* { return new DiceScreen(nav); };
}

// The player's answers.
class Player final : public Dialogs {
public:
    // Each yesNo call takes the next answer in order, so a test must give at least as many answers
    // as the questions its actions ask.
    std::deque<bool> answers;
    void ok(QWidget*, const QString&) override {}
    bool yesNo(QWidget*, const QString&) override {
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    // Every other dialog answers as if cancelled or closed, so only yes/no questions affect the
    // game.
    int choice(QWidget*, const QString&, const QStringList&, int cancel) override { return cancel; }
    std::optional<QString> openFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};

// Sends a press and a release at the widget's centre straight to the widget, without going through
// its window.
void click(QWidget* w) {
    const QPointF c = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void key(QWidget* w, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// Returns an empty list if the file cannot be opened, and blank lines are dropped.
QStringList linesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Replays a recording on a fresh folder; returns the driver's result and
// the screen's shown rolls.
std::pair<ScriptDriver::Result, QString> replay(const QString& recording, const QString& folder) {
    QDir().mkpath(folder);
    Navigator nav(folder.toStdString(), diceFactory());
    QString log;
    QTextStream out(&log);
    // The driver is given the recording's folder, so a file named in the script, such as the start
    // copy, is found beside it.
    ScriptDriver driver(nav, Rng::shared(), out, QFileInfo(recording).absolutePath());
    // This screen reads the file as it opens, before the script's set-up.
    QFile::copy(Recorder::startCopyPath(recording), folder + QStringLiteral("/kv_data"));
    DiceScreen* screen = open(nav);
    const auto result = driver.run(linesOf(recording));
    return {result, screen ? screen->result->text() : QString()};
}

void writeSave(const QString& folder) {
    // The fixture is copied into the folder and made owner-writable, so the screen's saves can
    // replace it whatever permissions the copy kept.
    QFile src(QStringLiteral(KORVALIS_SOURCE_DIR "/tests/scripts/fixtures/hero.kv"));
    ASSERT_TRUE(src.copy(folder + QStringLiteral("/kv_data")));
    QFile(folder + QStringLiteral("/kv_data")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

TEST(Recorder, WritesRollsAndAnswersBeforeTheirActionAndReplaysToTheSameEnd) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    const QString played = dir.filePath(QStringLiteral("played"));
    QDir().mkpath(played);
    writeSave(played);
    const QString recording = dir.filePath(QStringLiteral("session.kvs"));

    QString shown;
    {
        Navigator nav(played.toStdString(), diceFactory());
        Player player;
        // The two answers match the two dice clicks. The key, the drag and the label click ask
        // nothing.
        player.answers = {true, false};
        // The player is uninstalled before it goes out of scope at the end of the block.
        Dialogs::install(&player);
        // The recorder exists before the screen opens, so it can write the starting save and the
        // first roll.
        Recorder recorder(nav, Rng::shared(), *testApp(), recording);
        ASSERT_TRUE(recorder.isOpen());
        DiceScreen* screen = open(nav);
        ASSERT_TRUE(screen);
        click(screen->dice);                       // roll, yes, roll
        key(screen, Qt::Key_Up);                   // roll
        screen->altar->receiveDrop(screen->rune);  // a scripted drag: roll
        click(screen->dice);                       // roll, no
        // Clicking the label triggers no action, and the expected list holds no line for it.
        click(screen->result);                     // a label: no action
        shown = screen->result->text();
        // finish adds the closing expect lines. The kill test shows that without it there are
        // none.
        recorder.finish();
        Dialogs::install(nullptr);
    }

    const QStringList lines = linesOf(recording);
    QStringList actions;
    for (const QString& l : lines)
        if (!l.startsWith(u'#') && !l.startsWith(QLatin1String("expect "))) actions << l;
    // A roll is written as one digit, an optional fraction and an optional negative exponent, such
    // as 0.5 or 3.1e-05.
    const QString number = QStringLiteral("\\d(\\.\\d+)?(e-\\d+)?");
    // Each action's rolls and answer come before the action itself. The yes click's two rolls
    // share one line, placed before its answer.
    const QStringList wanted{QStringLiteral("kvdata session\\.start\\.kv"),
                             QStringLiteral("rolls %1 %1").arg(number),
                             QStringLiteral("answer yes"),
                             QStringLiteral("click dice"),
                             QStringLiteral("rolls %1").arg(number),
                             QStringLiteral("key 38"),
                             QStringLiteral("rolls %1").arg(number),
                             QStringLiteral("drag rune altar"),
                             QStringLiteral("rolls %1").arg(number),
                             QStringLiteral("answer no"),
                             QStringLiteral("click dice")};
    ASSERT_EQ(actions.size(), wanted.size()) << actions.join(u'\n').toStdString();
    for (int i = 0; i < wanted.size(); ++i)
        EXPECT_TRUE(QRegularExpression(u'^' + wanted[i] + u'$').match(actions[i]).hasMatch())
            << actions[i].toStdString();
    // finish writes one "expect slot N VALUE" line for each slot.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^expect slot \\d+ -?\\d+$"))).size(), slot::SlotCount);

    // The replay draws the same values, gives the same answers, and its
    // checks of the file hold.
    const auto [result, replayedShown] = replay(recording, dir.filePath(QStringLiteral("replayed")));
    EXPECT_EQ(result, ScriptDriver::Passed);
    // The same rolls, applied in the same order, give the same label text.
    EXPECT_EQ(replayedShown, shown);
}

TEST(Recorder, AKilledSessionLeavesAScriptUpToItsLastAction) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    const QString played = dir.filePath(QStringLiteral("played"));
    QDir().mkpath(played);
    writeSave(played);
    const QString recording = dir.filePath(QStringLiteral("killed.kvs"));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Navigator nav(played.toStdString(), diceFactory());
        Player player;
        // The single answer covers the one dice click, and the key press that follows asks
        // nothing.
        player.answers = {true};
        Dialogs::install(&player);
        Recorder recorder(nav, Rng::shared(), *testApp(), recording);
        DiceScreen* screen = open(nav);
        click(screen->dice);
        key(screen, Qt::Key_Down);
        ::raise(SIGKILL);  // no destructor, no finish
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const QStringList lines = linesOf(recording);
    ASSERT_FALSE(lines.isEmpty());
    // The last action is already on disk when the process dies, and nothing follows it.
    EXPECT_EQ(lines.last(), QStringLiteral("key 40"));
    EXPECT_TRUE(lines.filter(QStringLiteral("expect")).isEmpty());
    // One rolls line comes from the dice click, which holds both its rolls, and one from the key.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^rolls "))).size(), 2);

    // It replays, and ends where the killed session's save file was.
    const QString replayed = dir.filePath(QStringLiteral("replayed"));
    EXPECT_EQ(replay(recording, replayed).first, ScriptDriver::Passed);
    QFile a(played + QStringLiteral("/kv_data")), b(replayed + QStringLiteral("/kv_data"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const auto values = [](QFile& f) {
        QStringList v;
        // Only the middle field, the slot value, is compared, since the filler columns of two
        // saves can differ.
        for (const QByteArray& line : f.readAll().split('\n')) v << QString::fromLatin1(line.split(',').value(1));
        return v;
    };
    EXPECT_EQ(values(a), values(b));
}

// Input goes through the real window here rather than to the widget, so the recorder must not log
// one event again as it passes down through the widgets.
TEST(Recorder, EventsFromTheWindowSystemAreRecordedOnceEach) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    writeSave(dir.path());
    const QString recording = dir.filePath(QStringLiteral("window.kvs"));
    Navigator nav(dir.path().toStdString(), diceFactory());
    Player player;
    player.answers = {false};
    Dialogs::install(&player);
    {
        Recorder recorder(nav, Rng::shared(), *testApp(), recording);
        DiceScreen* screen = open(nav);
        // The events come to the game's window, which holds the screen.
        ASSERT_TRUE(screen && screen->window()->windowHandle());
        QWindow* window = screen->window()->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, screen->dice->geometry().center());
        QTest::keyClick(window, Qt::Key_Left);
        QTest::mouseClick(window, Qt::LeftButton, {}, screen->result->geometry().center());
        // Shift, then Tab with Shift held: the focus goes back.
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        recorder.finish();
    }
    Dialogs::install(nullptr);
    QStringList actions;
    for (const QString& l : linesOf(recording))
        if (l.startsWith(QLatin1String("click ")) || l.startsWith(QLatin1String("key ")) ||
            l.startsWith(QLatin1String("answer ")))
            actions << l;
    // The answer line again comes before the click that asked it, and the label click adds
    // nothing.
    EXPECT_EQ(actions, (QStringList{QStringLiteral("answer no"), QStringLiteral("click dice"), QStringLiteral("key 37"),
                                    QStringLiteral("key 16"), QStringLiteral("key shift 9")}));
}
