#include "Seed.h"
#include "exercises/Fehlerdiagnose.h"
#include "support/Zahltext.h"
#include "tests/common/FensterFixture.h"

#include "darstellung/Farben.h"
#include "tex/parser/TexParser.h"
#include "widgets/Countdown.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <cmath>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// A real typeset view that also records what it is told. A formula that does
// not parse or does not fit the view is recorded as broken and not handed on.
class TEchteAufzeichnendeAnsicht : public TFormelAnsicht {
public:
    TEchteAufzeichnendeAnsicht(TAufzeichnung& a, std::vector<std::string>& kaputt, std::unique_ptr<TFormelAnsicht> echt)
        : FA(a),
          FKaputt(kaputt),
          FEcht(std::move(echt))
    {
    }
    void SetAlignment(TFormelAusrichtung a) override
    {
        FA.Ausrichtung = a;
        FEcht->SetAlignment(a);
    }
    void show(std::string_view s) override
    {
        FA.Gezeigt.assign(1, std::string(s));
        try {
            TTexParser().parse(s);
        } catch (const EParseTexString& e) {
            FKaputt.push_back(std::string(s) + ": " + e.what());
            return;
        }
        // The real view would leave itself empty rather than fail.
        if (!FEcht->canShow(s)) {
            FKaputt.push_back(std::string(s) + ": does not fit");
            return;
        }
        FEcht->show(s);
    }
    void resetAndShow() override
    {
        FA.Gezeigt.assign(1, std::string());
        FEcht->resetAndShow();
    }
    bool canShow(std::string_view s) override { return FEcht->canShow(s); }

private:
    TAufzeichnung& FA;
    std::vector<std::string>& FKaputt;
    std::unique_ptr<TFormelAnsicht> FEcht;
};

// What the session played, counted independently of the window.
struct TGespielt {
    // At all times serie <= beste <= richtig <= gesamt. A new run starts again from zeros.
    int gesamt = 0, richtig = 0, tipps = 0, serie = 0, beste = 0;

    // The streak is raised before it is compared with the best. Right, right, wrong, right gives
    // gesamt 4, richtig 3, serie 1 and beste 2.
    void urteil(bool r)
    {
        ++gesamt;
        if (r) {
            ++richtig;
            beste = std::max(beste, ++serie);
        } else {
            serie = 0;
        }
    }
};

// The whole-number percentage with halves rounded up, in exact integers.
int Quote(int richtig, int gesamt) { return (200 * richtig + gesamt) / (2 * gesamt); }

class SitzungTest : public FensterFixture {
protected:
    std::vector<std::string> kaputt;
    // The pupil's moves; the test seeds them and the window's run alike.
    TZufall zufall{0};

    void SetUp() override
    {
        TClock::install(&uhr);
        TMessageBox::install(&box);
        TClipboard::install(&ablage);
        const TFormelAnsichtFabrik echt = TexFormelAnsichten();
        f = std::make_unique<TTrainerfenster>(
            [this, echt](TTexScrollBox* sb, TFormelRolle r) -> std::unique_ptr<TFormelAnsicht> {
                return std::make_unique<TEchteAufzeichnendeAnsicht>(ansichten[r], kaputt, echt(sb, r));
            },
            Fensterzufall());
        f->show();
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }

    // The counters, the statistics line and the frame agree with what was played.
    void pruefeAnzeige(const TGespielt& g, const std::string& wo)
    {
        ASSERT_EQ(f->Lauf().AufgabenGesamt(), g.gesamt) << wo;
        ASSERT_EQ(f->Lauf().AufgabenRichtig(), g.richtig) << wo;
        ASSERT_EQ(f->Lauf().AnzahlTippsBenutzt(), g.tipps) << wo;
        ASSERT_EQ(f->Lauf().AktuelleSerie(), g.serie) << wo;
        ASSERT_EQ(f->Lauf().BesteSerie(), g.beste) << wo;
        const std::string s = statistik().Letztes();
        const std::string grau = "{\\color[RGB]{195,195,195}";
        const auto teil = [&](const std::string& label, int wert) {
            return grau + "\\text{" + label + "}}\\quad" + GanzzahlText(wert);
        };
        ASSERT_EQ(s.rfind(grau + "\\text{Punkte:}}\\quad" + GanzzahlText(g.richtig) + grau + "\\;\\text{von}\\;}"
                              + GanzzahlText(g.gesamt) + "\\qquad",
                          0),
                  0u)
            << wo << s;
        ASSERT_NE(s.find(teil("Quote:", Quote(g.richtig, g.gesamt)) + "\\;%"), std::string::npos) << wo << s;
        ASSERT_EQ(s.find(teil("Tipps:", g.tipps)) != std::string::npos, g.tipps > 0) << wo << s;
        ASSERT_EQ(s.find("Tipps:") != std::string::npos, g.tipps > 0) << wo << s;
        ASSERT_EQ(s.find(teil("Aktuelle Serie:", g.serie)) != std::string::npos, g.serie > 0) << wo << s;
        ASSERT_EQ(s.find("Aktuelle Serie:") != std::string::npos, g.serie > 0) << wo << s;
        ASSERT_EQ(s.find(teil("Längste Serie:", g.beste)) != std::string::npos, g.beste > g.serie) << wo << s;
        ASSERT_EQ(s.find("Längste Serie:") != std::string::npos, g.beste > g.serie) << wo << s;
        // A quota's colour is never the window's grey: the frame shows.
        const TRGB rahmen = rahmenfarbe();
        ASSERT_EQ(rahmen, QuotenFarbe(static_cast<double>(g.richtig) / g.gesamt)) << wo;
        if (g.richtig == g.gesamt) {
            ASSERT_EQ(rahmen, (TRGB{0, 255, 0})) << wo;
        }
        if (4 * g.richtig <= g.gesamt) {
            ASSERT_EQ(rahmen, (TRGB{255, 0, 0})) << wo;
        }
    }

    // Some answer that no exercise accepts.
    std::string falsch(int wahl)
    {
        const TAufgabeProzent& a = *f->Lauf().AktuelleAufgabe();
        const std::string einheit = a.LoesungEinheit().empty() ? "" : " " + a.LoesungEinheit();
        switch (wahl) {
        case 0:
            return Allgemein(a.LoesungZahl() + 1) + einheit;
        case 1:
            return "3/0";
        case 2:
            return "zwölf";
        case 3:
            return Allgemein(a.LoesungZahl() * 10) + einheit;
        default:
            return "0,0001";
        }
    }

    // Back to the options page; sometimes another choice of kinds; a new run.
    void neuerLauf(TGespielt& g)
    {
        klick(knopf(QStringLiteral("Einstellungen")));
        ASSERT_EQ(f->Lauf().Zustand(), Optionenzustand);
        ASSERT_EQ(rahmenfarbe(), Hintergrundfarbe);
        ASSERT_EQ(f->Lauf().AufgabenGesamt(), g.gesamt);
        // Choosing takes the pupil a few seconds; the lock after a wrong answer runs out meanwhile.
        uhr.advance(3000);
        if (f->Sperre().IsRunning())
            f->Sperre().tick();
        if (zufall.Unter(2) == 0) {
            const int m = 1 + zufall.Unter(7);
            waehle(m & 1, m & 2, m & 4, zufall.Unter(2), zufall.Unter(2), zufall.Unter(2));
        }
        strgEnter();
        ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
        ASSERT_EQ(f->Lauf().AufgabenGesamt(), 0);
        ASSERT_EQ(statistik().Letztes(), "");
        g = TGespielt();
    }
};

// The values index the array zuege, so another move needs a larger array. Leer means a blank entry
// first and a real answer after it.
enum TZug { Richtig, Falsch, Leer, ZeitAus, ZeitAusMitAntwort };

// A long session in the real window: right, wrong, empty and timed-out answers
// in a seeded mix, with tips and returns to the options page.
TEST_F(SitzungTest, LongSessionKeepsCountersStatisticsAndFrameConsistent)
{
    const std::uint64_t seed = LaufSeed(4242);
    const int aufgaben = Anzahl("QUOTARO_E2E_SITZUNG", QUOTARO_E2E_SITZUNG);
    zufall = TZufall(seed);
    SaeeLauf(*f, seed);
    waehle(true, true, true, true, true, true);
    klick(knopf(QStringLiteral("Zeitlimit")));
    ASSERT_TRUE(f->Lauf().ZeitlimitAktiv());
    strgEnter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);

    TGespielt g;
    int zuege[5] = {};
    int laeufe = 1;
    int diagnosen = 0;
    for (int n = 0; n < aufgaben; ++n) {
        const std::string wo = "seed " + GanzzahlText(seed) + ", exercise " + GanzzahlText(n) + " ("
                               + std::string(AufgabenartName(f->Lauf().AktuelleAufgabe()->Aufgabenart())) + "): ";
        ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand) << wo;
        if (!f->Lauf().AktuelleAufgabe()->Tipp().empty() && zufall.Unter(5) == 0) {
            ASSERT_TRUE(knopf(QStringLiteral("Tipp"))->isVisible()) << wo;
            klick(knopf(QStringLiteral("Tipp")));
            ++g.tipps;
            ASSERT_EQ(loesungsweg().Letztes(), f->Lauf().AktuelleAufgabe()->Tipp()) << wo;
        }
        int w = zufall.Unter(20);
        const TZug zug = w < 9 ? Richtig : w < 14 ? Falsch : w < 16 ? Leer : w < 19 ? ZeitAus : ZeitAusMitAntwort;
        ++zuege[zug];
        if (zug == Leer) {
            // A blank line is not judged; the exercise waits for a real answer.
            antworte(std::string(zufall.Unter(3), ' '));
            ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand) << wo;
            ASSERT_EQ(f->Lauf().AufgabenGesamt(), g.gesamt) << wo;
            w = zufall.Unter(2);
        }
        const bool recht = zug == Richtig || zug == ZeitAusMitAntwort || (zug == Leer && w == 0);
        std::string antwort;
        if (zug == ZeitAus || zug == ZeitAusMitAntwort) {
            if (zug == ZeitAusMitAntwort) {
                antwort = richtig();
                tippe(QString::fromStdString(antwort));
            }
            uhr.advance(30000);
            f->Zeitlimit().tick();
        } else {
            antwort = recht ? richtig() : falsch(zufall.Unter(5));
            antworte(antwort);
        }
        ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand) << wo;
        const TLoesungsbewertung urteil = f->Lauf().Gestellt()->Bewertung;
        ASSERT_EQ(urteil == LsgRichtig, recht) << wo << LoesungsbewertungName(urteil);
        if (zug == ZeitAus) {
            ASSERT_EQ(urteil, LsgZeitAbgelaufen) << wo;
            ASSERT_TRUE(bild(QStringLiteral("Zeit abgelaufen"))->isVisible()) << wo;
        }
        ASSERT_EQ(bild(QStringLiteral("Richtig"))->isVisible(), recht) << wo;
        if (!recht) {
            // Ten times the right number is the right number in a unit ten
            // times smaller, where there is one: its sentence comes first.
            const TAufgabeProzent& a = *f->Lauf().AktuelleAufgabe();
            std::string erklaerung = a.Bewerte(EingabeOhneRand(antwort)).Erklaerung;
            // A time-out says so, in words, before the way to the solution.
            if (zug == ZeitAus)
                erklaerung = "\\text{Die Zeit ist abgelaufen: Für diese Aufgabe hattest du "
                             + GanzzahlText(f->Lauf().SekundenProAufgabe())
                             + " Sekunden. So wird sie gelöst:}\\\\[2.1em]" + a.Loesungsweg();
            else if (const std::optional<TDiagnose> d = Diagnostiziere(a, antwort)) {
                erklaerung = d->Satz + "\\\\[2.1em]" + erklaerung;
                ++diagnosen;
            }
            ASSERT_EQ(loesungsweg().Letztes(), erklaerung) << wo;
        }
        g.urteil(recht);
        pruefeAnzeige(g, wo);
        ASSERT_TRUE(kaputt.empty()) << wo << kaputt.front();

        if (zufall.Unter(100) == 0) {
            neuerLauf(g);
            ++laeufe;
            continue;
        }
        if (!recht)
            sperreAbwarten();
        enter();
    }
    std::cout << "Played " << aufgaben << " exercises in " << laeufe << " runs: " << zuege[Richtig] << " right, "
              << zuege[Falsch] << " wrong, " << zuege[Leer] << " empty first, " << zuege[ZeitAus] << " timed out, "
              << zuege[ZeitAusMitAntwort] << " timed out with an answer typed, " << diagnosen << " mistakes named"
              << std::endl;
    EXPECT_TRUE(box.Boxen.empty());
}

} // namespace
