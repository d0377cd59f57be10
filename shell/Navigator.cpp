#include "shell/Navigator.h"

#include "platform/Picture.h"
#include "platform/Prerendered.h"
#include "shell/GameWindow.h"
#include "shell/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <utility>

Navigator::Navigator(const std::string& saveFolder, Factory factory)
    : savePath_((saveFolder.empty() ? std::string(".") : saveFolder) + "/kv_data"), factory_(std::move(factory)) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(&keys_);
}

Navigator::~Navigator() {
    for (auto& s : screens_) delete s.data();
}

void Navigator::note(const QString& line) const {
    if (log_) log_(line);
}

GameWindow& Navigator::gameWindow() {
    if (!window_) window_ = std::make_unique<GameWindow>(places_, oneSize_);
    return *window_;
}

QWidget* Navigator::window() { return &gameWindow(); }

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
    const std::optional<ScreenId> from = std::exchange(arrivingFrom_, std::nullopt);
    // The player has moved on: nothing more is got ready behind his back.
    if (waiting_ && waiting_->id() != id) waiting_ = nullptr;
    if (ended_) return;
    if (Screen* existing = find(id)) {
        const bool wasHidden = existing->isHidden();
        raise(existing);
        gameWindow().present(existing);
        note(QStringLiteral("open ") + screenName(id));
        if (!wasHidden) existing->resumed();
        return;
    }
    // The screens before this one are drawn: the bundle's pages they read
    // need not stay resident (one shown again reads its pictures afresh).
    prerendered::releasePages();
    Screen* screen = factory_(id, *this);
    built_.push_back(id);
    raise(screen);
    note(QStringLiteral("open ") + screenName(id));
    if (!screen->opening()) {
        // Its record could not be used and the player was told; back to the title.
        if (ended_) return;
        discard(screen);
        if (id != ScreenId::Title) open(ScreenId::Title);
        return;
    }
    if (ended_ || !find(id)) return;  // the opening step already moved on
    gameWindow().present(screen);
    if (from) focusOnReturn(screen, *from);
}

void Navigator::warmUpWhileWaitingOn(Screen* waiting) {
    waiting_ = waiting;
    // No player acts within a quarter of a second of seeing a screen; the
    // start of the game is over by then.
    QTimer::singleShot(WarmUpDelayMs, this, &Navigator::warmUpNext);
}

void Navigator::warmUpNext() {
    if (ended_ || !waiting_ || front() != waiting_) return;
    const auto* cold = std::find_if(std::begin(AllScreens), std::end(AllScreens), [this](ScreenId id) {
        return !opensAsBox(id) && std::find(built_.begin(), built_.end(), id) == built_.end();
    });
    if (cold == std::end(AllScreens)) return;
    built_.push_back(*cold);
    // Built as the navigator builds it, but never opened: out of the game's
    // window at once, polished, gone. (Drawing it as well made first
    // showings about a millisecond quicker still, for 5 MB more memory: the
    // pictures and glyphs of every screen, visited or not.)
    std::unique_ptr<Screen> screen(factory_(*cold, *this));
    screen->setParent(nullptr);
    screen->ensurePolished();
    screen.reset();
    // The next one after whatever the player does meanwhile.
    QTimer::singleShot(0, this, &Navigator::warmUpNext);
}

void Navigator::departing(Screen* from, ScreenId next) {
    QWidget* focused = from->focusWidget();
    const bool control = focused && focused != from && from->isAncestorOf(focused);
    departures_[from->id()] = {next, control ? focused->objectName() : QString()};
    arrivingFrom_ = from->id();
}

void Navigator::focusOnReturn(Screen* screen, ScreenId from) {
    const auto it = departures_.find(screen->id());
    if (it == departures_.end() || it->second.to != from || it->second.control.isEmpty()) return;
    auto* control = screen->findChild<QWidget*>(it->second.control);
    if (!control || !control->isVisibleTo(screen) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus))
        return;
    // A push button's focused look would show to the mouse.
    if (qobject_cast<QAbstractButton*>(control) && !Picture::keyboardInUse()) return;
    control->setFocus(Qt::OtherFocusReason);
}

void Navigator::hide(Screen* screen) {
    if (!screen) return;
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
    screen->hide();
    screen->deleteLater();
}

void Navigator::end() {
    if (ended_) return;
    ended_ = true;
    note(QStringLiteral("end"));
    places_.store(window_.get());
    for (auto& s : screens_)
        if (s) {
            s->hide();
            s->deleteLater();
        }
    screens_.clear();
    if (window_) window_->hide();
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
