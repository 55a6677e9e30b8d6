#pragma once

#include "tex/render/TexCanvas.h"

#include <optional>

namespace quotaro {

// The background of a block, drawn before its lines: the block's box from
// (x, y - ascent) to (x + width, y + descent), y being its first baseline.
// A block without a colour of its own leaves what lies beneath.
void DrawBlockBackground(TTexCanvas& canvas, int x, int y, int blockAscent, int blockWidth, int blockDescent,
                         std::optional<TTexRGB> background);

} // namespace quotaro
