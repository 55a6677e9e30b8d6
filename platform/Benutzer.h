#pragma once

#include <QString>

#include <optional>

namespace quotaro {

// The login name of the account that runs the program; nullopt when the
// system cannot tell it.
std::optional<QString> LoginName();

} // namespace quotaro
