/*
 * Gives each font role its ordered face names and walks such a chain until setFont accepts one,
 * using exceptions as the signal to go on.
 */
#include "tex/metrics/FontChains.h"

#include "support/Errors.h"

#include <array>
#include <string>

namespace quotaro {
namespace {

constexpr std::array<std::string_view, 3> textChain = {"Callibri Light", "Calibri Light", "Arial"};
constexpr std::array<std::string_view, 3> letterChain = {"Callibri", "Calibri", "Arial"};
constexpr std::array<std::string_view, 1> symbolChain = {"Symbol"};
// cmex10 has no face here, so brackets fall to Symbol.
constexpr std::array<std::string_view, 3> bracketChain = {"cmex10", "Symbol", "Arial"};

} // namespace

// The spans view constant arrays of static storage, so callers may keep them.
std::span<const std::string_view> FontChain(TFontRole role)
{
    switch (role) {
    case frText:
        return textChain;
    case frFunction:
    case frVariable:
    case frNumber:
        return letterChain;
    case frGreek:
    case frSymbol:
        return symbolChain;
    case frBracket:
        return bracketChain;
    }
    return {};
}

void SetFontFromChain(TMeasuredFont& font, const TFaceMeasurer& measurer, std::span<const std::string_view> faces)
{
    // Without this check, faces.back() below would be undefined for an empty chain.
    if (faces.empty())
        throw Exception("Error in SetFontFromChain: no face to try");
    // The last face is left out: of three, indexes 0 and 1 are tried here and 2 after the loop,
    // where its exception escapes. A single face skips the loop.
    for (std::size_t i = 0; i + 1 < faces.size(); ++i) {
        try {
            font.setFont(measurer, std::string(faces[i]), false, false);
            return;
        } catch (const Exception&) {
        }
    }
    font.setFont(measurer, std::string(faces.back()), false, false);
}

} // namespace quotaro
