#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// Base64 (RFC 4648) as a mail's body carries it, read leniently: signs of
// the alphabet count, anything else (line ends, blanks, "=") is passed over,
// and bits that make no whole byte at the end are dropped.
std::string LiesBase64(std::string_view Text);

} // namespace quotaro
