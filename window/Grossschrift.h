#pragma once

#include <array>

class QWidget;

namespace quotaro {

// Large print: the whole window, its controls, texts, pictures and formulas,
// at one of these percentages. Each click on the option takes the next step,
// the last one back to the first.
inline constexpr std::array<int, 5> Schriftstufen{100, 125, 150, 175, 200};

bool IstSchriftstufe(int Prozent);
int NaechsteSchriftstufe(int Prozent);

// Every font set on Wurzel or a widget below it at Massstab times the size
// it was given first. Fonts that are inherited follow their parent, so only
// the ones set explicitly are touched; each keeps its first size, so steps
// never accumulate rounding.
void SkaliereSchriften(QWidget* Wurzel, double Massstab);

} // namespace quotaro
