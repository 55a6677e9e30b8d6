/*
 * Measures text and ink from precomputed tables instead of a drawn face. Advances and ink rows
 * share one lookup, so both use the same substitute digit. A sized face only refers to its table,
 * which must therefore outlive it.
 */
#include "tex/metrics/TableMeasurer.h"

#include "support/Utf8.h"
#include "tex/metrics/MeasuredFont.h"

#include <algorithm>
#include <cstdint>

namespace quotaro {
namespace {

TGlyphRow tableRow(const TCachedFontMetrics& t, char32_t c)
{
    const char32_t i = c < 256 ? c : U'0';
    return {t.overFree[i], t.underFree[i], t.leftFree[i], t.rightFree[i], t.exactWidth[i]};
}

class TTableFace final : public TSizedFace {
public:
    TTableFace(const TCachedFontMetrics& table, int s)
        : FTable(table),
          FSize(s)
    {
    }

    int advance(std::string_view text) const override
    {
        int w = 0;
        for (const char32_t c : DecodeUtf8Replacing(text)) {
            const TGlyphRow r = tableRow(FTable, c);
            // Each character is scaled before adding, so a text is exactly as wide as its
            // characters one by one; the 64-bit sum keeps the three columns from overflowing
            // first.
            w += ScaledToSize(FTable, static_cast<std::int64_t>(r.leftFree) + r.exactWidth + r.rightFree, FSize);
        }
        return w;
    }

    // Size 0 or less reads the entry for 1.
    int cellHeight() const override { return FTable.height[std::clamp(FSize, 1, TCachedFontMetrics::MaxSize)]; }

private:
    const TCachedFontMetrics& FTable;
    int FSize;
};

} // namespace

bool TTableMeasurer::isInstalled(std::string_view face) const { return FaceTable(face) != nullptr; }

bool TTableMeasurer::drawsRawCodes(std::string_view face) const { return FaceTable(face) == &StandardSymbolsPSMetrics; }

std::unique_ptr<TSizedFace> TTableMeasurer::sized(const TMeasuredFont& font, int s) const
{
    return std::make_unique<TTableFace>(*font.FCachedFontMetrics, s);
}

TGlyphRow TTableMeasurer::ink(const TMeasuredFont& font, char32_t c) const
{
    return tableRow(*font.FCachedFontMetrics, c);
}

} // namespace quotaro
