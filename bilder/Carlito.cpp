#include "bilder/BilderStil.h"

#include "platform/FaceRegistry.h"

namespace quotaro::bilder {

QFont Carlito(int pixelSize, bool bold)
{
    // The pictures' texts are set in Calibri, which the face registry draws
    // with its metric twin from the face file itself.
    QFont font = TFaceRegistry::instance().font("Calibri", bold, false, 12, true);
    font.setPixelSize(pixelSize);
    // Unhinted, smooth outlines keep the text the same width at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace quotaro::bilder
