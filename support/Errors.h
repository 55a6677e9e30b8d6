#pragma once

#include <stdexcept>
#include <string>

namespace quotaro {

// The general exception class: misuse of a ring, a countdown or an atom list.
// Its messages are English and fixed; callers and tests match them exactly.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quotaro
