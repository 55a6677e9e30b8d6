#include "Commands.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace quotaro::cli {

std::vector<Command>& commands()
{
    static std::vector<Command> table;
    return table;
}

int usageError(const Command& c)
{
    std::cerr << "usage: quotaro-cli " << c.usage << "\n";
    return 2;
}

namespace {

std::optional<double> parseDecimal(std::string_view s)
{
    if (s.empty() || s.front() == '+')
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> parseNumber(std::string_view s)
{
    const auto slash = s.find('/');
    if (slash == std::string_view::npos)
        return parseDecimal(s);
    const auto a = parseDecimal(s.substr(0, slash));
    const auto b = parseDecimal(s.substr(slash + 1));
    if (!a || !b || *b == 0)
        return std::nullopt;
    return *a / *b;
}

} // namespace quotaro::cli

int main(int argc, char* argv[])
{
    using namespace quotaro::cli;
    if (argc >= 2) {
        const std::string_view name = argv[1];
        for (const auto& c : commands())
            if (name == c.name)
                return c.run(Args(argv + 2, argv + argc));
    }
    std::cerr << "usage: quotaro-cli COMMAND [ARGS]; commands:";
    for (const auto& c : commands())
        std::cerr << " " << c.name;
    std::cerr << "\n";
    return 2;
}
