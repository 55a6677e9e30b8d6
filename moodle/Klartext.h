#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// A formula text as a reader sees it written, for places that show no
// formulas (a question in a learning platform): text, numbers and units as
// they stand, signs as their Unicode characters ("·", "≈", "€"), a period as
// its digits with a combining overline ("66,6̅"), fractions with a slash
// ("33 1/3", "(a + b)/c"), powers and indices of digits raised or lowered
// ("m²"). Colours, sizes and faces are dropped, and so is what an invisible
// colour hides. Lines stay lines; runs of blanks become one. A text that is
// no formula comes back as it is.
std::string Klartext(std::string_view Formel);

} // namespace quotaro
