/*
 * Loads SDL at run time, feeds its game-controller events through per-pad state, and turns pad
 * buttons and left-stick directions into Qt key events sent to the focused widget. start() sets up
 * an inotify watch on /dev/input and runs initSdl on a thread of its own; that thread queues
 * sdlReady back to this object's thread, which runs the first pump. After that, pump runs from the
 * poll timer while any pad is open, from the settle timer after a device change, and after each
 * virtual-pad call. pump dispatches to openPad, closePad, button and axis. Those go through press,
 * which records what each source gave in the pad's held map so that its release sends the same
 * key, and then to sendKey. Virtual pads are kept in virtual_ by number and reach press by the
 * same route as real ones.
 */
#include "platform/Gamepads.h"

#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <SDL.h>

#include <cstring>
#include <dlfcn.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The left stick's four directions, after SDL's buttons among a pad's sources.
constexpr int StickWest = SDL_CONTROLLER_BUTTON_MAX;
// The stick directions are numbered right after SDL's last button, so they never share a key with
// a button in a pad's held map.
constexpr int StickNorth = StickWest + 1;
constexpr int StickEast = StickWest + 2;
constexpr int StickSouth = StickWest + 3;

const char PadFolder[] = "/dev/input";
// After /dev/input changed, SDL is read this often for this many rounds:
// a pad's device file appears before the system has finished setting it up.
constexpr int SettleIntervalMs = 100;
// 20 rounds at 100 ms keep SDL being read for about two seconds after the last change in the
// folder.
constexpr int SettleRounds = 20;
// While a pad is attached it is read at the screen's pace.
constexpr int PollIntervalMs = 16;

// SDL, loaded when the pads start rather than with the program: the library
// brings some thirty others (sound, X11, Wayland) that the game's start
// would otherwise wait for; and a system without it plays without pads.
// clang-format off
#define KV_SDL_FUNCTIONS(X) \
    X(GameControllerClose) \
    X(GameControllerGetAxisFromString) \
    X(GameControllerGetButton) \
    X(GameControllerGetButtonFromString) \
    X(GameControllerGetStringForButton) \
    X(GameControllerOpen) \
    X(GameControllerUpdate) \
    X(GetError) \
    X(Init) \
    X(JoystickAttachVirtualEx) \
    X(JoystickClose) \
    X(JoystickDetachVirtual) \
    X(JoystickGetDeviceInstanceID) \
    X(JoystickInstanceID) \
    X(JoystickIsVirtual) \
    X(JoystickOpen) \
    X(JoystickSetVirtualAxis) \
    X(JoystickSetVirtualButton) \
    X(NumJoysticks) \
    X(PollEvent) \
    X(Quit) \
    X(QuitSubSystem) \
    X(SetHint)
// clang-format on
struct SdlApi {
// The argument is a name to declare, not an expression to bracket.
#define KV_SDL_DECLARE(name) decltype(&::SDL_##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
    // Expands to one null function pointer per listed name, each typed from SDL's own declaration,
    // so every call is checked against the header.
    KV_SDL_FUNCTIONS(KV_SDL_DECLARE)
#undef KV_SDL_DECLARE
};
// The table every SDL call goes through; its pointers are filled only by a successful loadSdl.
SdlApi sdl;

// Loads SDL once; false (with the reason) where it cannot be loaded.
bool loadSdl(QString& error) {
    // A non-null handle marks SDL as loaded, so later calls return true without opening the
    // library again.
    static void* library = nullptr;
    if (library) return true;
    // RTLD_NOW resolves every symbol here, so a broken library fails at once rather than at its
    // first call.
    void* opened = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!opened) {
        error = QString::fromLocal8Bit(dlerror());
        return false;
    }
    // The symbols are gathered into a local table and copied to `sdl` only once every one has
    // resolved; a missing name closes the library and leaves `sdl` as it was.
    SdlApi api;
#define KV_SDL_LOAD(name)                                                         \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(opened, "SDL_" #name)); \
    if (!api.name) {                                                              \
        error = QStringLiteral("libSDL2 has no SDL_" #name);                      \
        dlclose(opened);                                                          \
        return false;                                                             \
    }
    // One dlsym per name in the list; the first one missing returns false and names it in `error`.
    KV_SDL_FUNCTIONS(KV_SDL_LOAD)
#undef KV_SDL_LOAD
    sdl = api;
    library = opened;
    return true;
}

// Starts false: the keyboard is taken to be in hand until a pad's key is sent.
bool padInHand = false;

void setPadInHand(bool on) {
    // `changed` is emitted only on a real switch, not on every key.
    if (on == padInHand) return;
    padInHand = on;
    emit pads::hand().changed();
}

// A key press from anything but a pad puts the keyboard back in hand.
class HandWatch : public QObject {
public:
    using QObject::QObject;

protected:
    // Pad keys carry keyDevice(), so only keys from other devices switch back; the base filter's
    // result is returned, so no event is swallowed.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->device() != pads::keyDevice())
            setPadInHand(false);
        return QObject::eventFilter(watched, e);
    }
};

void watchHand() {
    static QPointer<HandWatch> watch;
    // Installed once on the application object, which owns it; before an application exists
    // nothing is installed, and the next constructor tries again.
    if (!watch && QCoreApplication::instance()) {
        watch = new HandWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
}

// Qt numbers Left, Up, Right and Down one after another, so a range test covers the four arrows.
bool isDirection(int qtKey) { return qtKey >= Qt::Key_Left && qtKey <= Qt::Key_Down; }

}  // namespace

namespace pads {

const std::vector<Binding>& bindings() {
    // press looks buttons up here by SDL's name; the stick directions reuse the d-pad names, and
    // Back is absent, so it sends no key of its own.
    static const std::vector<Binding> table = {
        {"a", Qt::Key_Return},
        {"b", Qt::Key_Escape},
        {"dpup", Qt::Key_Up},
        {"dpdown", Qt::Key_Down},
        {"dpleft", Qt::Key_Left},
        {"dpright", Qt::Key_Right},
        {"leftshoulder", Qt::Key_Backtab, true},
        {"rightshoulder", Qt::Key_Tab},
        {"start", pads::HelpKey},
    };
    return table;
}

const QInputDevice* keyDevice() {
    static QPointer<QInputDevice> device;
    // Created lazily with the application as its parent; before an application exists this returns
    // null.
    if (!device && QCoreApplication::instance())
        device = new QInputDevice(QStringLiteral("KORVALIS gamepads"), 0x70616473, QInputDevice::DeviceType::Keyboard,
                                  QString(), QCoreApplication::instance());
    return device;
}

bool inHand() { return padInHand; }

Hand& hand() {
    static Hand changes;
    return changes;
}

}  // namespace pads

// Stores the key a press gave, so the release sends that same key even if Back was let go in
// between.
struct Gamepads::Held {
    int qtKey;
    bool shift;
};

struct Gamepads::Pad {
    SDL_GameController* controller = nullptr;
    std::map<int, Held> held;  // by source: what each pressed source gave
    // Each is the stick's current direction on its axis: -1, 0 or 1.
    int stickX = 0, stickY = 0;
};

// Only wires up timers and the hand watch; SDL is not loaded until start or startNow.
Gamepads::Gamepads(QObject* parent) : QObject(parent) {
    watchHand();
    pads::keyDevice();
    poll_.setInterval(PollIntervalMs);
    connect(&poll_, &QTimer::timeout, this, &Gamepads::pump);
    settle_.setInterval(SettleIntervalMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        pump();
        // Each settle tick reads SDL, and the timer stops itself once the rounds run out.
        if (--settleRounds_ <= 0) settle_.stop();
    });
    connect(&repeat_, &QTimer::timeout, this, &Gamepads::repeat);
}

Gamepads::~Gamepads() {
    // Joins the starting thread first, so SDL is not torn down while initSdl may still be running.
    if (init_.joinable()) init_.join();
    if (inotify_ >= 0) ::close(inotify_);
    if (!sdlUp_) return;
    for (auto& [id, pad] : pads_) sdl.GameControllerClose(pad->controller);
    // Disconnected slots are null and skipped; each remaining virtual joystick is closed and then
    // detached by looking up its device index from its instance id.
    for (void* joystick : virtual_) {
        if (!joystick) continue;
        const SDL_JoystickID id = sdl.JoystickInstanceID(static_cast<SDL_Joystick*>(joystick));
        sdl.JoystickClose(static_cast<SDL_Joystick*>(joystick));
        for (int i = 0; i < sdl.NumJoysticks(); ++i)
            if (sdl.JoystickGetDeviceInstanceID(i) == id) sdl.JoystickDetachVirtual(i);
    }
    sdl.QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    sdl.Quit();
}

// Runs on the starting thread (start) or on the caller's thread (startNow); it either sets sdlUp_
// or leaves the reason in error_.
void Gamepads::initSdl() {
    // SDL leaves the process's signals to Qt, runs without a window (so it
    // sees pads whatever window is active: the game delivers their keys to
    // its own), keeps the south button "a" whatever the pad's lettering,
    // and reads pads through the system's input devices.
    if (!loadSdl(error_)) return;
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl.SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    sdl.SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    sdl.SetHint(SDL_HINT_JOYSTICK_RAWINPUT, "0");
    if (sdl.Init(SDL_INIT_GAMECONTROLLER) != 0) error_ = QString::fromUtf8(sdl.GetError());
    else sdlUp_ = true;
}

void Gamepads::start() {
    // A second call does nothing while SDL is up or still starting.
    if (sdlUp_ || init_.joinable()) return;
    // The watch is set up before SDL is ready; until then devicesChanged drains its notices and
    // reads nothing.
    watchDevices();
    init_ = std::jthread([this] {
        initSdl();
        // Queued, so the first pump runs on this object's thread rather than on the starting one.
        QMetaObject::invokeMethod(this, &Gamepads::sdlReady, Qt::QueuedConnection);
    });
}

bool Gamepads::startNow() {
    // Joining first keeps initSdl from running twice at once; an earlier failure left in error_ is
    // not retried.
    if (init_.joinable()) init_.join();
    if (!sdlUp_ && error_.isEmpty()) initSdl();
    // Reads the pads that are already attached, so they are open before this returns.
    if (sdlUp_) pump();
    return sdlUp_;
}

void Gamepads::sdlReady() {
    if (init_.joinable()) init_.join();
    if (sdlUp_) pump();  // the pads plugged in before the game started
}

void Gamepads::watchDevices() {
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Without the watch, nothing about /dev/input triggers a read; pads are then seen only by
    // pumps made for other reasons.
    if (inotify_ < 0) return;
    if (inotify_add_watch(inotify_, PadFolder, IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM) < 0) {
        ::close(inotify_);
        inotify_ = -1;
        return;
    }
    devices_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
    connect(devices_, &QSocketNotifier::activated, this, &Gamepads::devicesChanged);
}

void Gamepads::devicesChanged() {
    // Every pending notice is read and discarded, so the notifier stops firing for them; what
    // changed is left for SDL to tell.
    alignas(inotify_event) char buffer[4096];
    while (::read(inotify_, buffer, sizeof buffer) > 0) {}
    if (!sdlUp_) return;
    pump();
    // Each new change restarts the full countdown of settle rounds.
    settleRounds_ = SettleRounds;
    settle_.start();
}

void Gamepads::pump() {
    if (!sdlUp_) return;
    // Refreshes the controllers' state before their events are polled.
    sdl.GameControllerUpdate();
    SDL_Event e;
    while (sdl.PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closePad(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Events from pads not in pads_, such as real pads skipped under ignoreRealPads, are
            // dropped here.
            if (auto it = pads_.find(e.cbutton.which); it != pads_.end())
                button(*it->second, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto it = pads_.find(e.caxis.which); it != pads_.end()) axis(*it->second, e.caxis.axis, e.caxis.value);
            break;
        default: break;
        }
    }
}

void Gamepads::openPad(int deviceIndex) {
    // Under virtualOnly_, a real pad is never opened, so its events are dropped by pump.
    if (virtualOnly_ && !sdl.JoystickIsVirtual(deviceIndex)) return;
    const SDL_JoystickID id = sdl.JoystickGetDeviceInstanceID(deviceIndex);
    // A pad that is already open, or an index SDL gives no valid id for, is skipped.
    if (id < 0 || pads_.count(id)) return;
    SDL_GameController* controller = sdl.GameControllerOpen(deviceIndex);
    if (!controller) return;
    auto pad = std::make_unique<Pad>();
    pad->controller = controller;
    pads_.emplace(id, std::move(pad));
    updatePolling();
    emit padsChanged();
}

void Gamepads::closePad(int instance) {
    const auto it = pads_.find(instance);
    if (it == pads_.end()) return;
    // Whatever it held is let go: no direction stays pressed.
    releaseAll(*it->second);
    sdl.GameControllerClose(it->second->controller);
    pads_.erase(it);
    updatePolling();
    emit padsChanged();
}

void Gamepads::updatePolling() {
    // The poll timer runs exactly while at least one pad is open.
    if (pads_.empty()) poll_.stop();
    else if (!poll_.isActive()) poll_.start();
}

void Gamepads::button(Pad& pad, int button, bool down) { press(pad, button, down); }

void Gamepads::axis(Pad& pad, int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    int& state = axis == SDL_CONTROLLER_AXIS_LEFTX ? pad.stickX : pad.stickY;
    const int negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? StickWest : StickNorth;
    const int positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? StickEast : StickSouth;
    int now = state;
    // Hysteresis, for example: from rest, 20000 presses East; dropping to 14000 keeps it pressed;
    // only below 12000 is it let go. A jump from 20000 to -20000 releases East and then presses
    // West.
    if (value <= -pads::StickPress) now = -1;
    else if (value >= pads::StickPress) now = 1;
    else if (state < 0 && value > -pads::StickRelease) now = 0;
    else if (state > 0 && value < pads::StickRelease) now = 0;
    if (now == state) return;
    // The old direction is released before the new one is pressed, so opposite keys are never held
    // together.
    if (state) press(pad, state < 0 ? negative : positive, false);
    state = now;
    if (state) press(pad, state < 0 ? negative : positive, true);
}

void Gamepads::press(Pad& pad, int source, bool down) {
    // The pad's instance id is found by scanning pads_, since a Pad does not store its own id.
    const int padId = [&] {
        for (const auto& [id, p] : pads_)
            if (p.get() == &pad) return id;
        return -1;
    }();
    if (!down) {
        const auto it = pad.held.find(source);
        if (it == pad.held.end()) return;
        const Held held = it->second;
        pad.held.erase(it);
        // The repeat stops only when this exact source is the one repeating.
        if (repeatPad_ == padId && repeatSource_ == source) repeat_.stop();
        sendKey(held.qtKey, held.shift, false, false);
        return;
    }
    // A source that is already held sends nothing more; repeats come from the timer instead.
    if (pad.held.count(source)) return;
    const char* name = nullptr;
    switch (source) {
    case StickWest: name = "dpleft"; break;
    case StickNorth: name = "dpup"; break;
    case StickEast: name = "dpright"; break;
    case StickSouth: name = "dpdown"; break;
    default: name = sdl.GameControllerGetStringForButton(SDL_GameControllerButton(source));
    }
    if (!name) return;
    const pads::Binding* binding = nullptr;
    for (const pads::Binding& b : pads::bindings())
        if (!std::strcmp(b.name, name)) binding = &b;
    if (!binding) return;
    Held held{binding->qtKey, binding->shift};
    // Back held turns Start from help into full screen.
    if (source == SDL_CONTROLLER_BUTTON_START &&
        sdl.GameControllerGetButton(pad.controller, SDL_CONTROLLER_BUTTON_BACK))
        held.qtKey = pads::FullScreenKey;
    pad.held.emplace(source, held);
    // A single repeat slot serves all pads, so the newest direction pressed takes it over.
    if (isDirection(held.qtKey)) {
        repeatPad_ = padId;
        repeatSource_ = source;
        // Starting with the delay also resets the interval that an earlier repeat had changed to
        // 100 ms.
        repeat_.start(pads::RepeatDelayMs);
    }
    sendKey(held.qtKey, held.shift, true, false);
}

void Gamepads::releaseAll(Pad& pad) {
    while (!pad.held.empty()) press(pad, pad.held.begin()->first, false);
    // Centring both axes means the next stick event is measured from rest.
    pad.stickX = pad.stickY = 0;
}

void Gamepads::repeat() {
    const auto it = pads_.find(repeatPad_);
    // Stops once the pad is gone or its direction has been let go.
    if (it == pads_.end() || !it->second->held.count(repeatSource_)) {
        repeat_.stop();
        return;
    }
    // The first tick comes after 400 ms and each later one after 100 ms: a direction held for one
    // second gives seven repeats.
    repeat_.setInterval(pads::RepeatIntervalMs);
    const Held& held = it->second->held.at(repeatSource_);
    sendKey(held.qtKey, held.shift, true, true);
}

void Gamepads::sendKey(int qtKey, bool shift, bool down, bool repeated) {
    QWidget* focused = QApplication::focusWidget();
    // The target callback may redirect the key; if it yields nothing, the key falls back to the
    // focused widget and then to the active window.
    QWidget* target = target_ ? target_(focused) : focused;
    if (!target) target = focused ? focused : QApplication::activeWindow();
    if (!target) return;
    // Only a press marks the pad as in hand; a release alone does not.
    if (down) setPadInHand(true);
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, shift ? Qt::ShiftModifier : Qt::NoModifier, 0,
                    0, 0, QString(), repeated, 1, pads::keyDevice());
    // Sent synchronously through the application's filters; because the event carries keyDevice(),
    // HandWatch leaves the hand as it is.
    QApplication::sendEvent(target, &event);
}

int Gamepads::connectVirtual() {
    // Starts SDL synchronously, so a script's first pad works without calling start().
    if (!startNow()) return 0;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "KORVALIS virtual pad";
    const int index = sdl.JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        error_ = QString::fromUtf8(sdl.GetError());
        return 0;
    }
    SDL_Joystick* joystick = sdl.JoystickOpen(index);
    if (!joystick) {
        error_ = QString::fromUtf8(sdl.GetError());
        sdl.JoystickDetachVirtual(index);
        return 0;
    }
    virtual_.push_back(joystick);
    // Reading SDL picks up the device-added event, so the pad is open in pads_ before its number
    // is returned.
    pump();
    // Disconnected slots stay in the vector, so numbers are never reused.
    return int(virtual_.size());
}

namespace {
SDL_Joystick* joystickOf(const std::vector<void*>& pads, int pad) {
    // Numbers are 1-based; an out-of-range number, or one whose pad is disconnected, gives null.
    if (pad < 1 || pad > int(pads.size())) return nullptr;
    return static_cast<SDL_Joystick*>(pads[size_t(pad - 1)]);
}
}  // namespace

bool Gamepads::disconnectVirtual(int pad) {
    SDL_Joystick* joystick = joystickOf(virtual_, pad);
    if (!joystick) return false;
    const SDL_JoystickID id = sdl.JoystickInstanceID(joystick);
    sdl.JoystickClose(joystick);
    // The slot is cleared rather than erased, so later pads keep their numbers.
    virtual_[size_t(pad - 1)] = nullptr;
    for (int i = 0; i < sdl.NumJoysticks(); ++i)
        if (sdl.JoystickGetDeviceInstanceID(i) == id) sdl.JoystickDetachVirtual(i);
    // Reading SDL delivers the removal, which closes the Pad and releases any keys it held.
    pump();
    return true;
}

bool Gamepads::setVirtualButton(int pad, const QString& button, bool down) {
    SDL_Joystick* joystick = joystickOf(virtual_, pad);
    // The name is resolved through SDL's own table; an unknown name makes the call return false.
    const SDL_GameControllerButton b = sdl.GameControllerGetButtonFromString(button.toUtf8().constData());
    if (!joystick || b == SDL_CONTROLLER_BUTTON_INVALID) return false;
    if (sdl.JoystickSetVirtualButton(joystick, b, down ? 1 : 0) != 0) return false;
    // Reading SDL at once means the key is delivered before this returns.
    pump();
    return true;
}

bool Gamepads::setVirtualAxis(int pad, const QString& axis, int value) {
    SDL_Joystick* joystick = joystickOf(virtual_, pad);
    const SDL_GameControllerAxis a = sdl.GameControllerGetAxisFromString(axis.toUtf8().constData());
    // Values outside Sint16's range are refused rather than cut down to fit.
    if (!joystick || a == SDL_CONTROLLER_AXIS_INVALID || value < -32768 || value > 32767) return false;
    if (sdl.JoystickSetVirtualAxis(joystick, a, Sint16(value)) != 0) return false;
    pump();
    return true;
}

// Counts disconnected slots too, so this is the highest number handed out.
int Gamepads::virtualPads() const { return int(virtual_.size()); }

bool Gamepads::isVirtualConnected(int pad) const { return joystickOf(virtual_, pad) != nullptr; }
