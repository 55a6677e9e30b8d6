// The teacher's check of a result text (quotaro-cli verify) on any bytes,
// read as verify reads a file, mails included: it must answer with a verdict
// for every text and never crash or hang.
#include "ErgebnisPruefung.h"
#include "Mailtext.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace quotaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto ergebnisse =
        PruefeErgebnisTexte(DateiText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    if (ergebnisse.empty())
        __builtin_trap();
    return 0;
}
