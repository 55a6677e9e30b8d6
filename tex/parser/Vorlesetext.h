#pragma once

#include "tex/parser/TexAtomList.h"

#include <string>

namespace quotaro {

// What a formula says, as plain German text for a screen reader: the text as
// it stands, numbers as digits, operators and signs as words ("gleich",
// "mal", "Prozent"), fractions as "90 mg durch 270 mg", mixed numbers as
// "33 ein Drittel", periods as "0 Komma Periode 3", and units a speech
// synthesizer would stumble over spelled out ("28 Kubikmillimeter",
// "23 Ar"). Colours, sizes and faces are dropped, and so is what an
// invisible colour hides. Lines of the formula become lines of the text;
// blank lines are left out. Works on any linked atom list, however deeply
// nested, without recursion.
std::string Vorlesetext(const TTexAtomList& formel);

// Text from a formula made tidy: one blank for each run of blanks, none at a
// line's ends, no blank lines, and with OhneBlankVorSatzzeichen none before
// . , : ; ! ? either.
std::string AufgeraeumteZeilen(const std::string& roh, bool OhneBlankVorSatzzeichen);

} // namespace quotaro
