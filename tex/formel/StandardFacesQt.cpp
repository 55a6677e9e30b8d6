/*
 * Hands out Qt's faces as the standard ones, through QtFaceMeasurer().
 */
#include "tex/formel/intern/StandardFaces.h"

#include "tex/metrics-qt/QtFaceMeasurer.h"

namespace quotaro {

const TFaceMeasurer& StandardFaces() { return QtFaceMeasurer(); }

} // namespace quotaro
