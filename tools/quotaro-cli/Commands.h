#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro::cli {

using Args = std::vector<std::string>;

// A subcommand: its name, its one-line usage, a German sentence on what it
// does and the German lines of its --help about arguments and options, and
// what it runs. Bad arguments print the usage on stderr and exit with 2.
struct Command {
    const char* name;
    const char* usage;
    const char* beschreibung;
    const char* optionen;
    int (*run)(const Args& args);
};

std::vector<Command>& commands();

struct RegisterCommand {
    explicit RegisterCommand(Command c) { commands().push_back(c); }
};

// The arguments without the first "--", which only ends the options, for a
// command that takes no options: "format -- -1" is the number -1.
Args ohneOptionsende(const Args& args);

// Prints "usage: quotaro-cli <usage>" on stderr and returns 2.
int usageError(const Command& c);

// A decimal number with a point ("2.5", "-7.25") or a fraction a/b ("100/3");
// nothing for a value beyond double, as a huge number over a tiny one gives.
std::optional<double> parseNumber(std::string_view s);

} // namespace quotaro::cli
