#pragma once

#include "tex/formel/TexFormel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quotaro::test {

constexpr TTexRGB Black = texRgb(0, 0, 0);
constexpr TTexRGB White = texRgb(255, 255, 255);

// The canvas the tests draw on: Qt's where the suite has Qt, so that its
// pixels can be looked at (PixelsTest.cpp); under emscripten one that draws
// nothing.
std::unique_ptr<TTexCanvas> NewTestCanvas();

// A formula measured at size 16 (H = 26 in Carlito), with helpers to find
// its atoms and to draw it black on white.
class LayoutTest : public ::testing::Test {
protected:
    TTexBox measure(const std::string& formula, int size = 16)
    {
        f.parse(formula);
        return f.measure(size);
    }

    // The nth atom of a kind, as its class.
    template <typename T = TTexAtom> T& atomOf(TTexAtomTyp typ, int nth = 0)
    {
        return static_cast<T&>(f.atom(indexOf(typ, nth)));
    }

    int indexOf(TTexAtomTyp typ, int nth = 0)
    {
        for (int i = 0; i <= f.high(); ++i)
            if (f.atom(i).FTyp == typ && nth-- == 0)
                return i;
        ADD_FAILURE() << "no atom " << TexAtomTypName(typ);
        return 0;
    }

    // Measures and draws the formula with its first baseline at (x, y).
    void draw(const std::string& formula, int x, int y, int size = 16)
    {
        measure(formula, size);
        canvas.resize(200, 120, White);
        canvas.fill(White);
        f.draw(canvas, x, y, size, Black);
    }

    // Columns from..to-1 of a row that are not background.
    int inkedInRow(int y, int from, int to) const
    {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += canvas.pixel(x, y) != White;
        return n;
    }

    TTexFormel f;
    std::unique_ptr<TTexCanvas> FCanvas = NewTestCanvas();
    TTexCanvas& canvas = *FCanvas;
};

} // namespace quotaro::test
