#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// MD5 (RFC 1321) of the bytes, as 32 lowercase hex digits. Only the result
// text's checksum uses it, which has always been MD5; it proves where a text
// comes from, not that nobody could forge it.
std::string Md5Hex(std::string_view Bytes);

} // namespace quotaro
