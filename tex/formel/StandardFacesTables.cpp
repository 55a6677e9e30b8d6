#include "StandardFaces.h"

#include "TableMeasurer.h"

namespace quotaro {

const TFaceMeasurer& StandardFaces()
{
    static const TTableMeasurer measurer;
    return measurer;
}

} // namespace quotaro
