#include "lauf/Lob.h"

#include "lauf/Lobsprueche.h"
#include "support/Errors.h"

namespace quotaro {

TRandomRingInt ErzeugeLobspruchRing(TZufall& Zufall)
{
    TRandomRingInt Ring(EOR_PERMUTE, 0);
    Ring.addFromTo(0, AnzahlLobsprueche - 1);
    Ring.permute(Zufall);
    return Ring;
}

std::string_view NaechsterLobspruch(TZufall& Zufall, TRandomRingInt& Ring)
{
    const int i = Ring.get(Zufall);
    if (i < 0 || i >= AnzahlLobsprueche)
        throw Exception("Error in NaechsterLobspruch: index out of range.");
    return Lobsprueche[i];
}

} // namespace quotaro
