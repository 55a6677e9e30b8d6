/*
 * Hands out one shared table measurer, built when first asked for.
 */
#include "tex/formel/intern/StandardFaces.h"

#include "tex/metrics/TableMeasurer.h"

namespace quotaro {

const TFaceMeasurer& StandardFaces()
{
    static const TTableMeasurer measurer;
    return measurer;
}

} // namespace quotaro
