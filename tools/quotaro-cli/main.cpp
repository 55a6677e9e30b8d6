#include "Ausgabe.h"
#include "Commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <iostream>

#ifndef QUOTARO_VERSION
#error "QUOTARO_VERSION is set by the build (the CMake project version)"
#endif

namespace quotaro::cli {

std::vector<Command>& commands()
{
    static std::vector<Command> table;
    return table;
}

Args ohneOptionsende(const Args& args)
{
    Args rest = args;
    const auto ende = std::find(rest.begin(), rest.end(), "--");
    if (ende != rest.end())
        rest.erase(ende);
    return rest;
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

// The commands by name: the table's order depends on the link order.
std::vector<Command> sortiert()
{
    std::vector<Command> c = commands();
    std::sort(c.begin(), c.end(), [](const Command& a, const Command& b) { return std::string_view(a.name) < b.name; });
    return c;
}

int allgemeinerUsageFehler()
{
    std::cerr << "usage: quotaro-cli COMMAND [ARGS] | --help | --version; commands:";
    for (const auto& c : sortiert())
        std::cerr << " " << c.name;
    std::cerr << "\n";
    return 2;
}

void zeigeHilfe()
{
    std::cout << "usage: quotaro-cli COMMAND [ARGS]\n"
                 "Werkzeug für Lehrkräfte und Autoren zum Prozenttrainer Quotaro.\n"
                 "\n"
                 "Befehle:\n";
    // Names and descriptions in two columns, as wide as the longest name needs.
    std::size_t breite = 0;
    for (const auto& c : sortiert())
        breite = std::max(breite, std::string_view(c.name).size());
    for (const auto& c : sortiert())
        std::cout << "  " << c.name << std::string(breite + 2 - std::string_view(c.name).size(), ' ') << c.beschreibung
                  << "\n";
    std::cout << "\n"
                 "  --help     zeigt diese Hilfe\n"
                 "  --version  zeigt die Version\n"
                 "Hilfe zu einem Befehl: quotaro-cli COMMAND --help\n"
                 "Falsche Argumente: eine Zeile \"usage: ...\" auf stderr, Exit-Status 2. Lässt sich die\n"
                 "Ausgabe nicht schreiben (Datenträger voll, Empfänger geschlossen): Meldung auf\n"
                 "stderr, Exit-Status 3.\n";
}

void zeigeHilfe(const Command& c)
{
    std::cout << "usage: quotaro-cli " << c.usage << "\n" << c.beschreibung << "\n\n" << c.optionen;
}

// "--help" among a command's options, that is before a "--".
bool willHilfe(const Args& args)
{
    const auto ende = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), ende, "--help") != ende;
}

// How many arguments the command's name takes up, word by word; 0 when the
// arguments do not begin with it.
std::size_t Woerter(const Command& c, const Args& args)
{
    std::string_view name = c.name;
    std::size_t n = 0;
    while (!name.empty()) {
        const std::size_t leer = std::min(name.find(' '), name.size());
        if (n >= args.size() || args[n] != name.substr(0, leer))
            return 0;
        ++n;
        name.remove_prefix(std::min(leer + 1, name.size()));
    }
    return n;
}

int fuehreAus(const Args& args, const Command*& befehl)
{
    if (args.size() == 1 && args[0] == "--help") {
        zeigeHilfe();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "quotaro-cli " << QUOTARO_VERSION << "\n";
        return 0;
    }
    // A name of two words ("exam moodle") wins over its first word alone.
    std::size_t woerter = 0;
    for (const auto& c : commands()) {
        const std::size_t n = Woerter(c, args);
        if (n > woerter) {
            woerter = n;
            befehl = &c;
        }
    }
    if (!befehl)
        return allgemeinerUsageFehler();
    const Args rest(args.begin() + static_cast<std::ptrdiff_t>(woerter), args.end());
    if (willHilfe(rest)) {
        zeigeHilfe(*befehl);
        return 0;
    }
    return befehl->run(rest);
}

} // namespace

std::optional<double> parseNumber(std::string_view s)
{
    const auto slash = s.find('/');
    if (slash == std::string_view::npos)
        return parseDecimal(s);
    const auto a = parseDecimal(s.substr(0, slash));
    const auto b = parseDecimal(s.substr(slash + 1));
    if (!a || !b || *b == 0 || !std::isfinite(*a / *b))
        return std::nullopt;
    return *a / *b;
}

} // namespace quotaro::cli

int main(int argc, char* argv[])
{
    using namespace quotaro::cli;
    // A reader that has gone shows as EPIPE on the next write, which ends the
    // command with a message instead of a silent death by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    const Standardausgabe ausgabe;
    const Command* befehl = nullptr;
    try {
        const int status = fuehreAus(Args(argv + 1, argv + argc), befehl);
        std::cout.flush();
        return status;
    } catch (const AusgabeFehler&) {
    } catch (const std::ios_base::failure&) {
        // Reading std::cin flushes std::cout first and swallows a failure
        // there; std::cout then stays bad and throws at its next use.
    }
    // stderr flushes stdout first; that would only fail again.
    std::cerr.tie(nullptr);
    std::cerr << "quotaro-cli" << (befehl ? std::string(" ") + befehl->name : std::string())
              << ": Die Ausgabe kann nicht geschrieben werden. " << ausgabe.fehlergrund() << "\n";
    return 3;
}
