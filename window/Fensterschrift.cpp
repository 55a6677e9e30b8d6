/*
 * Takes the named face from the registry and sizes it in pixels, not points.
 */
#include "window/Fensterschrift.h"

#include "platform/FaceRegistry.h"

namespace quotaro {

QFont Fensterschrift(const char* Name, int Pixel)
{
    QFont f = TFaceRegistry::instance().font(Name, false, false, 12, true);
    f.setPixelSize(Pixel);
    return f;
}

} // namespace quotaro
