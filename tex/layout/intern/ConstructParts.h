#pragma once

#include "tex/layout/TexLayout.h"

#include <algorithm>

namespace quotaro {

// Helpers shared by the constructs (roots, brackets, fractions, scripts and
// lined groups).

// The thickness of fraction bars, root strokes and over- and underlines at
// size s; a stroke is never thinner than one pixel.
inline int StrokeWidth(const TTexLayout& L, int s)
{
    return std::max(1, TTexLayout::C(TTexLayout::X(L.H(s), L.F.STAERKE_EXTRALINIE)));
}

// The end atom of the block that begins at index begin.
inline int BlockEnd(const TTexLayout& L, int begin) { return L.A.atom(begin).FLink; }

// A block's box stored in its begin atom, as a group keeps it.
inline void StoreBox(TTexAtom& begin, const TTexBox& b)
{
    begin.FWidth = b.width;
    begin.FAscent = b.ascent;
    begin.FDescent = b.descent;
    begin.FExactAscent = b.exactAscent;
    begin.FExactDescent = b.exactDescent;
}

} // namespace quotaro
