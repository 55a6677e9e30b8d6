// The teacher's check of a result text (quotaro-cli verify) on any bytes,
// read as verify reads a file, mails included, with the core's own charsets:
// it must answer with a verdict for every text and never crash or hang.
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Mailtext.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace quotaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto ergebnisse =
        PruefeErgebnisTexte(DateiText(std::string_view(reinterpret_cast<const char*>(data), size)), {});
    if (ergebnisse.empty())
        __builtin_trap();
    return 0;
}
