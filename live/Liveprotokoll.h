#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quotaro {

// The live collection's messages: one JSON object a line, over TLS. The
// trainer sends start, one antwort per answer as it is given and ende, each
// with the session's next number (start 1, answer k k + 1, ende after the
// last answer); the desk acknowledges each by its number (quittung) or
// refuses the session (abgelehnt) and closes.

// The port the desk listens on for the trainers' search (UDP).
inline constexpr quint16 PultsuchePort = 47321;
// The longest line either side takes, the newline excluded; a longer one
// ends the connection.
inline constexpr qsizetype LiveZeileMax = 4096;
// The longest answer text, in UTF-16 units; the answer line takes far less.
inline constexpr int LiveAntwortMax = 200;
// A session's id: 32 hexadecimal digits, drawn by the trainer.
inline constexpr int LiveSitzungLaenge = 32;

struct TLiveNachricht {
    enum class TArt { Start, Antwort, Ende, Quittung, Abgelehnt };
    TArt Art = TArt::Start;
    qint64 Folge = 0; // the session's number of the message, from 1
    QString Sitzung;  // the trainer's messages
    // start
    QString Code, Name, Login, Version;
    // antwort
    int Nummer = 0; // the problem, from 1
    QString Text;   // as the pupil typed it
    // abgelehnt: why, in German for the pupil
    QString Grund;
};

// The message as one line, its newline included.
QByteArray AlsZeile(const TLiveNachricht& Nachricht);

// A line read (without its newline), or why it is no message of this
// protocol (for the log).
struct TLiveLesung {
    std::optional<TLiveNachricht> Nachricht;
    QString Fehler;
};
TLiveLesung LiesZeile(QByteArrayView Zeile);

// The search: a trainer asks who has an exam code open, the desk that has
// it answers with the port of its TLS server. Both are short datagrams.
QByteArray Suchanfrage(const QString& Code);
std::optional<QString> LiesSuchanfrage(QByteArrayView Datagramm);
QByteArray Suchantwort(const QString& Code, quint16 Port);
struct TSuchantwort {
    QString Code;
    quint16 Port = 0;
};
std::optional<TSuchantwort> LiesSuchantwort(QByteArrayView Datagramm);

} // namespace quotaro
