#include "Standardausgabe.h"

#include <csignal>
#include <cstdio>
#include <string>

namespace quotaro {

// Through stdio, not the C++ streams: their set-up at start-up would touch
// half a megabyte of the C++ library for the few texts of the command line.
void Ausgeben(std::string_view Text)
{
    std::signal(SIGPIPE, SIG_IGN);
    std::fwrite(Text.data(), 1, Text.size(), stdout);
}

int Endstatus(std::string_view Programm, int Status)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return Status;
    const std::string meldung = std::string(Programm) + ": Die Ausgabe kann nicht geschrieben werden.\n";
    std::fwrite(meldung.data(), 1, meldung.size(), stderr);
    return AusgabeFehlerStatus;
}

} // namespace quotaro
