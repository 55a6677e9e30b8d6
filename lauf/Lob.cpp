/*
 * Draws praise from a shuffled ring of phrase indices, passing over phrases that do not suit the
 * kind asked for. The caller holds the ring, so its position carries over from call to call.
 */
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

std::string_view NaechsterLobspruch(TZufall& Zufall, TRandomRingInt& Ring, TLobart Art)
{
    // A pass holds every phrase, so a fit one comes within one pass.
    for (int versuch = 0; versuch <= AnzahlLobsprueche; ++versuch) {
        const int i = Ring.get(Zufall);
        if (i < 0 || i >= AnzahlLobsprueche)
            throw Exception("Error in NaechsterLobspruch: index out of range.");
        // A phrase passed over here is still used up for this pass.
        if (Art == TLobart::Alle || FuerDenUnterricht(i))
            return Lobsprueche[static_cast<std::size_t>(i)];
    }
    throw Exception("Error in NaechsterLobspruch: no phrase fit for a classroom.");
}

} // namespace quotaro
