#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro::cli {

using Args = std::vector<std::string>;

// A subcommand: its name, its one-line usage and what it runs. Bad arguments
// print the usage on stderr and exit with 2.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Args& args);
};

std::vector<Command>& commands();

struct RegisterCommand {
    explicit RegisterCommand(Command c) { commands().push_back(c); }
};

// Prints "usage: quotaro-cli <usage>" on stderr and returns 2.
int usageError(const Command& c);

// A decimal number with a point ("2.5", "-7.25") or a fraction a/b ("100/3").
std::optional<double> parseNumber(std::string_view s);

} // namespace quotaro::cli
