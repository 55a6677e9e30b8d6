#pragma once

class QWidget;

namespace quotaro {

// For the start-up measurement only: when the environment variable
// QUOTARO_FIRST_PAINT_REPORT is set, the first frame painted of the window is
// reported on stderr as "first-paint <wall clock in ns> <resident memory in
// KiB>" and the application quits. Without the variable nothing happens.
void MeldeErstenFrame(QWidget* fenster);

} // namespace quotaro
