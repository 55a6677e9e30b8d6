#include "exercises/Kuerzungsplan.h"

#include "exercises/Zahlhilfen.h"

#include <cmath>

namespace quotaro {

TKuerzungsplan BerechneKuerzungsplan(double G, double W)
{
    TKuerzungsplan k;
    k.GGanz = std::llround(G);
    k.WGanz = std::llround(W);
    k.G1 = k.GGanz;
    k.W1 = k.WGanz;
    // A zero base value cannot be reduced; it never comes from the generator.
    if (k.GGanz == 10 || k.GGanz == 100 || k.WGanz == 0 || k.GGanz == 0)
        return k;

    while (k.G1 % 10 == 0 && k.W1 % 10 == 0) {
        k.Zehnerfaktor *= 10;
        k.G1 /= 10;
        k.W1 /= 10;
    }
    k.Kuerzfaktor = ggT(k.W1, k.G1);

    if (k.Zehnerfaktor > 1 && (k.Kuerzfaktor == 1 || k.G1 == 10 || k.G1 == 100)) {
        // One reduction by the power of ten says it all.
        k.Kuerzfaktor = k.Zehnerfaktor;
        k.Zehnerfaktor = 1;
        return k;
    }
    if (k.G1 % 10 == 0 && k.W1 % (k.G1 / 10) == 0)
        k.Kuerzfaktor = k.G1 / 10;
    else if (k.G1 % 100 == 0 && k.W1 % (k.G1 / 100) == 0)
        k.Kuerzfaktor = k.G1 / 100;
    return k;
}

} // namespace quotaro
