#pragma once

// What the tests of result texts do to a text, as mail or a forger would.

#include <string>
#include <string_view>
#include <vector>

namespace quotaro::test {

// Every alt replaced by neu.
inline std::string Ersetzt(std::string s, std::string_view alt, std::string_view neu)
{
    for (std::size_t pos = s.find(alt); pos != std::string::npos; pos = s.find(alt, pos + neu.size()))
        s.replace(pos, alt.size(), neu);
    return s;
}

inline std::vector<std::string> Zerlegt(std::string_view s, std::string_view trenner)
{
    std::vector<std::string> teile;
    for (std::size_t pos = 0;;) {
        const std::size_t ende = s.find(trenner, pos);
        teile.emplace_back(s.substr(pos, ende == std::string_view::npos ? std::string_view::npos : ende - pos));
        if (ende == std::string_view::npos)
            return teile;
        pos = ende + trenner.size();
    }
}

inline std::string Klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

inline bool Enthaelt(std::string_view s, std::string_view teil) { return s.find(teil) != std::string_view::npos; }

} // namespace quotaro::test
