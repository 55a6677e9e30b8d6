#pragma once

#include "tex/render/TexCanvas.h"

namespace quotaro {

// A canvas that keeps only its size and background and draws nothing: for
// measuring, fuzzing and benchmarks, where no pixels are wanted.
class TNullTexCanvas : public TTexCanvas {
public:
    int width() const override { return FWidth; }
    int height() const override { return FHeight; }
    void resize(int width, int height, TTexRGB background) override;
    void fill(TTexRGB background) override { FBackground = background; }

    void fillRect(int, int, int, int, TTexRGB) override {}
    void drawRectOutline(int, int, int, int, TTexRGB) override {}
    void drawPolyline(std::span<const TTexPoint>, int, TTexRGB) override {}
    void drawText(int, int, const std::string&, const TTexFont&, TTexRGB, bool) override {}
    void drawTextClipped(int, int, const std::string&, const TTexFont&, TTexRGB, bool, int, int) override {}

    TTexRGB pixel(int, int) const override { return FBackground; }
    void setPixel(int, int, TTexRGB) override {}

private:
    int FWidth = 0;
    int FHeight = 0;
    TTexRGB FBackground = 0;
};

} // namespace quotaro
