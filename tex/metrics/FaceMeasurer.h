#pragma once

#include <memory>
#include <string_view>

namespace quotaro {

class TMeasuredFont;

// Where the ink of one glyph lies in its cell at the reference size, as a
// row of the face tables holds it (see TCachedFontMetrics).
struct TGlyphRow {
    int overFree = 0;
    int underFree = 0;
    int leftFree = 0;
    int rightFree = 0;
    int exactWidth = 0;
};

// One font at one size as it is drawn.
class TSizedFace {
public:
    virtual ~TSizedFace() = default;
    // The advance width of a UTF-8 text in pixels.
    virtual int advance(std::string_view text) const = 0;
    // The height of the font's cell in pixels.
    virtual int cellHeight() const = 0;
};

// What a font asks of whatever draws its faces beyond the face tables:
// which faces there are, the advances and cells of a face at a size, the ink
// of a character the tables do not hold. The Qt front end measures the faces
// as it draws them (QtFaceMeasurer.h); without a system to draw them, the
// tables answer alone (TTableMeasurer). A font keeps what it measured with a
// measurer for the program's life, so a measurer lives as long.
class TFaceMeasurer {
public:
    virtual ~TFaceMeasurer() = default;

    // Whether a face of this name can be drawn (any case).
    virtual bool isInstalled(std::string_view face) const = 0;
    // Whether the face drawn for the name reaches its glyphs by raw 8-bit
    // codes at U+0000..U+00FF rather than by Unicode (any case).
    virtual bool drawsRawCodes(std::string_view face) const = 0;
    // The font's face, style and quality at s points.
    virtual std::unique_ptr<TSizedFace> sized(const TMeasuredFont& font, int s) const = 0;
    // The ink of a character above the tables' 255, in the font's upright
    // face at the reference size.
    virtual TGlyphRow ink(const TMeasuredFont& font, char32_t c) const = 0;
};

} // namespace quotaro
