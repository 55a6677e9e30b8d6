#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace quotaro::cli {

// A failed write on standard output. Deliberately no std::exception, so that
// a command's own catch of those does not swallow it.
struct AusgabeFehler {};

// Standard output that throws AusgabeFehler at the first failed write: a full
// disk or a reader that has gone ends the command at once instead of after
// computing everything, and never unnoticed. While it lives, std::cout writes
// through it and throws on failure.
class Standardausgabe final : public std::streambuf {
public:
    Standardausgabe();
    ~Standardausgabe() override;
    Standardausgabe(const Standardausgabe&) = delete;
    Standardausgabe& operator=(const Standardausgabe&) = delete;

    // Why the first failed write failed, in German for the message on stderr.
    std::string fehlergrund() const;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void schreibe();

    std::array<char, 1 << 16> puffer_;
    int fehlernummer_ = 0;
    std::streambuf* vorher_;
};

} // namespace quotaro::cli
