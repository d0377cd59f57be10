#include "automation/ScriptDriver.h"

#include "automation/SyntheticClick.h"
#include "platform/Clock.h"
#include "platform/Gamepads.h"
#include "platform/Keys.h"
#include "platform/Picture.h"
#include "platform/Pictures.h"
#include "platform/Rng.h"
#include "shell/Language.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "state/SaveFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace {

// The most presses one `key` line may hold down: far beyond any walk across
// a floor, and small enough that a slip of the finger cannot run for minutes.
constexpr qint64 MaxKeyPresses = 1000;

bool parseDouble(const QString& s, double& out) {
    bool ok = false;
    out = s.toDouble(&ok);
    return ok;
}

// A roll as the dice give it: a number in [0, 1). Says why not otherwise.
bool parseRoll(const QString& s, double& out, QString& why) {
    if (!parseDouble(s, out) || !std::isfinite(out)) {
        why = QStringLiteral("%1 is not a number").arg(s);
        return false;
    }
    if (out < 0 || out >= 1) {
        why = QStringLiteral("%1 is outside [0, 1)").arg(s);
        return false;
    }
    return true;
}

bool parseInt(const QString& s, qint64& out) {
    bool ok = false;
    out = s.toLongLong(&ok);
    return ok;
}

// After the program has ended only what it left behind can be checked: the
// file on disk, the last box, the end itself.
bool checksWhatIsLeft(const QStringList& w) {
    static const QStringList leftovers{QStringLiteral("ended"),  QStringLiteral("slot"), QStringLiteral("name"),
                                       QStringLiteral("kvdata"), QStringLiteral("file"), QStringLiteral("record"),
                                       QStringLiteral("box")};
    return w.size() >= 2 && w[0] == u"expect" && leftovers.contains(w[1]);
}

}  // namespace

bool splitScriptLine(const QString& line, QStringList& words, QList<bool>* quoted) {
    words.clear();
    if (quoted) quoted->clear();
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        while (i < n && line[i].isSpace()) ++i;
        if (i >= n || line[i] == u'#') break;
        QString word;
        const bool isQuoted = line[i] == u'"';
        if (quoted) quoted->append(isQuoted);
        if (isQuoted) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == u'"') {
                    closed = true;
                    break;
                }
                if (c == u'\\' && i < n) {
                    const QChar e = line[i++];
                    word += e == u'n' ? QChar(u'\n') : e == u'r' ? QChar(u'\r') : e;
                } else {
                    word += c;
                }
            }
            if (!closed) return false;
        } else {
            while (i < n && !line[i].isSpace()) word += line[i++];
        }
        words << word;
    }
    return true;
}

QString quoteForScript(const QString& text) {
    QString q = text;
    q.replace(u'\\', QStringLiteral("\\\\"));
    q.replace(u'"', QStringLiteral("\\\""));
    q.replace(u'\r', QStringLiteral("\\r"));
    q.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + q + u'"';
}

ScriptDriver::ScriptDriver(Navigator& nav, Rng& rng, QTextStream& out, QString scriptFolder)
    : nav_(nav), rng_(rng), out_(out), scriptFolder_(std::move(scriptFolder)) {
    Dialogs::install(this);
    wallclock::stopAt(ScriptClock);
    nav_.setLog([this](const QString& line) {
        if (line.startsWith(QLatin1String("open "))) ++opened_;
        print(line);
    });
    // Where the keyboard focus went, for `expect focus`.
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, qApp, [this](QWidget*, QWidget* now) {
        if (now) focusPath_ << nameOf(now);
    });
}

ScriptDriver::~ScriptDriver() {
    QObject::disconnect(focusWatch_);
    Dialogs::install(nullptr);
    wallclock::stopAt(std::nullopt);
    nav_.setLog({});
}

void ScriptDriver::print(const QString& line) {
    out_ << line << '\n';
    out_.flush();
}

ScriptDriver::Stamp ScriptDriver::stamp() const {
    if (!timing_) return {};
    return {monotonic::nanoseconds(), monotonic::threadCpuNanoseconds()};
}

void ScriptDriver::reportTime(const char* kind, Stamp start) {
    if (!timing_) return;
    const Stamp end = stamp();
    print(QStringLiteral("time %1 %2 %3")
              .arg(QLatin1String(kind))
              .arg(double(end.wall - start.wall) / 1000.0, 0, 'f', 1)
              .arg(double(end.cpu - start.cpu) / 1000.0, 0, 'f', 1));
}

void ScriptDriver::ok(QWidget* parent, const QString& text) {
    lastBox_ = text;
    lastBoxShown_ = Box{parent, text, false, {}};
    boxesMet_ << text;
    print(QStringLiteral("box ") + quoteForScript(text));
}

bool ScriptDriver::yesNo(QWidget* parent, const QString& text) {
    lastBox_ = text;
    lastBoxShown_ = Box{parent, text, true, {}};
    boxesMet_ << text;
    if (answers_.empty()) {
        print(QStringLiteral("ask ") + quoteForScript(text));
        if (pendingError_.isEmpty())
            pendingError_ = QStringLiteral("a question came with no answer queued: ") + quoteForScript(text);
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    print(QStringLiteral("ask ") + quoteForScript(text) + (yes ? QStringLiteral(" yes") : QStringLiteral(" no")));
    return yes;
}

int ScriptDriver::choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) {
    lastBox_ = text;
    lastBoxShown_ = Box{parent, text, false, choices};
    boxesMet_ << text << choices;
    // With no answer queued the box is cancelled, as Esc would.
    QString pressed = choices.value(cancel);
    if (!choiceAnswers_.empty()) {
        pressed = choiceAnswers_.front();
        choiceAnswers_.pop_front();
    }
    const int index = int(choices.indexOf(pressed));
    if (index < 0) {
        QStringList buttons;
        for (const QString& c : choices) buttons << quoteForScript(c);
        if (pendingError_.isEmpty())
            pendingError_ = QStringLiteral("the box has no button %1 (%2): %3")
                                .arg(quoteForScript(pressed), buttons.join(u' '), quoteForScript(text));
        print(QStringLiteral("ask ") + quoteForScript(text));
        return cancel;
    }
    print(QStringLiteral("ask ") + quoteForScript(text) + u' ' + quoteForScript(pressed));
    return index;
}

std::optional<QString> ScriptDriver::openFile(QWidget*, const QString& caption, const QString&) {
    boxesMet_ << caption;
    if (chosen_.empty()) {
        print(QStringLiteral("choose ") + quoteForScript(caption));
        if (pendingError_.isEmpty())
            pendingError_ = QStringLiteral("a file chooser came with no file queued: ") + quoteForScript(caption);
        return std::nullopt;
    }
    std::optional<QString> file = chosen_.front();
    chosen_.pop_front();
    print(QStringLiteral("choose ") + quoteForScript(caption) + u' ' +
          (file ? quoteForScript(*file) : QStringLiteral("none")));
    return file;
}

QString ScriptDriver::scriptFile(const QString& name) const { return QDir(scriptFolder_).filePath(name); }

void ScriptDriver::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ScriptDriver::Result ScriptDriver::run(const QStringList& lines) {
    settle();
    for (int i = 0; i < lines.size(); ++i) {
        QStringList words;
        Outcome o;
        if (!splitScriptLine(lines[i], words, &quoted_)) {
            o = {WrongScript, QStringLiteral("a quote is not closed")};
        } else if (words.isEmpty()) {
            continue;
        } else if (nav_.ended() && !checksWhatIsLeft(words)) {
            o = {WrongScript, QStringLiteral("the program has ended")};
        } else if (const Command* command = find(words); !command) {
            o = {WrongScript, QStringLiteral("unknown command %1").arg(words[0])};
        } else {
            // A click or a drag is timed from its event to the settled screen;
            // key presses time themselves, one a press.
            const bool timed = command->kind == Command::Timed;
            if (timed || words[0] == u"key" || words[0] == u"close") focusPath_.clear();
            const int openedBefore = opened_;
            const Stamp start = timed ? stamp() : Stamp{};
            o = execute(*command, words);
            settle();
            if (o.result == Passed && setupObserver_ && command->kind == Command::SetUp) setupObserver_(words);
            if (timed && o.result == Passed)
                reportTime(opened_ != openedBefore ? "handover" : words[0] == u"click" ? "click" : "drag", start);
            if (o.result == Passed && !pendingError_.isEmpty()) o = {WrongScript, pendingError_};
        }
        if (o.result != Passed) {
            print(QStringLiteral("line %1: %2").arg(i + 1).arg(o.message));
            return o.result;
        }
    }
    return Passed;
}

QWidget* ScriptDriver::widget(const QString& name, Outcome& outcome) const {
    QWidget* found = nullptr;
    for (Screen* s : nav_.visibleScreens()) {  // the front screen first
        found = s->objectName() == name ? s : s->findChild<QWidget*>(name);
        if (found) break;
    }
    if (!found) {
        outcome = {WrongScript, QStringLiteral("no widget %1 on a visible screen").arg(name)};
        return nullptr;
    }
    return found;
}

QString ScriptDriver::captionOf(QWidget* w) const {
    if (auto* p = qobject_cast<Picture*>(w)) return p->shownPicture();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (qobject_cast<Screen*>(w) || w->isWindow()) return w->windowTitle();
    return {};
}

// ---- Player actions -----------------------------------------------------------

ScriptDriver::Outcome ScriptDriver::click(const QStringList& w) {
    if (w.size() != 2) return usage();
    Outcome o;
    QWidget* target = widget(w[1], o);
    if (!target) return o;
    if (!target->isVisible()) return {WrongScript, QStringLiteral("%1 is hidden").arg(w[1])};
    if (!target->isEnabled()) return {};  // a disabled widget does not react, as on screen
    clickCentre(target);
    return {};
}

ScriptDriver::Outcome ScriptDriver::key(const QStringList& w) {
    // key [shift|ctrl] CODE [COUNT]: a key held down for COUNT presses; the
    // platform repeats it (every press after the first is an
    // auto-repeat). With shift, Shift is held too (Shift+Tab goes back);
    // with ctrl, Ctrl (Ctrl+Q quits).
    const bool shift = w.size() > 1 && w[1] == u"shift";
    const bool ctrl = w.size() > 1 && w[1] == u"ctrl";
    const QStringList a = shift || ctrl ? w.mid(1) : w;
    qint64 code = 0, count = 1;
    if ((a.size() != 2 && a.size() != 3) || !parseInt(a[1], code) || (a.size() == 3 && !parseInt(a[2], count)))
        return usage();
    if (count < 1 || count > MaxKeyPresses)
        return {WrongScript, QStringLiteral("key: COUNT %1 is not in 1..%2").arg(a[2]).arg(MaxKeyPresses)};
    const Qt::Key key = shift && code == 9 ? Qt::Key_Backtab : keys::qtKeyOf(int(code));
    const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : ctrl ? Qt::ControlModifier : Qt::NoModifier;
    // Letters, digits and the space bar type their character too (not
    // with Ctrl held).
    const bool types = !ctrl && (code == 32 || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'));
    const QString text = types ? QString(QChar(char16_t(code))) : QString();
    QPointer<QWidget> target;
    for (qint64 i = 0; i < count; ++i) {
        Screen* front = nav_.front();
        if (!front) return i ? Outcome{} : Outcome{WrongScript, QStringLiteral("no screen is shown")};
        target = QApplication::focusWidget();
        if (!target || Screen::holding(target) != front) target = front;
        QKeyEvent press(QEvent::KeyPress, key, mods, quint32(code), quint32(code), 0, text, i > 0);
        const int openedBefore = opened_;
        const Stamp start = stamp();
        QApplication::sendEvent(target, &press);
        settle();
        reportTime(opened_ != openedBefore ? "handover" : "key", start);
        if (nav_.ended() || !pendingError_.isEmpty()) return {};
    }
    QKeyEvent release(QEvent::KeyRelease, key, mods, quint32(code), quint32(code), 0, text);
    if (target) QApplication::sendEvent(target, &release);
    return {};
}

ScriptDriver::Outcome ScriptDriver::pad(const QStringList& w) {
    // pad connect: one more of SDL's virtual pads, numbered 1, 2, … in
    // order; pad disconnect [N]: unplug it. pad [N] BUTTON: press and let go
    // (down or up: only one of them); pad [N] AXIS VALUE: move the stick or
    // trigger to VALUE, where it stays. N: the first pad still plugged in.
    if (w.size() < 2) return usage();
    if (!pads_) return {WrongScript, QStringLiteral("pad: this game has no pads")};
    if (w.size() == 2 && w[1] == u"connect") {
        if (!pads_->connectVirtual())
            return {WrongScript, QStringLiteral("pad: SDL cannot give a virtual pad: %1").arg(pads_->error())};
        return {};
    }
    QStringList a = w.mid(1);
    const bool unplug = a[0] == u"disconnect";
    if (unplug) a.removeFirst();
    qint64 n = 0;
    if (!a.isEmpty() && parseInt(a[0], n)) {
        a.removeFirst();
    } else {
        for (int i = 1; i <= pads_->virtualPads() && !n; ++i)
            if (pads_->isVirtualConnected(i)) n = i;
    }
    if (n < 1 || n > pads_->virtualPads() || !pads_->isVirtualConnected(int(n)))
        return {WrongScript, n ? QStringLiteral("pad: no pad %1 is plugged in").arg(n)
                               : QStringLiteral("pad: no pad is plugged in (pad connect)")};
    if (unplug) {
        if (!a.isEmpty()) return usage();
        pads_->disconnectVirtual(int(n));
        return {};
    }
    qint64 value = 0;
    if (a.size() == 2 && parseInt(a[1], value)) {
        if (value < -32768 || value > 32767)
            return {WrongScript, QStringLiteral("pad: VALUE %1 is not in -32768..32767").arg(a[1])};
        if (!pads_->setVirtualAxis(int(n), a[0], int(value)))
            return {WrongScript, QStringLiteral("pad: no axis %1").arg(a[0])};
        return {};
    }
    if (a.size() == 1 || (a.size() == 2 && (a[1] == u"down" || a[1] == u"up"))) {
        const bool both = a.size() == 1;
        const bool down = both || a[1] == u"down";
        if (!pads_->setVirtualButton(int(n), a[0], down))
            return {WrongScript, QStringLiteral("pad: no button %1").arg(a[0])};
        if (both) {
            settle();
            if (nav_.ended()) return {};
            pads_->setVirtualButton(int(n), a[0], false);
        }
        return {};
    }
    return usage();
}

ScriptDriver::Outcome ScriptDriver::focus(const QStringList& w) {
    // The keyboard focus moves to NAME, as a real click or Tab would give it.
    if (w.size() != 2) return usage();
    Outcome o;
    QWidget* target = widget(w[1], o);
    if (!target) return o;
    if (!target->isVisible()) return {WrongScript, QStringLiteral("%1 is hidden").arg(w[1])};
    target->window()->activateWindow();
    target->setFocus(Qt::MouseFocusReason);
    return {};
}

ScriptDriver::Outcome ScriptDriver::drag(const QStringList& w) {
    if (w.size() != 3) return usage();
    Outcome o;
    auto* source = qobject_cast<Picture*>(widget(w[1], o));
    if (o.result != Passed) return o;
    auto* target = qobject_cast<Picture*>(widget(w[2], o));
    if (o.result != Passed) return o;
    if (!source || !target) return {WrongScript, QStringLiteral("drag takes two pictures")};
    if (!source->isVisible() || !target->isVisible())
        return {WrongScript, QStringLiteral("%1 is hidden").arg(source->isVisible() ? w[2] : w[1])};
    // A picture that cannot be dragged, or a target that takes no drops,
    // does nothing, as on screen.
    if (source->isEnabled() && source->draggable() && target->dropTarget()) target->receiveDrop(source);
    return {};
}

ScriptDriver::Outcome ScriptDriver::close(const QStringList& w) {
    // The window frame's close button, on the front screen or the visible
    // screen named.
    if (w.size() > 2) return usage();
    Screen* target = nav_.front();
    if (w.size() == 2) {
        target = nullptr;
        for (Screen* s : nav_.visibleScreens())
            if (screenName(s->id()) == w[1]) target = s;
        if (!target) return {WrongScript, QStringLiteral("no visible screen %1").arg(w[1])};
    }
    if (!target) return {WrongScript, QStringLiteral("no screen is shown")};
    target->close();
    return {};
}

ScriptDriver::Outcome ScriptDriver::answer(const QStringList& w) {
    if (w.size() != 2) return usage();
    // A bare yes or no answers a question; any other text (or a quoted yes)
    // names the button to press in a box of choices.
    if (!quoted_.value(1) && (w[1] == u"yes" || w[1] == u"no")) answers_.push_back(w[1] == u"yes");
    else if (quoted_.value(1)) choiceAnswers_.push_back(w[1]);
    else return usage();
    return {};
}

ScriptDriver::Outcome ScriptDriver::choose(const QStringList& w) {
    if (w.size() != 2) return usage();
    if (w[1] == u"none" && !quoted_.value(1)) {
        chosen_.push_back(std::nullopt);
        return {};
    }
    const QString file = scriptFile(w[1]);
    if (!QFileInfo::exists(file)) return {WrongScript, QStringLiteral("choose: there is no file %1").arg(file)};
    chosen_.push_back(QFileInfo(file).absoluteFilePath());
    noteHeroOf(file);
    return {};
}

ScriptDriver::Outcome ScriptDriver::dropfile(const QStringList& w) {
    // The file dropped on the front screen as a file manager drops it: a
    // drag carrying its address enters, and is dropped if the screen takes it.
    if (w.size() != 2) return usage();
    const QString file = scriptFile(w[1]);
    if (!QFileInfo::exists(file)) return {WrongScript, QStringLiteral("dropfile: there is no file %1").arg(file)};
    noteHeroOf(file);
    Screen* front = nav_.front();
    if (!front) return {WrongScript, QStringLiteral("no screen is shown")};
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())});
    const QPoint centre = front->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(front, &enter);
    if (!enter.isAccepted()) return {};
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(front, &drop);
    return {};
}

// ---- Dice ----------------------------------------------------------------------

ScriptDriver::Outcome ScriptDriver::rolls(const QStringList& w) {
    std::vector<double> rolls;
    for (int i = 1; i < w.size(); ++i) {
        double r = 0;
        QString why;
        if (!parseRoll(w[i], r, why)) return {WrongScript, QStringLiteral("rolls: ") + why};
        rolls.push_back(r);
    }
    if (rolls.empty()) return usage();
    rng_.queue(rolls);
    return {};
}

ScriptDriver::Outcome ScriptDriver::always(const QStringList& w) {
    if (w.size() == 2 && w[1] == u"off") {
        rng_.setAlways(std::nullopt);
        return {};
    }
    if (w.size() != 2) return usage();
    double r = 0;
    QString why;
    if (!parseRoll(w[1], r, why)) return {WrongScript, QStringLiteral("always: ") + why};
    rng_.setAlways(r);
    return {};
}

ScriptDriver::Outcome ScriptDriver::seed(const QStringList& w) {
    qint64 n = 0;
    if (w.size() != 2 || !parseInt(w[1], n)) return usage();
    if (n < 0 || n > qint64(std::numeric_limits<unsigned>::max()))
        return {WrongScript,
                QStringLiteral("seed: %1 is not in 0..%2").arg(w[1]).arg(std::numeric_limits<unsigned>::max())};
    rng_.seed(unsigned(n));
    return {};
}

// ---- Checks --------------------------------------------------------------------

namespace {
ScriptDriver::Outcome mismatch(const QString& what, const QString& wanted, const QString& seen) {
    return {ScriptDriver::Failed, QStringLiteral("expected %1 %2, saw %3").arg(what, wanted, seen)};
}
}  // namespace

ScriptDriver::Outcome ScriptDriver::expectEnded(const QStringList& w) {
    if (w.size() != 2) return usage();
    return nav_.ended() ? Outcome{}
                        : mismatch(QStringLiteral("the program"), QStringLiteral("ended"), QStringLiteral("running"));
}

namespace {

// Kana, kanji, Japanese punctuation (「」、。・) and full-width letters and
// digits; the ideographic space and the map's symbols (■□？) are no words.
bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3001 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A) ||
           (u >= 0xFF66 && u <= 0xFF9F) || c.isSurrogate();
}

// The first Japanese character of `text` outside the hero's name, or -1.
// The first Japanese letter of `text` once the words every language shows
// as they are (the hero's name, the languages' own names) are taken out.
qsizetype firstJapanese(QString text, const QStringList& asTheyAre) {
    for (const QString& words : asTheyAre)
        if (!words.isEmpty()) text.replace(words, QString());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isJapanese(text[i])) return i;
    return -1;
}

// The words a picture's artwork carries in its lettering (the SVG's text
// elements), as the picture shows it now.
QString letteringOf(const Picture& picture) {
    if (picture.art().isEmpty()) return {};
    QFile file(pictures::pathOf(pictures::shown(picture.art())));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString svg = QString::fromUtf8(file.readAll());
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList words;
    for (auto it = text.globalMatch(svg); it.hasNext();) words << it.next().captured(1);
    return words.join(u' ');
}

}  // namespace

// A hero a file dropped or chosen carries: the boxes that ask about him
// show his name as it was saved.
void ScriptDriver::noteHeroOf(const QString& file) {
    SaveData record;
    std::optional<SaveFileError> error;
    if (SaveFile(QFile::encodeName(file).toStdString()).load(record, error))
        heroesMet_ << QString::fromStdString(record.heroName.text());
}

ScriptDriver::Outcome ScriptDriver::expectEnglish(const QStringList& w) {
    if (w.size() != 2) return usage();
    // The hero's own name is shown as it was saved, in any language (the
    // folder's hero and those of the files dropped or chosen since the last
    // check), and the title's choice names each language in its own words.
    SaveData record;
    std::optional<SaveFileError> error;
    QStringList asTheyAre{language::ownName(Language::Japanese), language::ownName(Language::English)};
    if (SaveFile(nav_.savePath()).load(record, error)) asTheyAre << QString::fromStdString(record.heroName.text());
    asTheyAre << heroesMet_;
    heroesMet_.clear();
    QStringList found;
    const auto check = [&](const QString& where, const QString& text) {
        if (firstJapanese(text, asTheyAre) >= 0) found << where + u'=' + quoteForScript(text);
    };
    for (const QString& box : std::as_const(boxesMet_)) check(QStringLiteral("box"), box);
    boxesMet_.clear();
    if (Screen* front = nav_.front()) {
        check(QStringLiteral("caption"), front->window()->windowTitle());
        check(QStringLiteral("screen's accessible name"), front->accessibleName());
        for (QWidget* widget : front->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(front)) continue;
            const QString name = widget->objectName();
            if (auto* label = qobject_cast<QLabel*>(widget)) check(name, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(name, button->text());
            if (auto* picture = qobject_cast<Picture*>(widget))
                check(name + QStringLiteral(" lettering"), letteringOf(*picture));
            check(name + QStringLiteral(" hint"), widget->toolTip());
            check(name + QStringLiteral(" accessible name"), widget->accessibleName());
            check(name + QStringLiteral(" description"), widget->accessibleDescription());
        }
    }
    if (found.isEmpty()) return {};
    return mismatch(QStringLiteral("English only"), QStringLiteral("no Japanese"), found.join(QStringLiteral(", ")));
}

ScriptDriver::Outcome ScriptDriver::expectScreen(const QStringList& w) {
    if (w.size() != 3) return usage();
    Screen* front = nav_.front();
    const QString seen = front ? screenName(front->id()) : QStringLiteral("(none)");
    return seen == w[2] ? Outcome{} : mismatch(QStringLiteral("screen"), w[2], seen);
}

ScriptDriver::Outcome ScriptDriver::expectBox(const QStringList& w) {
    const QString seen = lastBox_ ? quoteForScript(*lastBox_) : QStringLiteral("no box");
    if (w.size() == 4 && w[2] == u"contains" && quoted_.value(3))
        return lastBox_ && lastBox_->contains(w[3])
                   ? Outcome{}
                   : mismatch(QStringLiteral("a box with"), quoteForScript(w[3]), seen);
    if (w.size() == 3 && quoted_.value(2))
        return lastBox_ == w[2] ? Outcome{} : mismatch(QStringLiteral("box"), quoteForScript(w[2]), seen);
    return usage();
}

ScriptDriver::Outcome ScriptDriver::sameAsFixture(const QString& path, const QString& what,
                                                  const QString& fixtureName) const {
    // The file is byte for byte the fixture, or absent for "none". Both are
    // read as the game reads a save: plain files only, up to its size limit,
    // so a pipe or a device never makes the script wait.
    struct stat st {};
    const bool exists = ::lstat(path.toStdString().c_str(), &st) == 0;
    if (fixtureName == u"none" && !quoted_.value(int(quoted_.size()) - 1))
        return exists ? mismatch(what, QStringLiteral("absent"), QStringLiteral("a file")) : Outcome{};
    std::string expected, seen;
    std::optional<SaveFileError> error;
    if (!readSaveFileBytes(QDir(scriptFolder_).filePath(fixtureName).toStdString(), expected, error))
        return {WrongScript,
                QStringLiteral("cannot read %1: %2").arg(fixtureName, QString::fromStdString(error->message()))};
    if (!readSaveFileBytes(path.toStdString(), seen, error))
        return mismatch(what, QStringLiteral("as ") + fixtureName,
                        error->kind == SaveFileError::Kind::Missing ? QStringLiteral("no file")
                                                                    : QString::fromStdString(error->message()));
    return seen == expected ? Outcome{}
                            : mismatch(what, QStringLiteral("as ") + fixtureName, QStringLiteral("other contents"));
}

ScriptDriver::Outcome ScriptDriver::expectKvdata(const QStringList& w) {
    if (w.size() != 3) return usage();
    return sameAsFixture(QString::fromStdString(nav_.savePath()), QStringLiteral("kv_data"), w[2]);
}

ScriptDriver::Outcome ScriptDriver::expectFile(const QStringList& w) {
    // Another file of the save folder, as a kept hero.
    if (w.size() != 4 || w[2].isEmpty() || w[2].contains(u'/')) return usage();
    const QString folder = QFileInfo(QString::fromStdString(nav_.savePath())).absolutePath();
    return sameAsFixture(folder + u'/' + w[2], w[2], w[3]);
}

std::optional<ScriptDriver::Outcome> ScriptDriver::readRecord(SaveData& record) const {
    std::optional<SaveFileError> error;
    if (SaveFile(nav_.savePath()).load(record, error)) return std::nullopt;
    return Outcome{Failed, QStringLiteral("kv_data cannot be read: ") + QString::fromStdString(error->message())};
}

ScriptDriver::Outcome ScriptDriver::expectSlot(const QStringList& w) {
    if (w.size() != 4) return usage();
    SaveData record;
    if (auto failed = readRecord(record)) return *failed;
    qint64 index = 0, value = 0;
    if (!parseInt(w[2], index) || !parseInt(w[3], value) || index < 0 || index >= slot::SlotCount) return usage();
    const qint64 seen = record.vars[size_t(index)];
    return seen == value
               ? Outcome{}
               : mismatch(QStringLiteral("slot %1").arg(index), QString::number(value), QString::number(seen));
}

ScriptDriver::Outcome ScriptDriver::expectName(const QStringList& w) {
    if (w.size() != 3) return usage();
    SaveData record;
    if (auto failed = readRecord(record)) return *failed;
    const QString seen = QString::fromStdString(record.heroName.text());
    return seen == w[2] ? Outcome{} : mismatch(QStringLiteral("name"), quoteForScript(w[2]), quoteForScript(seen));
}

ScriptDriver::Outcome ScriptDriver::expectRecord(const QStringList& w) {
    // The values and the name of kv_data are those of FILE; the noise
    // columns differ on every save.
    if (w.size() != 3) return usage();
    SaveData record, wanted;
    if (auto failed = readRecord(record)) return *failed;
    std::optional<SaveFileError> error;
    if (!SaveFile(QFile::encodeName(scriptFile(w[2])).toStdString()).load(wanted, error))
        return {WrongScript, QString::fromStdString(error->message())};
    if (record.heroName.bytes() != wanted.heroName.bytes())
        return mismatch(QStringLiteral("name"), quoteForScript(QString::fromStdString(wanted.heroName.text())),
                        quoteForScript(QString::fromStdString(record.heroName.text())));
    for (int i = 0; i < slot::SlotCount; ++i)
        if (record.vars[size_t(i)] != wanted.vars[size_t(i)])
            return mismatch(QStringLiteral("slot %1").arg(i), QString::number(wanted.vars[size_t(i)]),
                            QString::number(record.vars[size_t(i)]));
    return {};
}

ScriptDriver::Outcome ScriptDriver::expectWidget(const QStringList& w) {
    if (w.size() < 3) return usage();
    const QString& what = w[1];
    if (w.size() == 4 && w[2] == u"hint" && !quoted_.value(2) && quoted_.value(3)) {
        // The hint text shown while the pointer rests on the widget.
        Outcome o;
        QWidget* target = widget(what, o);
        if (!target) return o;
        const QString seen = target->toolTip();
        return seen == w[3] ? Outcome{}
                            : mismatch(what + QStringLiteral(" hint"), quoteForScript(w[3]), quoteForScript(seen));
    }
    if (w.size() != 3) return usage();
    Outcome o;
    QWidget* target = widget(what, o);
    if (!target) return o;
    const QString& state = w[2];
    // A bare word names a state; anything else is the caption (quote a
    // caption that reads like a state word).
    static const QStringList states{QStringLiteral("visible"), QStringLiteral("hidden"), QStringLiteral("enabled"),
                                    QStringLiteral("disabled"), QStringLiteral("focused")};
    const bool isState = !quoted_.value(2) && states.contains(state);
    if (!isState && !quoted_.value(2)) return usage();
    if (isState) {
        if (state == u"focused") {
            // The keyboard focus: the widget itself, or a screen holding it.
            QWidget* focus = QApplication::focusWidget();
            if (focus == target) return {};
            return mismatch(QStringLiteral("the focus on"), what, focus ? nameOf(focus) : QStringLiteral("(nothing)"));
        }
        const bool has = state == u"visible"   ? target->isVisible()
                         : state == u"hidden"  ? !target->isVisible()
                         : state == u"enabled" ? target->isEnabled()
                                               : !target->isEnabled();
        if (has) return {};
        const QString seen = state == u"visible" || state == u"hidden"
                                 ? (target->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"))
                                 : (target->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        return mismatch(what, state, seen);
    }
    const QString seen = captionOf(target);
    return seen == state ? Outcome{} : mismatch(what, quoteForScript(state), quoteForScript(seen));
}

QString ScriptDriver::nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

ScriptDriver::Outcome ScriptDriver::expectFocusPath(const QStringList& w) {
    // Every control that took the focus during the last player action, in
    // order: none passes through a control on its way to another.
    if (w.size() < 3) return usage();
    const QStringList wanted = w.mid(2);
    if (focusPath_ == wanted) return {};
    return mismatch(QStringLiteral("the focus's way"), wanted.join(u' '), focusPath_.join(u' '));
}

// ---- Setting up and looking ----------------------------------------------------

ScriptDriver::Outcome ScriptDriver::kvdata(const QStringList& w) {
    if (w.size() != 2) return usage();
    // The fixture is read as the game reads a save (plain files only, up to
    // its size limit), so a pipe or a device is a wrong script, not a hang.
    const QString from = QDir(scriptFolder_).filePath(w[1]);
    std::string bytes;
    std::optional<SaveFileError> error;
    if (!readSaveFileBytes(from.toStdString(), bytes, error))
        return {WrongScript, QStringLiteral("cannot copy %1: %2").arg(from, QString::fromStdString(error->message()))};
    const QString to = QString::fromStdString(nav_.savePath());
    QFile::remove(to);
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return {WrongScript, QStringLiteral("cannot copy %1").arg(from)};
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return {};
}

ScriptDriver::Outcome ScriptDriver::nofile(const QStringList& w) {
    if (w.size() != 1) return usage();
    QFile::remove(QString::fromStdString(nav_.savePath()));
    return {};
}

ScriptDriver::Outcome ScriptDriver::poke(const QStringList& w) {
    qint64 index = 0, value = 0;
    if (w.size() != 3 || !parseInt(w[1], index) || !parseInt(w[2], value)) return usage();
    if (index < 0 || index >= slot::SlotCount)
        return {WrongScript, QStringLiteral("poke: there is no slot %1 (0..%2)").arg(w[1]).arg(slot::SlotCount - 1)};
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return {WrongScript, QStringLiteral("poke: %1 does not fit a slot (%2..%3)")
                                 .arg(w[2])
                                 .arg(std::numeric_limits<std::int32_t>::min())
                                 .arg(std::numeric_limits<std::int32_t>::max())};
    SaveFile file(nav_.savePath());
    SaveData record;
    std::optional<SaveFileError> error;
    if (!file.load(record, error)) return {WrongScript, QString::fromStdString(error->message())};
    record.vars[size_t(index)] = std::int32_t(value);
    const FillerSource steady = [](int low, int) { return low; };
    if (!file.save(record, steady, error)) return {WrongScript, QString::fromStdString(error->message())};
    return {};
}

ScriptDriver::Outcome ScriptDriver::open(const QStringList& w) {
    // Puts the game on screen NAME as a hand-over to it would: every
    // visible screen is discarded and NAME opens afresh, reading kv_data.
    if (w.size() != 2) return usage();
    for (ScreenId id : AllScreens) {
        if (screenName(id) != w[1]) continue;
        for (Screen* s : nav_.visibleScreens()) nav_.discard(s);
        nav_.open(id);
        return {};
    }
    return {WrongScript, QStringLiteral("no screen %1").arg(w[1])};
}

ScriptDriver::Outcome ScriptDriver::savefail(const QStringList& w) {
    if (w.size() != 2 || (w[1] != u"on" && w[1] != u"off")) return usage();
    SaveFile::simulateWriteFailure(w[1] == u"on");
    return {};
}

ScriptDriver::Outcome ScriptDriver::dump(const QStringList&) {
    Screen* front = nav_.front();
    if (!front) return {WrongScript, QStringLiteral("no screen is shown")};
    print(QStringLiteral("screen ") + screenName(front->id()));
    for (QWidget* c : front->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
        print(QStringLiteral("  %1 %2 %3 %4 %5")
                  .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()),
                       c->isVisibleTo(front) ? QStringLiteral("visible") : QStringLiteral("hidden"),
                       c->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                       quoteForScript(captionOf(c))));
    }
    return {};
}

ScriptDriver::Outcome ScriptDriver::shot(const QStringList& w) {
    // A picture of the front screen as the player sees it.
    if (w.size() != 2) return usage();
    Screen* front = nav_.front();
    if (!front) return {WrongScript, QStringLiteral("no screen is shown")};
    if (!front->grab().save(w[1])) return {WrongScript, QStringLiteral("cannot write %1").arg(w[1])};
    return {};
}

ScriptDriver::Outcome ScriptDriver::boxshot(const QStringList& w) {
    // The last box as the player saw it over its screen.
    if (w.size() != 2) return usage();
    if (!lastBoxShown_) return {WrongScript, QStringLiteral("no box has come yet")};
    const Box& b = *lastBoxShown_;
    if (!Dialogs::picture(b.parent, b.text, b.question, b.choices).save(w[1]))
        return {WrongScript, QStringLiteral("cannot write %1").arg(w[1])};
    return {};
}

ScriptDriver::Outcome ScriptDriver::timing(const QStringList& w) {
    if (w.size() != 2 || (w[1] != u"on" && w[1] != u"off")) return usage();
    timing_ = w[1] == u"on";
    return {};
}

ScriptDriver::Outcome ScriptDriver::pause(const QStringList& w) {
    bool ok = false;
    const bool untilFile = w.size() == 4 && w[2] == u"until" && !w[3].isEmpty();
    const int ms = w.size() == 2 || untilFile ? w[1].toInt(&ok) : 0;
    if (!ok || ms < 1 || ms > 60000) return usage();
    // `pause MS until FILE`: a watcher outside the game (the screen-reader
    // test) creates FILE once it has seen what it waited for; the line saying
    // so tells it that the game now waits.
    const QString file = untilFile ? scriptFile(w[3]) : QString();
    if (untilFile) print(QStringLiteral("pause ") + file);
    // The game goes on handling events (its windows, the accessibility
    // bus) as it does while the player thinks.
    // It waits for them as the game does, without spinning: a timer wakes
    // it at the end, or now and then to look for the file.
    constexpr int lookEveryMs = 20;
    const std::int64_t end = monotonic::nanoseconds() + std::int64_t(ms) * 1000000;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (std::int64_t now = monotonic::nanoseconds(); now < end && !nav_.ended(); now = monotonic::nanoseconds()) {
        if (untilFile && QFileInfo::exists(file)) return {};
        const int left = int((end - now) / 1000000) + 1;
        wake.start(untilFile ? std::min(left, lookEveryMs) : left);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    if (untilFile && !QFileInfo::exists(file) && !nav_.ended())
        return {Failed, QStringLiteral("%1 did not appear within %2 ms").arg(w[3]).arg(ms)};
    return {};
}

// A named place in the script for tools that read it (the looks take their
// pictures at marks); the game does nothing.
ScriptDriver::Outcome ScriptDriver::mark(const QStringList& w) {
    if (w.size() != 2) return usage();
    return {};
}

// ---- The table -----------------------------------------------------------------

const std::vector<ScriptDriver::Command>& ScriptDriver::commands() {
    using D = ScriptDriver;
    static const std::vector<Command> table = {
        {"click", "click NAME", &D::click, Command::Timed},
        {"key", "key [shift|ctrl] CODE [COUNT]", &D::key},
        {"focus", "focus NAME", &D::focus, Command::SetUp},
        {"drag", "drag SOURCE TARGET", &D::drag, Command::Timed},
        {"close", "close [SCREEN]", &D::close},
        {"answer", "answer yes|no|\"TEXT\"", &D::answer},
        {"choose", "choose FILE|none", &D::choose},
        {"dropfile", "dropfile FILE", &D::dropfile, Command::Timed},
        {"rolls", "rolls R1 R2 ...", &D::rolls},
        {"always", "always R|off", &D::always},
        {"seed", "seed N", &D::seed},
        {"expect screen", "expect screen NAME", &D::expectScreen},
        {"expect box", "expect box \"TEXT\" | expect box contains \"TEXT\"", &D::expectBox},
        {"expect slot", "expect slot I V", &D::expectSlot},
        {"expect name", "expect name \"TEXT\"", &D::expectName},
        {"expect kvdata", "expect kvdata FILE|none", &D::expectKvdata},
        {"expect file", "expect file NAME FILE|none", &D::expectFile},
        {"expect record", "expect record FILE", &D::expectRecord},
        {"expect ended", "expect ended", &D::expectEnded},
        {"expect english", "expect english", &D::expectEnglish},
        {"expect focus", "expect focus NAME ...", &D::expectFocusPath},
        {"expect",
         "expect NAME \"TEXT\" | expect NAME visible|hidden|enabled|disabled|focused | expect NAME hint \"TEXT\"",
         &D::expectWidget},
        {"kvdata", "kvdata FILE", &D::kvdata, Command::SetUp},
        {"nofile", "nofile", &D::nofile, Command::SetUp},
        {"poke", "poke I V", &D::poke, Command::SetUp},
        {"open", "open SCREEN", &D::open, Command::SetUp},
        {"savefail", "savefail on|off", &D::savefail, Command::SetUp},
        {"dump", "dump", &D::dump},
        {"shot", "shot FILE.png", &D::shot},
        {"boxshot", "boxshot FILE.png", &D::boxshot},
        {"timing", "timing on|off", &D::timing},
        {"pause", "pause MS | pause MS until FILE", &D::pause},
        {"pad", "pad connect | pad disconnect [N] | pad [N] BUTTON [down|up] | pad [N] AXIS VALUE", &D::pad},
        {"mark", "mark NAME", &D::mark},
    };
    return table;
}

QList<ScriptDriver::Usage> ScriptDriver::commandUsages() {
    QList<Usage> usages;
    for (const Command& c : commands()) usages.append({QString::fromUtf8(c.name), QString::fromUtf8(c.usage)});
    return usages;
}

const ScriptDriver::Command* ScriptDriver::find(const QStringList& w) {
    // `expect WHAT` names a check of its own; any other `expect` checks a widget.
    const QString twoWords = w.size() >= 2 ? w[0] + u' ' + w[1] : QString();
    const Command* found = nullptr;
    for (const Command& c : commands()) {
        if (twoWords == QLatin1String(c.name)) return &c;
        if (w[0] == QLatin1String(c.name)) found = &c;
    }
    return found;
}

ScriptDriver::Outcome ScriptDriver::usage() const {
    return {WrongScript, QStringLiteral("usage: ") + QLatin1String(current_->usage)};
}

ScriptDriver::Outcome ScriptDriver::execute(const Command& command, const QStringList& words) {
    current_ = &command;
    return (this->*command.run)(words);
}
