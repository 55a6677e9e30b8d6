#include "lehrer/modell/Notenschluessel.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

struct TFall {
    int erreicht, moeglich;
    const char* note;
};

void PruefeNoten(const TNotenschluessel& Schluessel, std::initializer_list<TFall> Faelle)
{
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(f.erreicht).arg(f.moeglich).toStdString());
        EXPECT_EQ(NotenText(Benote(Schluessel, f.erreicht, f.moeglich)), QString::fromUtf8(f.note));
    }
}

QString Stufen(const TNotenschluessel& Schluessel)
{
    QStringList stufen;
    for (const TNote& n : Notenstufen(Schluessel))
        stufen << NotenText(n);
    return stufen.join(u' ');
}

} // namespace

// Every threshold from both sides, on counts that no rounding may move.
TEST(Notenschluessel, TheIhkKeyGradesOnItsThresholdsExactly)
{
    PruefeNoten(IhkSchluessel(), {{100, 100, "1"},
                                  {92, 100, "1"},
                                  {9199, 10000, "2"},
                                  {183, 200, "2"},
                                  {81, 100, "2"},
                                  {809, 1000, "3"},
                                  {67, 100, "3"},
                                  {66, 100, "4"},
                                  {50, 100, "4"},
                                  {49, 100, "5"},
                                  {30, 100, "5"},
                                  {299, 1000, "6"},
                                  {0, 100, "6"},
                                  {23, 25, "1"},
                                  {1149, 1250, "2"}});
    EXPECT_EQ(Stufen(IhkSchluessel()), QStringLiteral("1 2 3 4 5 6"));
    EXPECT_EQ(NotenschluesselText(IhkSchluessel()),
              QStringLiteral("1 ab 92 %, 2 ab 81 %, 3 ab 67 %, 4 ab 50 %, 5 ab 30 %, sonst 6"));
}

// With tendencies each band is split in thirds, the upper one "+": the 1
// from 92 to 100 % at 94 2/3 and 97 1/3 %, the 2 from 81 to 92 % at 84 2/3
// and 88 1/3 %. Out of 300 every third of a percent is a count.
TEST(Notenschluessel, TendenciesSplitEachBandInThirds)
{
    PruefeNoten(IhkSchluessel(true), {{300, 300, "1+"},
                                      {292, 300, "1+"},
                                      {291, 300, "1"},
                                      {284, 300, "1"},
                                      {283, 300, "1-"},
                                      {276, 300, "1-"},
                                      {275, 300, "2+"},
                                      {265, 300, "2+"},
                                      {264, 300, "2"},
                                      {254, 300, "2"},
                                      {253, 300, "2-"},
                                      {243, 300, "2-"},
                                      {242, 300, "3+"},
                                      {229, 300, "3+"},
                                      {228, 300, "3"},
                                      {215, 300, "3"},
                                      {214, 300, "3-"},
                                      {201, 300, "3-"},
                                      {200, 300, "4+"},
                                      {184, 300, "4+"},
                                      {183, 300, "4"},
                                      {167, 300, "4"},
                                      {166, 300, "4-"},
                                      {150, 300, "4-"},
                                      {149, 300, "5+"},
                                      {130, 300, "5+"},
                                      {129, 300, "5"},
                                      {110, 300, "5"},
                                      {109, 300, "5-"},
                                      {90, 300, "5-"},
                                      {89, 300, "6"},
                                      {0, 300, "6"},
                                      // 30 problems in half points: 88 1/3 % is 53 of 60.
                                      {53, 60, "2+"},
                                      {52, 60, "2"}});
    EXPECT_EQ(Stufen(IhkSchluessel(true)), QStringLiteral("1+ 1 1- 2+ 2 2- 3+ 3 3- 4+ 4 4- 5+ 5 5- 6"));
    EXPECT_EQ(NotenschluesselText(IhkSchluessel(true)),
              QStringLiteral("1+ ab 97 1/3 %, 1 ab 94 2/3 %, 1- ab 92 %, 2+ ab 88 1/3 %, 2 ab 84 2/3 %, 2- ab 81 %, "
                             "3+ ab 76 1/3 %, 3 ab 71 2/3 %, 3- ab 67 %, 4+ ab 61 1/3 %, 4 ab 55 2/3 %, 4- ab 50 %, "
                             "5+ ab 43 1/3 %, 5 ab 36 2/3 %, 5- ab 30 %, sonst 6"));
    // The teacher's own thresholds split alike.
    PruefeNoten({{90, 80, 60, 45, 20}, TNotenart::Noten, true}, {{100, 100, "1+"},
                                                                 {97, 100, "1+"},
                                                                 {96, 100, "1"},
                                                                 {94, 100, "1"},
                                                                 {93, 100, "1-"},
                                                                 {90, 100, "1-"},
                                                                 {89, 100, "2+"},
                                                                 {19, 100, "6"}});
}

TEST(Notenschluessel, TheUpperSchoolsPointsGoFrom15To0)
{
    PruefeNoten(Punkteschluessel(), {{100, 100, "15"},
                                     {95, 100, "15"},
                                     {949, 1000, "14"},
                                     {90, 100, "14"},
                                     {85, 100, "13"},
                                     {80, 100, "12"},
                                     {75, 100, "11"},
                                     {70, 100, "10"},
                                     {659, 1000, "9"},
                                     {649, 1000, "8"},
                                     {55, 100, "7"},
                                     {50, 100, "6"},
                                     {49, 100, "5"},
                                     {45, 100, "5"},
                                     {44, 100, "4"},
                                     {40, 100, "4"},
                                     {39, 100, "3"},
                                     {33, 100, "3"},
                                     {32, 100, "2"},
                                     {27, 100, "2"},
                                     {26, 100, "1"},
                                     {20, 100, "1"},
                                     {199, 1000, "0"},
                                     {0, 100, "0"},
                                     // A third, 33 1/3 %, is 3 points; 9 of 27 half points.
                                     {9, 27, "3"}});
    EXPECT_EQ(Stufen(Punkteschluessel()), QStringLiteral("15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0"));
    EXPECT_EQ(NotenschluesselText(Punkteschluessel()),
              QStringLiteral("15 Punkte ab 95 %, 14 ab 90 %, 13 ab 85 %, 12 ab 80 %, 11 ab 75 %, 10 ab 70 %, 9 ab 65 "
                             "%, 8 ab 60 %, 7 ab 55 %, 6 ab 50 %, 5 ab 45 %, 4 ab 40 %, 3 ab 33 %, 2 ab 27 %, 1 ab "
                             "20 %, sonst 0"));
    EXPECT_EQ(Benote(Punkteschluessel(), 3, 0).Wert, 0);
}

TEST(Notenschluessel, EveryScaleRefusesThresholdsThatMakeNoKey)
{
    TNotenschluessel punkte = Punkteschluessel();
    TNotenschluessel punkteSteigend = punkte;
    punkteSteigend.Schwellen[14] = 27;
    TNotenschluessel punkteUeber = punkte;
    punkteUeber.Schwellen[0] = 101;
    TNotenschluessel ihkGeaendert = IhkSchluessel(true);
    ihkGeaendert.Schwellen[4] = 25;
    const struct {
        TNotenschluessel Schluessel;
        const char* Fehler;
    } faelle[] = {
        {IhkSchluessel(), ""},
        {IhkSchluessel(true), ""},
        {punkte, ""},
        {{{100, 80, 60, 40, 0}, TNotenart::Noten, false}, ""},
        {{{99, 80, 60, 40, 0}, TNotenart::Noten, true}, ""},
        {ihkGeaendert, "Der IHK-Schlüssel hat feste Grenzen (92, 81, 67, 50 und 30 %); eigene Grenzen hat der "
                       "Notenschlüssel „Noten 1 bis 6“."},
        {{{100, 80, 60, 40, 0}, TNotenart::Noten, true},
         "Mit Tendenzen muss die Grenze für die Note 1 unter 100 % liegen, damit 1+, 1 und 1- Platz haben."},
        {{{92, 81, 67, 50}, TNotenart::Noten, false}, "Die Noten 1 bis 6 brauchen 5 Grenzen, für die Noten 1 bis 5."},
        {{{92, 81, 67, 50, 30}, TNotenart::Punkte, false},
         "Die Punkte 15 bis 0 brauchen 15 Grenzen, für 15 bis 1 Punkt."},
        {{punkte.Schwellen, TNotenart::Punkte, true}, "Die Punkte 15 bis 0 haben keine Tendenzen."},
        {punkteSteigend, "Die Grenze für 1 Punkt muss unter der für 2 Punkte liegen (27 %)."},
        {punkteUeber, "Die Grenze für 15 Punkte muss zwischen 0 und 100 % liegen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fehler);
        EXPECT_EQ(NotenschluesselFehler(f.Schluessel), QString::fromUtf8(f.Fehler));
    }
}

TEST(Notenschluessel, TheAverageHasOneDecimalAndTendenciesWeighAThird)
{
    const struct {
        std::vector<TNote> Noten;
        const char* Schnitt;
    } faelle[] = {
        {{}, ""},
        {{{1, 0}, {2, 0}, {3, 0}}, "2,0"},
        {{{2, 0}, {3, 0}}, "2,5"},
        {{{2, 1}}, "1,7"},
        {{{2, -1}}, "2,3"},
        {{{2, 1}, {2, -1}}, "2,0"},
        {{{1, 0}, {1, 0}, {2, 0}}, "1,3"},
        {{{13, 0}, {10, 0}, {8, 0}}, "10,3"},
        {{{1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0},
          {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {1, 0}},
         "1,9"},
        {{{1, 0}, {2, 0}, {2, 0}, {2, 0}}, "1,8"}, // 1,75 rounds up
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Schnitt);
        EXPECT_EQ(Notenschnitt(f.Noten), QString::fromUtf8(f.Schnitt));
    }
}
