#pragma once

namespace quotaro {

// Makes the trainer's window, its picture controls and its formula views
// known to screen readers through Qt's accessibility interfaces. The window
// is a window (a frame, not a filler); a picture button is a push button,
// a toggle picture a check box with its state, any other picture a graphic;
// each takes its name and description from the widget, and a screen reader's
// press does what Space does. A formula view is a static text whose name is
// the widget's name (what the view holds: "Aufgabe") followed by what the
// formula says (TTexScrollBox::Vorlesetext). Call once before the first
// window is made; calling again does nothing.
void InstalliereZugaenglichkeit();

} // namespace quotaro
