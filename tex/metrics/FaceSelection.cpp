/*
 * Maps a face name to its constant metrics table by a linear search that ignores ASCII case;
 * several names may share one table, and an unknown name yields nullptr, which setFont turns into
 * an exception.
 */
#include "tex/metrics/CachedFontMetrics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace quotaro {

const TCachedFontMetrics* FaceTable(std::string_view name)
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
    // Only the name is lowered, so entries must be lowercase. Both ends are compared, so "Calibri"
    // cannot match "calibri light".
    const auto gleich = [name](std::string_view lower) {
        return std::equal(name.begin(), name.end(), lower.begin(), lower.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    };
    for (const auto& [lower, table] : selection)
        if (gleich(lower))
            return table;
    return nullptr;
}

} // namespace quotaro
