#include "lauf/Lob.h"
#include "support/Zahltext.h"

#include "exercises/Aufgabe.h"
#include "lauf/Lobsprueche.h"

#include <cmath>

namespace quotaro {

std::string LobString(std::string_view Lobspruch, int Punktgroesse)
{
    const long n = std::lround(1.6 * Punktgroesse);
    return std::string(FarbeLob) + "\\fontsize{" + GanzzahlText(n) + "}{0}\\text{" + std::string(Lobspruch) + "}";
}

TRandomRingInt ErzeugeLobspruchRing(TZufall& Zufall)
{
    TRandomRingInt Ring(EOR_PERMUTE, 0);
    Ring.addFromTo(0, AnzahlLobsprueche - 1);
    Ring.permute(Zufall);
    return Ring;
}

std::string NaechsterLobString(TZufall& Zufall, TRandomRingInt& Ring, int Punktgroesse)
{
    const int i = Ring.get(Zufall);
    if (i < 0 || i >= AnzahlLobsprueche)
        throw Exception("Error in NaechsterLobString: index out of range.");
    return LobString(Lobsprueche[i], Punktgroesse);
}

} // namespace quotaro
