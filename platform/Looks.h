#pragma once
// The screens' looks: colours, frames and the buttons' faces, given in each
// screen's design (.ui) as properties of its widgets and put on them once,
// when the screen is built. Qt's palettes carry the colours; the frames and
// the buttons are drawn by the game itself. Nothing is matched or
// recomputed while the game runs, so a fresh screen costs no more to show
// than its widgets.
//
// The properties (strings; colours as #rrggbb or rgba(r, g, b, a)):
//   paper        the widget's background, inside its frame when it has one
//   ink          the colour of its text and of the text of everything in it
//   inkDisabled  the same while the widget is disabled
//   frame        "WIDTH COLOUR [RADIUS]": a border drawn inside its edge
//   padding      "ALL", "V H" or "TOP RIGHT BOTTOM LEFT": room between the frame
//                and the contents
// On a screen (the top of a design):
//   toolTips     "INK PAPER": the colours of the tips of everything in it
// and for all of its push buttons and those of the boxes opened over it
// (or on one push button, for it alone):
//   buttonFocus  "WIDTH COLOUR RADIUS PAPER": a focused button is drawn as
//                a plain face with that border; other buttons keep the
//                desktop's look
//   buttonFace   "INK PAPER FRAMEWIDTH FRAMECOLOUR RADIUS PADV PADH": every
//                button drawn flat, with
//   buttonHover, buttonPressed  "PAPER" under the pointer and held down,
//   buttonFocusFrame            "WIDTH COLOUR" while focused, and
//   buttonDisabled              "INK PAPER FRAMECOLOUR" while disabled.
class QWidget;

namespace looks {

// Puts the looks given in `root`'s design on it and on everything in it.
void dress(QWidget* root);
// A box opened over a screen shows its buttons with that screen's faces.
void dressBox(QWidget* box, QWidget* over);

}  // namespace looks
