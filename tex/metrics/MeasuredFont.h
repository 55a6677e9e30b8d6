#pragma once

#include "tex/metrics/CachedFontMetrics.h"
#include "tex/metrics/FaceMeasurer.h"

#include <cstdint>

#include <string>

namespace quotaro {

// A font of the typesetter: face, size in points and style, plus the
// constant glyph table of its face and the measurer that knows how the face
// is drawn. Exact (ink) metrics at any size are scaled from the table; only
// advance widths and the real cell height are asked of the measurer.
//
// Character codes are Unicode code points. Codes 0..255 are the table's;
// a character above 255 (the euro sign) is measured once by the measurer,
// from the upright face at the reference size, and then scaled like a table
// row. Sizes outside 1..150 take the rows of the nearest size in that range.
class TMeasuredFont {
public:
    std::string FName;
    int FSize = 10;
    bool FBold = false;
    bool FItalic = false;
    // Anti-aliasing changes hinted advances, so widths are measured in the
    // quality the text is drawn in.
    bool FAntialias = false;
    // Not owned: the constant table of the face, shared by all its fonts.
    const TCachedFontMetrics* FCachedFontMetrics = nullptr;
    // Whether the face reaches its glyphs by raw 8-bit codes; set with the
    // face, like the table.
    bool FRawCodes = false;
    // Not owned: what measures the face as it is drawn; set with the face.
    const TFaceMeasurer* FMeasurer = nullptr;

    // Selects face, style, table and the measurer. A face the measurer does
    // not know or that has no table raises Exception; the font then keeps
    // its previous state.
    void setFont(const TFaceMeasurer& measurer, const std::string& name, bool bold, bool italic);

    // The pixel size a font of s points is drawn at: points at 96 dpi,
    // rounded like the Windows font mapper; at least 1.
    static int pixelSize(int s);

    // Advance widths in pixels, as drawn.
    int getWidth(const std::string& text, int parameterSize) const;
    int measureWidth(const std::string& text) const { return getWidth(text, FSize); }
    // The height of the cell as drawn at size s, the font's style and
    // quality included; the tables hold the upright one.
    int getCellHeight(int s) const;

    int getHeight(int s) const;
    int getAscent(int s) const;
    int getDescent(int s) const { return getHeight(s) - getAscent(s); }

    // Fractions of the reference cell height.
    double getOverFreePerc(char32_t c) const;
    double getUnderFreePerc(char32_t c) const;
    double getExactAscentPerc(char32_t c) const;
    double getExactDescentPerc(char32_t c) const;
    double getExactHeightPerc(char32_t c) const;
    double getMaxExactAscentPerc() const;
    double getMaxLetterExactAscentPerc() const;
    double getMaxExactDescentPerc() const;
    double getMaxLetterExactDescentPerc() const;

    // Reference values scaled to the cell height at size s.
    int getExactAscent(char32_t c, int s) const;
    int getExactDescent(char32_t c, int s) const;
    int getExactHeight(char32_t c, int s) const;
    int getMaxExactAscent(int s) const;
    int getMaxLetterExactAscent(int s) const;
    int getMaxExactDescent(int s) const;
    int getMaxLetterExactDescent(int s) const;
    int getLeftFree(char32_t c, int s) const;
    int getRightFree(char32_t c, int s) const;
    int getExactWidth(char32_t c, int s) const;

private:
    struct TBreiten;
    // The entry of the advances the last width was measured with; entries
    // live as long as the program, so a copied font may share it.
    mutable TBreiten* FBreiten = nullptr;

    TBreiten& breiten(int parameterSize) const;

    const TCachedFontMetrics& table() const;
    const TFaceMeasurer& measurer() const;
    TGlyphRow row(char32_t c) const;
    std::int64_t h100() const;
    std::int64_t a100() const;
    double perc(long double n) const { return static_cast<double>(n / static_cast<long double>(h100())); }
};

// n units of a table's reference size at size s, rounded half to even: how
// every row of a table is scaled.
int ScaledToSize(const TCachedFontMetrics& table, std::int64_t n, int s);

// The cell height of the real font at its face, style and size.
int FontCellHeight(const TMeasuredFont& font);

} // namespace quotaro
