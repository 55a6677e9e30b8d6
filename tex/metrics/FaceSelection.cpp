#include "CachedFontMetrics.h"

#include <array>
#include <utility>

namespace quotaro {

const TCachedFontMetrics* FaceTable(std::string_view lowerName)
{
    // The Calibri names, light or not, all draw Carlito and share its table.
    static const std::array<std::pair<std::string_view, const TCachedFontMetrics*>, 7> selection = {{
        {"arial", &LiberationSansMetrics},
        {"calibri", &CarlitoMetrics},
        {"callibri", &CarlitoMetrics},
        {"calibri light", &CarlitoMetrics},
        {"callibri light", &CarlitoMetrics},
        {"symbol", &StandardSymbolsPSMetrics},
        {"times new roman", &LiberationSerifMetrics},
    }};
    for (const auto& [name, table] : selection)
        if (name == lowerName)
            return table;
    return nullptr;
}

} // namespace quotaro
