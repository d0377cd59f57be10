#pragma once
// Gamepads through SDL's game-controller layer (its joystick and
// game-controller subsystems only: the window, drawing and keyboard stay
// Qt's). A pad's buttons and its left stick become the keys they stand for
// (the table below), delivered as key events to the control that holds the
// focus, so that every screen reads them through the one key map
// (shell/KeyActions) as it reads the keyboard.
//
// Costs nothing while no pad is there: SDL starts on a thread of its own
// once the game is up, and the layer learns of a pad plugged in from the
// kernel's notice on /dev/input (inotify); only while a pad is attached does
// a timer read it. Where SDL cannot start or /dev/input is missing, the game
// plays without pads, as before.
//
// Scripts and tests plug in SDL's virtual pads (connectVirtual), whose
// buttons and axes go through the same code as a real pad's.
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

class QInputDevice;
class QKeyEvent;
class QSocketNotifier;
class QWidget;

namespace pads {

// What a pad's button (or stick direction) gives: a key, with Shift for
// Shift+Tab. `name` as SDL names the button.
struct Binding {
    const char* name;
    int qtKey;
    bool shift = false;
};
// Every pad button the game reads, by SDL's name, and its key. Start gives
// the help key (F1); Back held while Start is pressed gives full screen (F11).
const std::vector<Binding>& bindings();
inline constexpr int HelpKey = Qt::Key_F1;
// Back + Start.
inline constexpr int FullScreenKey = Qt::Key_F11;

// The left stick counts as pressed in a direction beyond this distance from
// its centre (of 32767), and let go again inside `StickRelease`, so that a
// stick resting near the edge of the dead zone does not flutter.
inline constexpr int StickPress = 16000;
inline constexpr int StickRelease = 12000;
// A direction held repeats as a held key does: after `RepeatDelayMs`, every
// `RepeatIntervalMs`.
inline constexpr int RepeatDelayMs = 400;
inline constexpr int RepeatIntervalMs = 100;

// The device the pads' key events carry (QKeyEvent::device()).
const QInputDevice* keyDevice();
// Whether the device in hand is a pad: the last key the game got came from
// a pad rather than the keyboard. Prompts that name keys follow it.
bool inHand();

// Tells when the device in hand changes, so that a prompt on show can name
// the new one's controls.
class Hand : public QObject {
    Q_OBJECT
signals:
    void changed();
};
Hand& hand();

}  // namespace pads

class Gamepads : public QObject {
    Q_OBJECT
public:
    explicit Gamepads(QObject* parent = nullptr);
    ~Gamepads() override;

    // Where the pads' keys go: given the widget that holds the focus (or
    // nullptr), the widget that takes the key (nullptr: none).
    void setTarget(std::function<QWidget*(QWidget* focused)> target) { target_ = std::move(target); }

    // A played game: starts SDL on a thread of its own and watches
    // /dev/input for pads plugged in and out.
    void start();
    // Starts SDL here and now, if it has not started (a script's first pad);
    // false where it cannot start (why: error()).
    bool startNow();
    bool started() const { return sdlUp_; }
    QString error() const { return error_; }

    // Real pads are left alone (a scripted run answers only to its own).
    void ignoreRealPads() { virtualOnly_ = true; }

    // SDL's virtual pads, numbered 1, 2, … in the order they were
    // connected. connectVirtual returns the new pad's number, 0 on failure.
    int connectVirtual();
    bool disconnectVirtual(int pad);
    // `button` and `axis` as SDL names them (a, dpup, leftx …).
    bool setVirtualButton(int pad, const QString& button, bool down);
    bool setVirtualAxis(int pad, const QString& axis, int value);
    // The virtual pads connected, in order of their numbers (0: gone).
    int virtualPads() const;
    bool isVirtualConnected(int pad) const;

    // Reads what SDL has seen since (pads plugged in or out, buttons,
    // axes) and delivers the keys; what the timer and the watch call.
    void pump();

    // Pads attached and in use.
    int padCount() const { return int(pads_.size()); }

signals:
    void padsChanged();

private:
    struct Held;
    struct Pad;
    void initSdl();
    void sdlReady();
    void watchDevices();
    void devicesChanged();
    void openPad(int deviceIndex);
    void closePad(int instance);
    void button(Pad& pad, int button, bool down);
    void axis(Pad& pad, int axis, int value);
    void press(Pad& pad, int source, bool down);
    void releaseAll(Pad& pad);
    void sendKey(int qtKey, bool shift, bool down, bool repeat);
    void repeat();
    void updatePolling();

    std::function<QWidget*(QWidget*)> target_;
    std::atomic<bool> sdlUp_ = false;  // set by the starting thread
    bool virtualOnly_ = false;
    QString error_;                             // read once the starting thread is done
    std::map<int, std::unique_ptr<Pad>> pads_;  // by SDL's instance id
    std::vector<void*> virtual_;                // the virtual pads' SDL_Joystick, by number - 1
    QTimer poll_;                               // runs while a pad is attached
    QTimer settle_;                             // a short while after /dev/input changed
    int settleRounds_ = 0;
    QTimer repeat_;
    int repeatPad_ = -1;     // instance id of the pad whose direction repeats
    int repeatSource_ = -1;  // and that direction
    int inotify_ = -1;
    QSocketNotifier* devices_ = nullptr;
    std::jthread init_;
};
