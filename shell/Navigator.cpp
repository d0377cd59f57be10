#include "shell/Navigator.h"

#include "platform/Prerendered.h"
#include "shell/Screen.h"

#include <QApplication>

namespace {
// Brings a window forward where the platform can (the headless one cannot).
void bringForward(QWidget* w) {
    w->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    w->activateWindow();
}
}  // namespace

Navigator::Navigator(std::string saveFolder, Factory factory)
    : savePath_((saveFolder.empty() ? std::string(".") : saveFolder) + "/kv_data"), factory_(std::move(factory)) {}

Navigator::~Navigator() {
    for (auto& s : screens_) delete s.data();
}

void Navigator::note(const QString& line) const {
    if (log_) log_(line);
}

Screen* Navigator::find(ScreenId id) const {
    for (const auto& s : screens_)
        if (s && s->id() == id) return s;
    return nullptr;
}

void Navigator::raise(Screen* s) {
    std::erase_if(screens_, [&](const QPointer<Screen>& p) { return p.isNull() || p == s; });
    screens_.emplace_back(s);
}

void Navigator::open(ScreenId id) {
    if (ended_) return;
    Screen* below = front();
    if (Screen* existing = find(id)) {
        const bool wasHidden = existing->isHidden();
        raise(existing);
        bringForward(existing);
        note(QStringLiteral("open ") + screenName(id));
        if (!wasHidden) existing->resumed();
        return;
    }
    // The screens before this one are drawn: the pictures they copied out
    // of the program's bundle need not stay resident in it.
    prerendered::releasePages();
    Screen* screen = factory_(id, *this);
    raise(screen);
    note(QStringLiteral("open ") + screenName(id));
    places_.place(screen, below);  // over the one in front, or where the last one was
    if (!screen->opening()) {
        // Its record could not be used and the player was told; back to the title.
        if (ended_) return;
        discard(screen);
        if (id != ScreenId::Title) open(ScreenId::Title);
        return;
    }
    if (ended_ || !find(id)) return;  // the opening step already moved on
    bringForward(screen);
    places_.keepOnScreen(screen);
}

void Navigator::hide(Screen* screen) {
    if (!screen) return;
    places_.leave(screen);
    screen->hide();
    std::erase_if(screens_, [&](const QPointer<Screen>& p) { return p.isNull(); });
    // A hidden screen keeps its place in the list so that it can come back.
    std::stable_partition(screens_.begin(), screens_.end(), [&](const QPointer<Screen>& p) { return p == screen; });
    note(QStringLiteral("hide ") + screenName(screen->id()));
}

void Navigator::discard(Screen* screen) {
    if (!screen) return;
    std::erase_if(screens_, [&](const QPointer<Screen>& p) { return p.isNull() || p == screen; });
    note(QStringLiteral("discard ") + screenName(screen->id()));
    places_.leave(screen);
    screen->hide();
    screen->deleteLater();
}

void Navigator::end() {
    if (ended_) return;
    ended_ = true;
    note(QStringLiteral("end"));
    places_.store(front());
    for (auto& s : screens_)
        if (s) {
            s->hide();
            s->deleteLater();
        }
    screens_.clear();
    QCoreApplication::quit();
}

Screen* Navigator::front() const {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if (*it && (*it)->isVisible()) return *it;
    return nullptr;
}

std::vector<Screen*> Navigator::visibleScreens() const {
    std::vector<Screen*> out;
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if (*it && (*it)->isVisible()) out.push_back(*it);
    return out;
}
