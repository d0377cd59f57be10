#pragma once
// The game drawn smaller than the desktop's pixels (a display size below
// 1 on a desktop at scale 1: a netbook, a screen with a tall panel, a size
// the player chose). Qt lays out, sizes and maps the input of such a window
// correctly, but its painter never draws at fewer than one device pixel per
// logical one: every widget would paint at full size into a window sized
// for the smaller one, a clipped corner of each picture and none of the
// text or buttons further down. Each window drawn below one device pixel
// per logical one therefore draws its widgets through a painter scaled to
// its pixels, so that text and artwork are drawn whole and sharp at that
// size, as Qt draws them above 1.
class QApplication;

namespace smallScale {

// From now on every window of `app` that is drawn below one device pixel per
// logical one (a box and a tooltip as well as the game's window) is drawn
// whole. Costs nothing at other scales.
void drawWindowsWhole(QApplication& app);

}  // namespace smallScale
