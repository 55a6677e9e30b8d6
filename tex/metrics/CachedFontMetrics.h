#pragma once

#include <cstdint>
#include <string_view>

namespace quotaro {

// Exact glyph metrics of one face, recorded once at the reference size 100
// (pixels at 96 dpi) and scaled to other sizes by TMeasuredFont. The cell at
// the reference size reaches ascent[100] above the baseline and
// height[100] - ascent[100] below it.
struct TCachedFontMetrics {
    static constexpr int ReferenceSize = 100;
    static constexpr int MaxSize = 150;

    // Largest ink ascent and descent of any inked character, and of the
    // letters a-z and A-Z only.
    std::int32_t maxExactAscent;
    std::int32_t maxLetterExactAscent;
    std::int32_t maxExactDescent;
    std::int32_t maxLetterExactDescent;
    // Per character code 0..255; see TGlyphInk for their meaning.
    std::int32_t overFree[256];
    std::int32_t underFree[256];
    std::int32_t leftFree[256];
    std::int32_t rightFree[256];
    std::int32_t exactWidth[256];
    // Per font size 1..MaxSize (index 0 unused): the cell as drawn.
    std::int32_t height[MaxSize + 1];
    std::int32_t ascent[MaxSize + 1];
};

// The tables of the faces drawn (generated from the face files).
extern const TCachedFontMetrics CarlitoMetrics;
extern const TCachedFontMetrics LiberationSansMetrics;
extern const TCachedFontMetrics LiberationSerifMetrics;
extern const TCachedFontMetrics StandardSymbolsPSMetrics;

// The table selected by a face name (any case); nullptr for a face without
// a table.
const TCachedFontMetrics* FaceTable(std::string_view name);

} // namespace quotaro
