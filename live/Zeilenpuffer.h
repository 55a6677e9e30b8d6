#pragma once

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace quotaro {

// The lines a peer sends, cut at their newlines, with a bound on a line's
// length, so that a peer that never sends a newline cannot fill the memory.
class TZeilenpuffer {
public:
    explicit TZeilenpuffer(qsizetype Max)
        : FMax(Max)
    {
    }

    // Takes what the device has; false once a line (the part without a
    // newline, too) is longer than the bound, and then stays false.
    bool Lies(QIODevice& Geraet);
    // The next whole line without its newline (and a CR before it); none
    // when none is whole or it is too long (Uebergross tells which).
    std::optional<QByteArray> NaechsteZeile();
    bool Uebergross() const { return FUebergross; }

private:
    qsizetype FMax;
    QByteArray FDaten;
    bool FUebergross = false;
};

} // namespace quotaro
