#pragma once

#include "tex/layout/TexLayout.h"
#include "tex/parser/TexParser.h"

namespace quotaro {

// What measuring with line breaks gave: the root's box, and whether line
// breaks went into the formula.
struct TTexUmbrochen {
    TTexBox box;
    bool umbrochen = false;
};

// Measures a parsed formula at size fontSize with its lines broken, where
// they can be, to at most maxWidth pixels; the one place that decides where
// a line breaks. A line of the root that is too wide breaks at word spaces,
// in its own text and in the groups of one line within it, so that each
// piece fits or a word wider than the width stands alone; a piece still too
// wide without a word space breaks before a relation sign of the root's
// line, as TeX does. A new line keeps the indentation of the line it
// continues; explicit line breaks stay where they are. Without a width (0),
// or when every line fits, the formula is measured as it stands. The breaks
// go into the atom list (TTexParser::InsertLineBreaks), so that drawing
// afterwards draws them.
TTexUmbrochen MeasureWithLineBreaks(TTexParser& formula, TTexLayoutParameter& parameter, int fontSize, int maxWidth);

} // namespace quotaro
