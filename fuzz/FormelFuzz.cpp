// The formula pipeline as a formula view runs it: parse, and for a formula
// that parses, measure and draw, once on the do-nothing canvas at full size
// and once into a real picture that is smaller than most formulas, so that
// drawing outside the picture is exercised too. A malformed formula must end
// in EParseTexString; every other exception, crash, leak or hang is a finding.
#include "GuiAnwendung.h"
#include "tex/formel/TexFormel.h"
#include "tex/parser/ParseError.h"
#include "tex/render-qt/QtTexCanvas.h"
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
    const std::string_view s(reinterpret_cast<const char*>(data), size);
    TTexFormel f;
    try {
        f.parse(s);
    } catch (const EParseTexString&) {
        return 0;
    }
    const TTexBox b = f.measure(16);
    TNullTexCanvas canvas;
    canvas.resize(b.width + 40, b.exactAscent + b.exactDescent + 40, texRgb(105, 105, 105));
    f.draw(canvas, 20, 20 + b.exactAscent, 16, texRgb(255, 255, 255));
    TQtTexCanvas bild;
    bild.resize(160, 48, texRgb(105, 105, 105));
    f.draw(bild, 4, 4 + b.exactAscent, 16, texRgb(255, 255, 255));
    return 0;
}
