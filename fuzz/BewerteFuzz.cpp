// The answer evaluation on any text a pupil might type. The first byte picks
// the kind (so every family is reached), the rest is the answer. Bewerte must
// not throw, and the text it explains the verdict with (the solution path or
// an explanation that quotes the answer) must still be a formula that parses,
// lays out and draws.
#include "GuiAnwendung.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/ProzentPools.h"
#include "tex/formel/TexFormel.h"
#include "tex/render/NullTexCanvas.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace quotaro;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StarteGuiAnwendung(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The same input always meets the same exercise.
    TAufgabenzufall zufall(data[0]);
    TAufgabeProzent a(zufall, static_cast<TAufgabenartProzent>(data[0] % AnzahlAufgabenarten));
    const TBeurteilung urteil = a.Bewerte(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    TTexFormel f;
    f.parse(urteil.Erklaerung);
    const TTexBox b = f.measure(16);
    TNullTexCanvas canvas;
    canvas.resize(b.width + 40, b.exactAscent + b.exactDescent + 40, texRgb(105, 105, 105));
    f.draw(canvas, 20, 20 + b.exactAscent, 16, texRgb(255, 255, 255));
    return 0;
}
