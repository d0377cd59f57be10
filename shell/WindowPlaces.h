#pragma once
// Where the game's window lies. It opens centred where the last session
// left it, keeps its centre when a hand-over changes its size, and always
// lies wholly on a screen.
#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

class Settings;
class QWidget;

// The frame of a window of size `frame` centred on `centre`, moved to lie
// wholly inside the screen area that holds the centre (the nearest one when
// none does). A window larger than the area keeps its top left corner on it.
QRect placeOnScreens(QSize frame, QPoint centre, const QList<QRect>& screens);

class WindowPlaces {
public:
    // `settings` keeps the centre across runs; without it nothing is kept.
    explicit WindowPlaces(Settings* settings = nullptr);

    // The centre kept by the last session, if any, in the desktop's pixels.
    static std::optional<QPoint> rememberedCentre(const Settings& settings);

    // Before the window is first shown: centred on the remembered centre.
    void placeFirst(QWidget* window);
    // After it is first shown: its frame is pulled wholly onto a screen.
    void keepOnScreen(QWidget* window);
    // The shown window takes `size` (and at least that) around its present centre (and
    // is pulled back onto the screen if it grew over an edge). False when
    // it had that size already.
    bool resizeAround(QWidget* window, QSize size);
    // Keeps the window's centre for the next run.
    void store(const QWidget* window);
    // Whether the game shows full screen, kept across runs like the centre.
    static bool rememberedFullScreen(const Settings& settings);
    bool fullScreen() const { return settings_ && rememberedFullScreen(*settings_); }
    void storeFullScreen(bool on);

private:
    // The centre the player chose: where the window returns to once the
    // screen it shows fits there again, though a bigger screen had to be
    // pulled onto the desktop meanwhile.
    QPoint chosenCentre(const QWidget* window) const;
    void placedAt(const QWidget* window, QPoint chosen);

    Settings* settings_;
    std::optional<QPoint> remembered_;
    std::optional<QPoint> chosen_;
    std::optional<QRect> placed_;  // where the game last put the window's contents
};
