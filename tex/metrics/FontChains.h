#pragma once

#include "tex/metrics/MeasuredFont.h"

#include <span>
#include <string_view>

namespace quotaro {

// The seven fonts of a formula, by typographic role.
enum TFontRole { frText, frFunction, frVariable, frGreek, frSymbol, frBracket, frNumber };

// The faces a role tries, in order (all upright and not bold).
std::span<const std::string_view> FontChain(TFontRole role);

// Sets the first face of the chain that setFont accepts with the measurer,
// upright and not bold; when none does, the error of the last face escapes.
void SetFontFromChain(TMeasuredFont& font, const TFaceMeasurer& measurer, std::span<const std::string_view> faces);

} // namespace quotaro
