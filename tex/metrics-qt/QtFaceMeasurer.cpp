/*
 * Answers a font's questions with Qt: the registry supplies a QFont, QFontMetrics gives advances
 * and cell heights, and a glyph scan gives ink. Both sized faces and outside callers get their
 * QFont from QtFont, so measured and requested fonts agree in style and antialiasing.
 */
#include "tex/metrics-qt/QtFaceMeasurer.h"

#include "platform/FaceRegistry.h"
#include "platform/GlyphInk.h"

#include <QFontMetrics>
#include <QString>

namespace quotaro {
namespace {

class TQtFace final : public TSizedFace {
public:
    explicit TQtFace(const QFont& font)
        : FMetrics(font)
    {
    }

    int advance(std::string_view text) const override
    {
        // The length is passed along because a string_view need not end in a null byte.
        return FMetrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

    int cellHeight() const override { return FMetrics.height(); }

private:
    QFontMetrics FMetrics;
};

class TQtFaceMeasurer final : public TFaceMeasurer {
public:
    bool isInstalled(std::string_view face) const override { return TFaceRegistry::instance().isInstalled(face); }

    bool drawsRawCodes(std::string_view face) const override { return TFaceRegistry::drawsRawCodes(face); }

    std::unique_ptr<TSizedFace> sized(const TMeasuredFont& font, int s) const override
    {
        return std::make_unique<TQtFace>(QtFont(font, s));
    }

    TGlyphRow ink(const TMeasuredFont& font, char32_t c) const override
    {
        // Bold and italic stay off whatever the font's style: TMeasuredFont::row keeps the result
        // by measurer, table and character, so one row serves all styles.
        const QFont reference =
            TFaceRegistry::instance().font(font.FName, false, false, TCachedFontMetrics::ReferenceSize);
        const TGlyphInk i = MeasureGlyphInk(reference, QString::fromUcs4(&c, 1));
        return {i.overFree, i.underFree, i.leftFree, i.rightFree, i.exactWidth};
    }
};

} // namespace

const TFaceMeasurer& QtFaceMeasurer()
{
    // Fonts store this address and cache keys contain it, so one static instance serves every
    // call.
    static const TQtFaceMeasurer measurer;
    return measurer;
}

QFont QtFont(const TMeasuredFont& font, int s)
{
    return TFaceRegistry::instance().font(font.FName, font.FBold, font.FItalic, s, font.FAntialias);
}

} // namespace quotaro
