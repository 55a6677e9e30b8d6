#pragma once

#include "tex/metrics/FaceMeasurer.h"
#include "tex/metrics/MeasuredFont.h"

#include <QFont>

namespace quotaro {

// The faces as the Qt front end draws them: each from its own file through
// the face registry (TFaceRegistry), so that the tables describe exactly
// what is drawn, with Qt's font metrics in the quality a text is drawn in,
// and characters above the tables drawn once and scanned. A
// QGuiApplication must exist.
const TFaceMeasurer& QtFaceMeasurer();

// The QFont a font is measured with at s points.
QFont QtFont(const TMeasuredFont& font, int s);

} // namespace quotaro
