#pragma once

#include "tex/render/TexCanvas.h"

namespace quotaro {

// Xiaolin Wu's anti-aliased line, one pixel wide, blended into what is
// already drawn (the strike-out). Pixels outside the canvas stay untouched.
void DrawWuLine(TTexCanvas& canvas, long double x1, long double y1, long double x2, long double y2, TTexRGB color);

} // namespace quotaro
