#pragma once

#include "tex/render/TexCanvas.h"

namespace quotaro {

// Closes the gap between the upper and the lower piece of a tall bracket:
// every column strictly between x1 and x2 whose pixel in row y1 differs from
// the background sample at (x1, y1) is extended straight down in its own
// colour to row y2 (exclusive). When row y1 holds nothing, rows y1-1 and then
// y1-2 are tried; the first row with ink is used.
void StretchBracket(TTexCanvas& canvas, int x1, int x2, int y1, int y2);

} // namespace quotaro
