/*
 * Guards the legibility of text on the window's grey. The colours are read back out of the TeX
 * colour commands themselves, so a new palette entry is checked without being listed here. The
 * ratio function is first tested on known pairs, since the palette test relies on it.
 */
#include "tests/common/Kontrast.h"
#include "darstellung/Farben.h"
#include "exercises/Aufgabe.h"
#include "support/Zahltext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// The colour of a command "\color[RGB]{r,g,b}".
TRGB FarbeVon(std::string_view befehl)
{
    // The model name stands in square brackets, so the first brace opens the channel list.
    std::string_view rest = befehl.substr(befehl.find('{') + 1);
    rest = rest.substr(0, rest.find('}'));
    std::vector<int> kanaele;
    while (!rest.empty()) {
        const auto komma = rest.find(',');
        kanaele.push_back(static_cast<int>(LeseGanzzahl(rest.substr(0, komma)).value_or(-1)));
        rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
    }
    // A wrong number of channels gives -1 throughout, which the palette test stops at before it
    // computes a contrast.
    return kanaele.size() == 3 ? TRGB{kanaele[0], kanaele[1], kanaele[2]} : TRGB{-1, -1, -1};
}

double Kontrast(TRGB a, TRGB b) { return Kontrastverhaeltnis(a.R, a.G, a.B, b.R, b.G, b.B); }

} // namespace

TEST(Kontrast, TheRatioIsWcags)
{
    // White has luminance 1 and black 0, hence 1.05 / 0.05 = 21.
    EXPECT_NEAR(Kontrast({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast({105, 105, 105}, {105, 105, 105}), 1.0, 1e-9);
    // The locked answer line's old grey on its ground.
    EXPECT_NEAR(Kontrast({190, 190, 190}, {239, 239, 239}), 1.62, 0.01);
}

TEST(Kontrast, EveryTextColourStandsOutFromTheWindowsGreyThreeToOne)
{
    std::vector<std::string_view> befehle(Farbpalette.begin(), Farbpalette.end());
    befehle.push_back(FarbeGrau);
    befehle.push_back(FarbeLob);
    for (std::string_view befehl : befehle) {
        const TRGB c = FarbeVon(befehl);
        ASSERT_GE(c.R, 0) << befehl;
        EXPECT_GE(Kontrast(c, Hintergrundfarbe), 3.0) << befehl;
    }
}
