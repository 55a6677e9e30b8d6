#include "BilderStil.h"

#include <QFontDatabase>

namespace quotaro::bilder {

QFont Carlito(int pixelSize, bool bold)
{
    // The face files are registered once per process; without them Qt falls
    // back to a similar sans face, so the pictures still show their texts.
    [[maybe_unused]] static const bool geladen = [] {
        QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"));
        QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf"));
        return true;
    }();
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Unhinted outlines keep the text the same width at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace quotaro::bilder
