#include "StandardFaces.h"

#include "QtFaceMeasurer.h"

namespace quotaro {

const TFaceMeasurer& StandardFaces() { return QtFaceMeasurer(); }

} // namespace quotaro
