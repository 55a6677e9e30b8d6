/*
 * Turns messages into single lines of compact JSON and back, and does the same for the two search
 * datagrams. Reading checks the type and bounds of every field it uses and stops at the first
 * failure, with a reason for the log; fields it does not know are ignored. The functions keep no
 * state: whether a message fits its session or sequence is for the collection to decide.
 */
#include "live/Liveprotokoll.h"

#include "pruefung/Pruefungsaufgaben.h"
#include "pruefung/Pruefungscode.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <utility>

namespace quotaro {

namespace {

using TArt = TLiveNachricht::TArt;

// Serves both directions, Name for writing and Art for reading. A kind lacking here would be
// written with an empty name and refused when read.
constexpr std::array<std::pair<TArt, const char*>, 5> Arten = {{
    {TArt::Start, "start"},
    {TArt::Antwort, "antwort"},
    {TArt::Ende, "ende"},
    {TArt::Quittung, "quittung"},
    {TArt::Abgelehnt, "abgelehnt"},
}};
// More than any exam has messages; a number beyond is no session's.
constexpr qint64 FolgeMax = 1000;
// The text limits count UTF-16 units as QString does; DatagrammMax counts bytes.
constexpr int CodeMax = 40;
constexpr int LoginMax = 64;
constexpr int VersionMax = 32;
constexpr int GrundMax = 500;
constexpr qsizetype DatagrammMax = 512;
constexpr char SucheArt[] = "suche";
constexpr char PultArt[] = "pult";

QString Name(TArt Art)
{
    for (const auto& [a, n] : Arten)
        if (a == Art)
            return QString::fromLatin1(n);
    return {};
}

// Compared exactly, case included. A missing field arrives as an empty string and matches no
// entry.
std::optional<TArt> Art(const QString& Name)
{
    for (const auto& [a, n] : Arten)
        if (Name == QLatin1String(n))
            return a;
    return std::nullopt;
}

// A whole number within [Min, Max], as JSON writes it.
std::optional<qint64> Ganzzahl(const QJsonValue& Wert, qint64 Min, qint64 Max)
{
    if (!Wert.isDouble())
        return std::nullopt;
    const double d = Wert.toDouble();
    // Checked before the cast, since converting a double outside the range of qint64 is undefined.
    if (d < static_cast<double>(Min) || d > static_cast<double>(Max))
        return std::nullopt;
    const auto n = static_cast<qint64>(d);
    // Rejects fractions: 2.5 becomes 2, which differs from 2.5, while 3.0 passes as 3.
    if (static_cast<double>(n) != d)
        return std::nullopt;
    return n;
}

// A text field of at most Max units, or none.
std::optional<QString> Text(const QJsonObject& o, const char* Feld, int Max)
{
    // A missing field is no string and gives none; an empty string is accepted.
    const QJsonValue v = o.value(QLatin1String(Feld));
    if (!v.isString() || v.toString().size() > Max)
        return std::nullopt;
    return v.toString();
}

// Exactly LiveSitzungLaenge characters and lower case only, so a session has one spelling and can
// be compared as plain text.
bool Hexadezimal(const QString& s)
{
    if (s.size() != LiveSitzungLaenge)
        return false;
    for (const QChar z : s)
        if (!((z >= QLatin1Char('0') && z <= QLatin1Char('9')) || (z >= QLatin1Char('a') && z <= QLatin1Char('f'))))
            return false;
    return true;
}

// An array at the top level is refused, though it is valid JSON.
std::optional<QJsonObject> Objekt(QByteArrayView Daten)
{
    QJsonParseError fehler{};
    const QJsonDocument d = QJsonDocument::fromJson(Daten.toByteArray(), &fehler);
    if (fehler.error != QJsonParseError::NoError || !d.isObject())
        return std::nullopt;
    return d.object();
}

TLiveLesung Fehler(const QString& Grund) { return {std::nullopt, Grund}; }

} // namespace

QByteArray AlsZeile(const TLiveNachricht& n)
{
    QJsonObject o{{QStringLiteral("art"), Name(n.Art)}, {QStringLiteral("folge"), n.Folge}};
    switch (n.Art) {
    case TArt::Start:
        o.insert(QStringLiteral("code"), n.Code);
        o.insert(QStringLiteral("name"), n.Name);
        o.insert(QStringLiteral("login"), n.Login);
        o.insert(QStringLiteral("version"), n.Version);
        break;
    case TArt::Antwort:
        o.insert(QStringLiteral("nummer"), n.Nummer);
        o.insert(QStringLiteral("text"), n.Text);
        break;
    case TArt::Ende:
    case TArt::Quittung:
        break;
    case TArt::Abgelehnt:
        o.insert(QStringLiteral("grund"), n.Grund);
        break;
    }
    // Only the trainer's messages name their session; the desk's replies belong to the connection
    // they come on.
    if (n.Art == TArt::Start || n.Art == TArt::Antwort || n.Art == TArt::Ende)
        o.insert(QStringLiteral("sitzung"), n.Sitzung);
    // JSON escapes line breaks inside strings and the compact form adds none, so the final one is
    // the only one and marks the end of the message.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

TLiveLesung LiesZeile(QByteArrayView Zeile)
{
    // Tested before parsing, so an overlong line costs no JSON work.
    if (Zeile.size() > LiveZeileMax)
        return Fehler(QStringLiteral("Zeile zu lang"));
    const std::optional<QJsonObject> o = Objekt(Zeile);
    if (!o)
        return Fehler(QStringLiteral("kein JSON-Objekt"));
    const std::optional<TArt> art = Art(o->value(QStringLiteral("art")).toString());
    if (!art)
        return Fehler(QStringLiteral("unbekannte Art"));
    // Numbers 1 to 1000 pass; 0, 1001 and 1.5 are refused.
    const std::optional<qint64> folge = Ganzzahl(o->value(QStringLiteral("folge")), 1, FolgeMax);
    if (!folge)
        return Fehler(QStringLiteral("Folgenummer fehlt oder ist ungültig"));
    TLiveNachricht n;
    n.Art = *art;
    n.Folge = *folge;
    // The same three kinds for which AlsZeile writes the session.
    if (n.Art == TArt::Start || n.Art == TArt::Antwort || n.Art == TArt::Ende) {
        const std::optional<QString> sitzung = Text(*o, "sitzung", LiveSitzungLaenge);
        if (!sitzung || !Hexadezimal(*sitzung))
            return Fehler(QStringLiteral("Sitzung fehlt oder ist ungültig"));
        n.Sitzung = *sitzung;
    }
    switch (n.Art) {
    case TArt::Start: {
        const auto code = Text(*o, "code", CodeMax);
        // Four times the name limit still passes here, so the collection's name check can answer
        // with a refusal the pupil can read instead of a bare disconnect.
        const auto name = Text(*o, "name", PruefungMaxNamenslaenge * 4);
        const auto login = Text(*o, "login", LoginMax);
        const auto version = Text(*o, "version", VersionMax);
        if (!code || !name || !login || !version)
            return Fehler(QStringLiteral("Angaben des Starts fehlen oder sind zu lang"));
        n.Code = *code;
        n.Name = *name;
        n.Login = *login;
        n.Version = *version;
        break;
    }
    case TArt::Antwort: {
        const std::optional<qint64> nummer = Ganzzahl(o->value(QStringLiteral("nummer")), 1, PruefungMaxAufgaben);
        // An empty answer is valid; only a missing or overlong text is not.
        const auto text = Text(*o, "text", LiveAntwortMax);
        if (!nummer || !text)
            return Fehler(QStringLiteral("Nummer oder Text der Antwort fehlt oder ist ungültig"));
        // Fits an int, because the range check above has bounded it.
        n.Nummer = static_cast<int>(*nummer);
        n.Text = *text;
        break;
    }
    case TArt::Ende:
    case TArt::Quittung:
        break;
    // Read on the trainer's side; Nimm at the desk rejects this kind.
    case TArt::Abgelehnt: {
        const auto grund = Text(*o, "grund", GrundMax);
        if (!grund)
            return Fehler(QStringLiteral("Grund der Ablehnung fehlt"));
        n.Grund = *grund;
        break;
    }
    }
    return {n, {}};
}

QByteArray Suchanfrage(const QString& Code)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("art"), QLatin1String(SucheArt)}, {QStringLiteral("code"), Code}})
        .toJson(QJsonDocument::Compact);
}

std::optional<QString> LiesSuchanfrage(QByteArrayView Datagramm)
{
    if (Datagramm.size() > DatagrammMax)
        return std::nullopt;
    const std::optional<QJsonObject> o = Objekt(Datagramm);
    // The kind separates requests from answers, so a desk's answer reaching this port is not taken
    // for a search.
    if (!o || o->value(QStringLiteral("art")).toString() != QLatin1String(SucheArt))
        return std::nullopt;
    return Text(*o, "code", CodeMax);
}

// Repeats the code asked for, so the trainer can match the answer to its search.
QByteArray Suchantwort(const QString& Code, quint16 Port)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("art"), QLatin1String(PultArt)},
                                     {QStringLiteral("code"), Code},
                                     {QStringLiteral("port"), Port}})
        .toJson(QJsonDocument::Compact);
}

std::optional<TSuchantwort> LiesSuchantwort(QByteArrayView Datagramm)
{
    if (Datagramm.size() > DatagrammMax)
        return std::nullopt;
    const std::optional<QJsonObject> o = Objekt(Datagramm);
    if (!o || o->value(QStringLiteral("art")).toString() != QLatin1String(PultArt))
        return std::nullopt;
    const std::optional<QString> code = Text(*o, "code", CodeMax);
    // Port 0 cannot be connected to and is refused; the upper bound makes the cast to quint16
    // below lossless.
    const std::optional<qint64> port = Ganzzahl(o->value(QStringLiteral("port")), 1, 65535);
    if (!code || !port)
        return std::nullopt;
    return TSuchantwort{*code, static_cast<quint16>(*port)};
}

} // namespace quotaro
