#pragma once

#include "darstellung/Farben.h"
#include "lauf/Aussage.h"
#include "lauf/Statistik.h"

#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

// The solution view's point size in normal print; large print scales the
// view, and the praise's \fontsize with it.
inline constexpr int LoesungswegPunktgroesse = 16;

// The praise: the phrase in the praise colour at 1.6 times the point size of
// the view it stands in (16 pt there, so 26).
std::string LobFormel(std::string_view Lobspruch, int Punktgroesse);

// What the solution view shows for a statement: the praise enlarged, the
// sentence on a typical mistake set off above the solution path, the tip and
// the solution path as the exercise wrote them.
std::string Formel(const TAussage& Aussage);

// The summary of an exam that told nothing until its end, as plain text:
// one line per answer, "2. „12,5“: falsch, richtig wäre „12,5 kg“".
std::string RueckblickText(const std::vector<TRueckblickzeile>& Zeilen);

// The statistics line: each figure's label in grey, its value in the view's
// own colour, the exam's progress before them.
std::string StatistikFormel(const TStatistikzeile& Zeile);

// The frame strips: their colour tells the quota. Zeigen asks to make them
// visible; when false their visibility is left as it is (hidden at that time).
struct TRahmen {
    TRGB Farbe = Hintergrundfarbe;
    bool Zeigen = false;
};

TRahmen Rahmen(const TStatistikzeile& Zeile);

} // namespace quotaro
