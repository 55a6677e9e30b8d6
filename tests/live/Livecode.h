/*
 * Builds the exam code, the answers and the protocol messages that the live tests share. All of it
 * is fixed or computed from the arguments, so a run can be repeated exactly. The messages are
 * numbered as a trainer would number them, and a test that needs a wrong number changes the field
 * afterwards.
 */
#pragma once

#include "exercises/AufgabeProzent.h"
#include "live/Liveprotokoll.h"
#include "pruefung/Pruefungsaufgaben.h"

#include <QString>

#include <string>
#include <vector>

// An exam for the live tests and the answers a pupil gives to it.
namespace livecode {

using namespace quotaro;

// The tests rely on these values: four problems, 30 seconds each, and the day to which the
// fixtures set their clocks.
inline TPruefungscode Code()
{
    TPruefungscode c;
    c.Optionen = {true, true, true, false, false, false};
    c.Anzahl = 4;
    c.Sekunden = 30;
    c.Varianten = true;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 987654321;
    return c;
}

inline QString Text(const TPruefungscode& c) { return QString::fromStdString(PruefungscodeText(c)); }

// The key's answers, but a wrong one for each problem (from 1) in Falsch.
inline std::vector<std::string> Antworten(const TPruefungscode& c, const std::string& Name,
                                          const std::vector<int>& Falsch = {})
{
    // The problems depend on code and name together, so Name must be the one the pupil starts
    // with.
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, Name);
    std::vector<std::string> a;
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const bool falsch = std::find(Falsch.begin(), Falsch.end(), static_cast<int>(i) + 1) != Falsch.end();
        // The wrong answer is a readable number, so it is judged wrong and not rejected as
        // unreadable.
        a.push_back(falsch ? "0,0001" : GetippteLoesung(aufgaben[i]));
    }
    return a;
}

inline QString Sitzung(char Ziffer) { return QString(LiveSitzungLaenge, QLatin1Char(Ziffer)); }

inline TLiveNachricht Start(const QString& Sitzung, const QString& Code, const QString& Name)
{
    TLiveNachricht n;
    n.Art = TLiveNachricht::TArt::Start;
    n.Folge = 1;
    n.Sitzung = Sitzung;
    n.Code = Code;
    n.Name = Name;
    n.Login = QStringLiteral("schueler");
    n.Version = QStringLiteral("2.1");
    return n;
}

inline TLiveNachricht Antwort(const QString& Sitzung, int Nummer, const std::string& Text)
{
    TLiveNachricht n;
    n.Art = TLiveNachricht::TArt::Antwort;
    // The start has number 1, so the answer to problem 1 has 2.
    n.Folge = Nummer + 1;
    n.Sitzung = Sitzung;
    n.Nummer = Nummer;
    n.Text = QString::fromStdString(Text);
    return n;
}

// The caller works out Folge: with n answers sent it is n + 2.
inline TLiveNachricht Ende(const QString& Sitzung, qint64 Folge)
{
    TLiveNachricht n;
    n.Art = TLiveNachricht::TArt::Ende;
    n.Folge = Folge;
    n.Sitzung = Sitzung;
    return n;
}

} // namespace livecode
