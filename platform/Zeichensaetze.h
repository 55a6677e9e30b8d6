#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quotaro {

// Bytes in a charset the system's converters know by that name (ICU's,
// through Qt): the text in UTF-8 with U+FFFD where the bytes were no text in
// it, and whether that happened; none for a name they do not know.
std::optional<std::pair<std::string, bool>> LiesZeichensatzDesSystems(std::string_view Bytes, std::string_view Name);

} // namespace quotaro
