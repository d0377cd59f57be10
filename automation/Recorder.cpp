#include "automation/Recorder.h"

#include "automation/ScriptDriver.h"
#include "platform/Keys.h"
#include "platform/Picture.h"
#include "platform/Rng.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "state/SaveFile.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

// A widget name as a script word: bare unless it needs quotes.
QString word(const QString& name) {
    for (const QChar c : name)
        if (c.isSpace() || c == u'"' || c == u'#' || c == u'\\') return quoteForScript(name);
    return name.isEmpty() ? quoteForScript(name) : name;
}

QString withoutScriptSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".kvs")) ? path.chopped(4) : path;
}

const char WatchedBy[] = "korvalisRecorder";

}  // namespace

QString Recorder::startCopyPath(const QString& recording) {
    return withoutScriptSuffix(recording) + QStringLiteral(".start.kv");
}
QString Recorder::endCopyPath(const QString& recording) {
    return withoutScriptSuffix(recording) + QStringLiteral(".end.kv");
}

Recorder::Recorder(Navigator& nav, Rng& rng, EventHook& app, const QString& path)
    : nav_(nav), rng_(rng), app_(app), previous_(&Dialogs::current()), path_(path), file_(path) {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error_ = file_.errorString();
        finished_ = true;  // nothing to record into, nothing hooked
        return;
    }
    writeLine(QStringLiteral("# A session of KORVALIS シナリオ３, recorded by korvalis --record."));
    writeLine(QStringLiteral("# Replay it with: korvalis --dir EMPTY_FOLDER --script ") + QFileInfo(path).fileName());
    Dialogs::install(this);
    rng_.setObserver([this](double r) {
        if (!finished_) pending_.rolls.push_back(r);
    });
    app_.setEventWatcher(this);
}

Recorder::~Recorder() { finish(); }

namespace {
// Copies `from` to `to` only as far as the game's loader would read it: a
// plain file, not over its size limit, unchanged while it was read. Returns
// false (and copies nothing) otherwise.
bool copyAsTheLoaderReads(const std::string& from, const QString& to) {
    std::string bytes;
    std::optional<SaveFileError> error;
    if (!readSaveFileBytes(from, bytes, error)) return false;
    QFile out(to);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && out.flush();
}
}  // namespace

QString Recorder::copyOfSaveFile(const QString& to) const {
    QFile::remove(to);
    if (!QFile::exists(QString::fromStdString(nav_.savePath()))) return QStringLiteral("nofile");
    if (!copyAsTheLoaderReads(nav_.savePath(), to)) {
        QFile::remove(to);
        return QStringLiteral("# kv_data is not a file the game reads and was not copied");
    }
    return QStringLiteral("kvdata ") + word(QFileInfo(to).fileName());
}

void Recorder::writeStart() {
    if (started_) return;
    started_ = true;
    writeLine(copyOfSaveFile(startCopyPath(path_)));
}

void Recorder::writeLine(const QString& line) {
    if (!file_.isOpen()) return;
    file_.write((line + u'\n').toUtf8());
    file_.flush();  // in the system's hands now: a crash of the game loses nothing written
}

void Recorder::writeAction(const QString& action) {
    if (!pending_.rolls.empty()) {
        QString line = QStringLiteral("rolls");
        for (double r : pending_.rolls)
            line += u' ' + QString::number(r, 'g', QLocale::FloatingPointShortest);  // reads back exactly
        writeLine(line);
    }
    for (const QString& answer : pending_.answers) writeLine(answer);
    pending_ = {};
    writeLine(action);
}

void Recorder::flushKey() {
    if (!heldKey_) return;
    const int code = *heldKey_;
    heldKey_.reset();
    // Shift matters to the game only with Tab, where it moves the focus
    // back; Ctrl makes the game's shortcuts.
    writeAction(QString::fromLatin1(heldBacktab_ ? "key shift %1" : heldCtrl_ ? "key ctrl %1" : "key %1").arg(code));
}

void Recorder::scriptSetUp(const QStringList& words) {
    if (finished_ || words.isEmpty()) return;
    const QString& command = words[0];
    if (command == u"kvdata" || command == u"nofile") {
        // Before the first action the starting copy takes the file in.
        if (!started_) return;
        flushKey();
        const QString copy = withoutScriptSuffix(path_) + QStringLiteral(".%1.kv").arg(++copies_);
        writeAction(copyOfSaveFile(copy));
        return;
    }
    writeStart();
    flushKey();
    QStringList line;
    for (const QString& w : words) line << word(w);
    writeAction(line.join(u' '));
}

void Recorder::ok(QWidget* parent, const QString& text) { previous_->ok(parent, text); }

bool Recorder::yesNo(QWidget* parent, const QString& text) {
    const bool yes = previous_->yesNo(parent, text);
    if (!finished_) pending_.answers << (yes ? QStringLiteral("answer yes") : QStringLiteral("answer no"));
    return yes;
}

int Recorder::choice(QWidget* parent, const QString& text, const QStringList& choices, int cancel) {
    const int pressed = previous_->choice(parent, text, choices, cancel);
    if (!finished_ && pressed >= 0 && pressed < choices.size())
        pending_.answers << QStringLiteral("answer ") + quoteForScript(choices[pressed]);
    return pressed;
}

std::optional<QString> Recorder::openFile(QWidget* parent, const QString& caption, const QString& folder) {
    std::optional<QString> file = previous_->openFile(parent, caption, folder);
    if (!finished_)
        pending_.answers << QStringLiteral("choose ") + (file ? keepCopy(*file, "chosen") : QStringLiteral("none"));
    return file;
}

QString Recorder::keepCopy(const QString& file, const char* kind) {
    // Only what the loader would read: a pipe, a device or a file past the
    // size the game reads is named, never copied.
    const QString copy =
        withoutScriptSuffix(path_) + QStringLiteral(".%1.%2.kv").arg(QLatin1String(kind)).arg(++broughtIn_);
    QFile::remove(copy);
    if (!copyAsTheLoaderReads(QFile::encodeName(file).toStdString(), copy)) {
        QFile::remove(copy);
        return quoteForScript(QFileInfo(file).absoluteFilePath());
    }
    return word(QFileInfo(copy).fileName());
}

void Recorder::watchDrops(Picture* target) {
    const QVariant mark = target->property(WatchedBy);
    if (mark.isValid() && mark.value<quintptr>() == quintptr(this)) return;
    target->setProperty(WatchedBy, QVariant::fromValue(quintptr(this)));
    // Connected after the screen's own handlers, so it runs when the drop has
    // been handled; a drop on screen and a scripted drag both come here.
    connect(target, &Picture::dropped, this, [this, target](Picture* source) {
        if (finished_ || !source) return;
        const QString line = QStringLiteral("drag ") + word(source->objectName()) + u' ' + word(target->objectName());
        if (depth_ > 0) {
            action_ = line;
        } else {
            writeStart();
            flushKey();
            writeAction(line);
        }
    });
}

bool Recorder::around(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show)
        if (auto* p = qobject_cast<Picture*>(receiver)) watchDrops(p);
    // Events inside an action (a message box's own buttons, a drag's
    // moves) belong to that action.
    if (depth_ > 0 || finished_ || !receiver->isWidgetType()) return deliver();
    auto* widget = static_cast<QWidget*>(receiver);
    Screen* screen = Screen::holding(widget);
    if (!screen) return deliver();
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
    case QEvent::Close: writeStart(); break;
    default: break;
    }

    const auto handled = [&] {
        ++depth_;
        const bool result = deliver();
        --depth_;
        return result;
    };

    switch (type) {
    case QEvent::KeyPress: {
        // Written once its release has been handled too, with every roll
        // and answer of both.
        flushKey();
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = keys::codeOf(key->key());
        const bool backtab =
            key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        const bool result = handled();
        if (code) heldKey_ = code, heldBacktab_ = backtab, heldCtrl_ = (key->modifiers() & Qt::ControlModifier) != 0;
        return result;
    }
    case QEvent::KeyRelease: {
        const int code = keys::codeOf(static_cast<QKeyEvent*>(event)->key());
        if (!heldKey_ || *heldKey_ != code) {
            flushKey();
            return deliver();
        }
        const bool result = handled();
        flushKey();
        return result;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: flushKey(); return deliver();
    case QEvent::MouseButtonRelease: {
        flushKey();
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || widget->objectName().isEmpty())
            return deliver();
        // A click is what the widget reports as one; a release after a drag
        // or outside the widget is none.
        bool clicked = false;
        QMetaObject::Connection c;
        if (auto* p = qobject_cast<Picture*>(widget)) c = connect(p, &Picture::clicked, this, [&] { clicked = true; });
        else if (auto* b = qobject_cast<QAbstractButton*>(widget))
            c = connect(b, &QAbstractButton::clicked, this, [&] { clicked = true; });
        else return deliver();
        const QString name = widget->objectName();
        const bool result = handled();
        disconnect(c);
        if (clicked) writeAction(QStringLiteral("click ") + word(name));
        return result;
    }
    case QEvent::Drop: {
        flushKey();
        action_.reset();
        // A file from outside the game, dropped on a screen.
        const QMimeData* mime = static_cast<QDropEvent*>(event)->mimeData();
        if (mime && mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().front().isLocalFile())
            action_ = QStringLiteral("dropfile ") + keepCopy(mime->urls().front().toLocalFile(), "dropped");
        const bool result = handled();
        if (action_) writeAction(*action_);
        action_.reset();
        return result;
    }
    case QEvent::Close: {
        if (widget != screen) return deliver();
        flushKey();
        const bool front = nav_.front() == screen;
        const QString name = screenName(screen->id());
        const bool result = handled();
        writeAction(front ? QStringLiteral("close") : QStringLiteral("close ") + word(name));
        return result;
    }
    default: return deliver();
    }
}

void Recorder::finish() {
    if (finished_) return;
    writeStart();
    flushKey();
    finished_ = true;
    Dialogs::install(previous_);
    rng_.setObserver({});
    app_.setEventWatcher(nullptr);
    if (!file_.isOpen()) return;

    if (!pending_.rolls.empty())
        writeLine(QStringLiteral("# %1 rolls were drawn after the last action").arg(pending_.rolls.size()));
    writeLine(QStringLiteral("# What the session left behind:"));
    if (nav_.ended()) writeLine(QStringLiteral("expect ended"));
    SaveData record;
    std::optional<SaveFileError> error;
    const SaveFile save(nav_.savePath());
    if (!QFile::exists(QString::fromStdString(nav_.savePath()))) {
        writeLine(QStringLiteral("expect kvdata none"));
    } else if (save.load(record, error)) {
        // The values and the name; the noise columns differ on every save.
        writeLine(QStringLiteral("expect name ") + quoteForScript(QString::fromStdString(record.heroName.text())));
        for (int i = 0; i < slot::SlotCount; ++i)
            writeLine(QStringLiteral("expect slot %1 %2").arg(i).arg(record.vars[size_t(i)]));
    } else {
        // A file the game could not read stays as it was: byte for byte.
        const QString copy = copyOfSaveFile(endCopyPath(path_));
        writeLine(copy.startsWith(QLatin1String("kvdata ")) ? QStringLiteral("expect ") + copy : copy);
    }
    file_.close();
}
