#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

// A text template is text with named slots, written <name>: a lower-case
// ASCII letter, then lower-case letters, digits and '_'. Written with a
// capital first letter (<Name>) the slot asks for its value with a capital
// first letter, as where a sentence begins. The formula texts need neither
// '<' nor '>', so a template holds them only in slots.

// The slots of a template in the order they stand, as written. Throws
// Exception for a '<' or '>' outside a well-formed slot.
std::vector<std::string_view> Platzhalter(std::string_view Vorlage);

// The template with each slot replaced by what Wert gives for its name in
// lower case: one call per slot, in the order the slots stand, so that a
// value drawn at random draws in the order the text reads. Throws Exception
// for a malformed template; what Wert throws goes on.
std::string FuelleVorlage(std::string_view Vorlage, const std::function<std::string(std::string_view Name)>& Wert);

} // namespace quotaro
