#pragma once

#include "exercises/Bewertung.h"

#include <optional>
#include <string_view>

namespace quotaro {

// What keeps an answer from being right although its value is: a slip of
// writing, which teachers on paper mark apart from a wrong result. Digits in
// groups ("3 500 cm") are no slip: the evaluation reads them.
enum class TFormfehler : unsigned char {
    EinheitFehlt,             // "12,5" for 12,5 kg
    EinheitFalschGeschrieben, // "12,5 KG", "50 mm2" for 50 mm²
    Dezimalpunkt,             // "12.5 kg"
};

// "Einheit fehlt", as a teacher reads it beside the answer.
std::string_view FormfehlerText(TFormfehler f);

// The slip that alone keeps the trimmed answer from being right; none when
// the answer is right, or wrong for any other reason.
std::optional<TFormfehler> Formfehler(const TErwarteteLoesung& Erwartet, std::string_view EingabeText);

} // namespace quotaro
