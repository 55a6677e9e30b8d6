#include "platform/Standardausgabe.h"

#include "platform/Datei.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

namespace quotaro {

// Through stdio, not the C++ streams: their set-up at start-up would touch
// half a megabyte of the C++ library for the few texts of the command line.
namespace {
// Why a write of Ausgeben failed, for the message at the end.
int Schreibfehler = 0;
} // namespace

void Ausgeben(std::string_view Text)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (std::fwrite(Text.data(), 1, Text.size(), stdout) != Text.size() && Schreibfehler == 0)
        Schreibfehler = errno;
}

int Endstatus(std::string_view Programm, int Status)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return Status;
    const int fehlernummer = Schreibfehler != 0 ? Schreibfehler : errno;
    std::string meldung = std::string(Programm) + ": Die Ausgabe kann nicht geschrieben werden.";
    if (fehlernummer != 0)
        meldung += ' ' + Systemfehlergrund(fehlernummer).toStdString();
    meldung += '\n';
    std::fwrite(meldung.data(), 1, meldung.size(), stderr);
    return AusgabeFehlerStatus;
}

} // namespace quotaro
