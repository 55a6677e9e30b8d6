#pragma once

#include "tex/metrics/FaceMeasurer.h"

namespace quotaro {

// The faces of a formula made without a measurer: those of the front end the
// build has, Qt's natively (StandardFacesQt.cpp), the tables' under
// emscripten (StandardFacesTables.cpp).
const TFaceMeasurer& StandardFaces();

} // namespace quotaro
