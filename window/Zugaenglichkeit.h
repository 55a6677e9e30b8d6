#pragma once

namespace quotaro {

// What Qt cannot know of the trainer for screen readers: the frameless
// window is a window (a frame, not a filler), and a formula view is a static
// text whose name is the widget's name (what the view holds: "Aufgabe")
// followed by what the formula says (TTexScrollBox::Vorlesetext). The
// controls are Qt's own and speak for themselves. Call once before the first
// window is made; calling again does nothing.
void InstalliereZugaenglichkeit();

} // namespace quotaro
