#pragma once

#include "TexCanvas.h"

namespace quotaro {

// A canvas that keeps only its size and background and draws nothing: for
// measuring, fuzzing and benchmarks, where no pixels are wanted.
class TNullTexCanvas : public TTexCanvas {
public:
    int width() const override { return FWidth; }
    int height() const override { return FHeight; }
    void resize(int width, int height, TTexColor background) override;
    void fill(TTexColor background) override { FBackground = background; }

    void fillRect(int, int, int, int, TTexColor) override {}
    void drawRectOutline(int, int, int, int, TTexColor) override {}
    void drawPolyline(std::span<const TTexPoint>, int, TTexColor) override {}
    void drawText(int, int, const std::string&, const QFont&, TTexColor, bool) override {}
    void drawTextClipped(int, int, const std::string&, const QFont&, TTexColor, bool, int, int) override {}

    TTexColor pixel(int, int) const override { return FBackground; }
    void setPixel(int, int, TTexColor) override {}

private:
    int FWidth = 0;
    int FHeight = 0;
    TTexColor FBackground = 0;
};

} // namespace quotaro
