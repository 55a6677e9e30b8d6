#pragma once

#include "CachedFontMetrics.h"

#include <QColor>
#include <QFont>

#include <cstdint>

#include <string>

namespace quotaro {

// A font of the typesetter: face, size in points, style and colour, plus the
// constant glyph table of its face. Exact (ink) metrics at any size are
// scaled from the table; only advance widths and the real cell height are
// asked of the platform.
//
// Character codes are Unicode code points. Codes 0..255 are the table's;
// a character above 255 (the euro sign) is measured once from the upright
// face at the reference size and then scaled like a table row.
// Sizes outside 1..150 take the rows of the nearest size in that range.
class TMeasuredFont {
public:
    std::string FName;
    int FSize = 10;
    bool FBold = false;
    bool FItalic = false;
    // Anti-aliasing changes hinted advances, so widths are measured in the
    // quality the text is drawn in.
    bool FAntialias = false;
    QColor FColor = Qt::black;
    // Not owned: the constant table of the face, shared by all its fonts.
    const TCachedFontMetrics* FCachedFontMetrics = nullptr;
    // Whether the face reaches its glyphs by raw 8-bit codes; set with the
    // face, like the table.
    bool FRawCodes = false;

    // Selects face, style and table. A face that is not installed or has no
    // table raises Exception; the font then keeps its previous state.
    void setFont(const std::string& name, bool bold, bool italic);

    // The drawing font at a size (default: the font's own).
    QFont qfont() const { return qfont(FSize); }
    QFont qfont(int size) const;
    // The pixel size a font of s points is drawn at.
    static int pixelSize(int s);

    // Advance widths in pixels, as drawn.
    int getWidth(const std::string& text, int parameterSize) const;
    int measureWidth(const std::string& text) const { return getWidth(text, FSize); }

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

    struct TRow {
        int overFree;
        int underFree;
        int leftFree;
        int rightFree;
        int exactWidth;
    };

    const TCachedFontMetrics& table() const;
    TRow row(char32_t c) const;
    std::int64_t h100() const;
    std::int64_t a100() const;
    double perc(long double n) const { return static_cast<double>(n / static_cast<long double>(h100())); }
    // n reference units at size s, rounded half to even.
    int scaled(std::int64_t n, int s) const;
};

// The cell height of the real font at its face, style and size.
int FontCellHeight(const TMeasuredFont& font);

} // namespace quotaro
