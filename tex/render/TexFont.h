#pragma once

#include <string>
#include <tuple>

namespace quotaro {

// A font as a canvas is asked to draw it: plain values that any back end can
// map to its own fonts, as the Qt canvas does to a QFont.
struct TTexFont {
    // The face by the name the metrics know it by ("Calibri Light",
    // "Symbol"); the face registry tells which family or file draws it.
    std::string face;
    int pixelSize = 1;
    bool bold = false;
    bool italic = false;
    // The face's glyphs are reached by raw 8-bit codes: each character
    // U+0000..U+00FF of a text stands for that code, not for that Unicode
    // character (Standard Symbols PS).
    bool rawCodes = false;
    // Hinted and measured for grey-scale drawing rather than for plain
    // black and white pixels.
    bool antialias = false;

    bool operator==(const TTexFont&) const = default;
    // An order, for the canvases' maps of faces. Spelt out: emscripten's
    // C++ library has no three-way comparison of strings.
    bool operator<(const TTexFont& o) const
    {
        return std::tie(face, pixelSize, bold, italic, rawCodes, antialias)
               < std::tie(o.face, o.pixelSize, o.bold, o.italic, o.rawCodes, o.antialias);
    }
};

} // namespace quotaro
