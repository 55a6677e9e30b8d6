/*
 * Holds the name lookups for the enumerations and the setters that change a value together with
 * the flag telling whether it is valid or used. Callers that write such fields directly have to
 * keep the flag in step themselves.
 */
#include "tex/parser/TexAtoms.h"

#include <array>

namespace quotaro {

std::string_view TexAtomTypName(TTexAtomTyp t)
{
    // Indexed by enumerator value: one inserted in the middle needs its name at the same place, or
    // all later names shift.
    static constexpr std::array<std::string_view, 31> names = {
        "ttBegin",         "ttEnd",           "ttNewLine",
        "ttNumber",        "ttLetter",        "ttGreek",
        "ttSymbol",        "ttChar",          "ttFunction",
        "ttSpace",         "ttLeft",          "ttRight",
        "ttColor",         "ttFett",          "ttKursiv",
        "ttRoman",         "ttMathbb",        "ttText",
        "ttOverline",      "ttUnderline",     "ttDoubleUnderline",
        "ttBoldUnderline", "ttWideUnderline", "ttCrossout",
        "ttHoch",          "ttTief",          "ttFrac",
        "ttTFrac",         "ttSqrt",          "ttBinom",
        "ttFontsize",
    };
    const auto i = static_cast<std::size_t>(t);
    return i < names.size() ? names[i] : std::string_view("?");
}

std::string_view TexBracketTypName(TTexBracketTyp b)
{
    static constexpr std::array<std::string_view, 10> names = {
        "tbPar",   "tbBrack", "tbVert",  "tbVvert",     "tbBrace",
        "tbAngle", "tbCeil",  "tbFloor", "tbInvisible", "tbUninitialized",
    };
    const auto i = static_cast<std::size_t>(b);
    return i < names.size() ? names[i] : std::string_view("?");
}

void TTexAtom::SetAbsoluteCursorData(std::int32_t x, std::int32_t yStart, std::int32_t yEnd)
{
    FxCursor = x;
    FyCursorStart = yStart;
    FyCursorEnd = yEnd;
    FFlagAbsoluteCursorDataAvailable = true;
}

void TTexBegin::SetRelativeCursorData(std::int32_t dyStart, std::int32_t dyEnd)
{
    FdyCursorStart = dyStart;
    FdyCursorEnd = dyEnd;
    // New relative offsets make the absolute cursor data stale until SetAbsoluteCursorData runs
    // again.
    FFlagAbsoluteCursorDataAvailable = false;
}

void TTexBegin::SetzeGrundlinienabstandDavor(std::int32_t d)
{
    FGrundlinienabstandDavor = d;
    // The flag, not the value, marks a distance as set, so an explicit 0 differs from the default.
    FFlagVerwendeStandardgrundlinienabstand = false;
}

// Only the flag changes; GrundlinienabstandDavor() still returns the last distance.
void TTexBegin::LoescheGrundlinienabstandDavor() { FFlagVerwendeStandardgrundlinienabstand = true; }

TTexBegin* TTexBegin::SetEditierbar(bool b)
{
    FIstBlockEditierbar = b;
    return this;
}

void TTexColor::setRGB(std::int32_t r, std::int32_t g, std::int32_t b)
{
    // Stored unclamped, yet color() packs them with weights 1, 256 and 65536, so a value outside
    // 0..255 would spill into another channel.
    R_ = r;
    G_ = g;
    B_ = b;
}

} // namespace quotaro
