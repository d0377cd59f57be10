#pragma once
// How large the game is drawn. Every screen is designed in pixels; the game
// is drawn at one size for all of them, through Qt's own high-DPI scaling,
// so that text and artwork are drawn sharp at that size. By default the
// size is the desktop's own scale, made smaller when the largest screens
// (with the window's frame) would not fit the desktop's free area; the
// player may choose another size (remembered in the settings, or given as
// --scale), which is likewise brought down to what fits.
#include <QRect>
#include <QSize>

#include <optional>

class Settings;

namespace display {

// The room that holds every screen of the game at its design size: the
// town's width and the battle's height.
inline constexpr QSize EveryScreen{958, 660};
// Room kept for the window manager's frame around the window, in the
// desktop's pixels (a title bar and thin borders).
inline constexpr QSize FrameRoom{16, 48};

// The sizes the player can choose besides the automatic fit, as multiples
// of the desktop's scale.
inline constexpr double Sizes[] = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
// The smallest and largest size --scale takes.
inline constexpr double Smallest = 0.5, Largest = 4.0;
// The smallest size at which the game's text still reads well. A desktop
// with too little room for it gets the game smaller still, whole, and the
// player is told why.
inline constexpr double Readable = 0.75;
// Below this nothing is legible any more: the game is drawn no smaller.
inline constexpr double Tiniest = 0.2;

// The size at which every screen and its frame fit `area` (in the
// desktop's pixels): `wanted` when it fits, else the largest that does, in
// hundredths. `wanted` 0 is the automatic fit: the desktop's scale, or less.
double fitted(QRect area, double wanted);
// Whether `area` holds the game only smaller than the readable size and
// smaller than `wanted` (a size the player asked for below it is his).
bool cramped(QRect area, double wanted);

// The size remembered in the settings; 0 for the automatic fit.
double chosen(const Settings& settings);
void remember(Settings& settings, double size);

// The free area of the desktop's screen that holds `around` (the primary
// one when none does), measured through a short-lived application of its
// own; `argc` and `argv` are those of the program and stay as they are.
QRect measureDesktop(int argc, char** argv, std::optional<QPoint> around);

// Makes the application constructed next draw at `size` times the
// desktop's scale.
void apply(double size);

}  // namespace display
