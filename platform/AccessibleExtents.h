#pragma once
// Where assistive tools are told the widgets lie. Qt tells the desktop's
// accessibility bus a widget's place and size in its own device-independent
// units; where the game is drawn scaled (the display size, Qt's
// QT_SCALE_FACTOR), the desktop measures in its pixels, and a screen
// reader's highlight would land beside the control (about 35 px off at
// 125 %). The game's accessible objects report their extents in the
// desktop's pixels instead, and take its pixels where a tool asks what
// lies at a point.
namespace accessibility {

// Installs the extents in the desktop's pixels for every widget whose
// accessible object is made from now on. Call it after every other
// accessibility factory of the game is installed: the last one installed
// is asked first. Does nothing where the platform has no global positions
// (Wayland) or twice.
void reportDesktopPixels();

}  // namespace accessibility
