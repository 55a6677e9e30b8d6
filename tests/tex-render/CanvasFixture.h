#pragma once

#include "support/Zahltext.h"
#include "tex/render-qt/QtTexCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quotaro::test {

constexpr TTexRGB Black = texRgb(0, 0, 0);
constexpr TTexRGB White = texRgb(255, 255, 255);

// A small canvas on black, with helpers to look at its pixels.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override { canvas.resize(32, 24, Black); }

    // Every pixel whose colour differs from the background, as "x,y".
    std::vector<std::string> inked() const
    {
        std::vector<std::string> r;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != Black)
                    r.push_back(GanzzahlText(x) + "," + GanzzahlText(y));
        return r;
    }

    TQtTexCanvas canvas;
};

// Carlito at a pixel size: the face registry draws Calibri with it, loaded
// from its file so no alias stands in.
inline TTexFont carlito(int pixelSize) { return {.face = "Calibri", .pixelSize = pixelSize}; }

} // namespace quotaro::test
