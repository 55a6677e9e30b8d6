#include "Ausgabe.h"

#include "platform/Datei.h"

#include <cerrno>
#include <iostream>
#include <unistd.h>

namespace quotaro::cli {

std::string Standardausgabe::fehlergrund() const { return Systemfehlergrund(fehlernummer_).toStdString(); }

Standardausgabe::Standardausgabe()
    : vorher_(std::cout.rdbuf(this))
{
    setp(puffer_.data(), puffer_.data() + puffer_.size());
    std::cout.exceptions(std::ios::badbit);
}

// Gives std::cout its buffer back, which must not flush into this one once it
// is gone. Anything left here is dropped: the command ended with an error.
Standardausgabe::~Standardausgabe()
{
    std::cout.exceptions(std::ios::goodbit);
    std::cout.rdbuf(vorher_);
}

Standardausgabe::int_type Standardausgabe::overflow(int_type c)
{
    schreibe();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int Standardausgabe::sync()
{
    schreibe();
    return 0;
}

void Standardausgabe::schreibe()
{
    const char* p = pbase();
    const char* const ende = pptr();
    // Emptied before writing: after a failure nothing is tried twice.
    setp(puffer_.data(), puffer_.data() + puffer_.size());
    while (p < ende) {
        const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(ende - p));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fehlernummer_ = errno;
            throw AusgabeFehler{};
        }
        p += n;
    }
}

} // namespace quotaro::cli
