/*
 * Packs the settings and seed of an exam into 75 bits, writes them as 15 symbols and a check
 * symbol, and reads such a text back. The writer pushes fields in one after another and the reader
 * takes them out in reverse, so a changed width or order must be changed on both sides. The
 * settings are masked by a value made from the seed bits, which the reader therefore collects
 * first. One set of rules judges the fields before writing and after reading, so both directions
 * accept the same exams.
 */
#include "pruefung/Pruefungscode.h"

#include "pruefung/Pruefungsaufgaben.h"
#include "support/Kalender.h"
#include "support/Unicode.h"
#include "support/Utf8.h"
#include "support/Zahltext.h"

#include <algorithm>
#include <array>

namespace quotaro {
namespace {

// Crockford's Base32: no I, L, O or U, which are read as or mistaken for others.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int Datensymbole = 15;
constexpr int Symbole = Datensymbole + 1;
constexpr int Gruppe = 4;

// The settings take 38 bits above the seed: format, kinds, count, time, variants, day.
constexpr int Formatbits = 2, Artbits = 6, Anzahlbits = 6, Sekundenbits = 9, Tagbits = 14;
constexpr int Einstellungsbits = Formatbits + Artbits + Anzahlbits + Sekundenbits + 1 + Tagbits;
// Both sides are 75, so the symbols are filled without a spare bit: a wider field must take its
// bits from another.
static_assert(Einstellungsbits + PruefungSaatBits == 5 * Datensymbole);
// Format 1 puts feedback, marking and lesson above a shorter seed, in the
// bits format 0 gives the seed: 2 + 2 + 7 + 4.
constexpr int Rueckmeldungbits = 2, Formfehlerbits = 2, Beginnbits = 7, Dauerbits = 4;
// 22 + 2 + 2 + 7 + 4 is 37, so a format 1 code is as long as a format 0 code.
static_assert(PruefungSaatBitsMitStunde + Rueckmeldungbits + Formfehlerbits + Beginnbits + Dauerbits
              == PruefungSaatBits);
// The longest lesson, 225 minutes, is 15 quarter hours, the largest value four bits hold.
static_assert(PruefungStundeMaxDauer / PruefungStundeSchritt == (1 << Dauerbits) - 1);
constexpr int NeuestesFormat = 1;

// The lowest bits set, so maske(3) is 7. The width must stay below 64, since a shift by the full
// width is undefined.
constexpr std::uint64_t maske(int bits) { return (std::uint64_t{1} << bits) - 1; }

// Multiplication in GF(32) modulo the primitive x^5 + x^2 + 1, whose root 2
// has order 31: the weights 2^0 .. 2^15 differ, so a weighted sum over the
// field changes with any one wrong symbol and with any two swapped.
int gfMal(int a, int b)
{
    // Adds, by XOR, a copy of a for each set bit of b, doubling a in between. When doubling
    // reaches bit 5, XOR with 0x25 (the polynomial's bits) brings it back below 32: 16 times 2
    // becomes 32, then 5.
    int p = 0;
    while (b) {
        if (b & 1)
            p ^= a;
        b >>= 1;
        a <<= 1;
        if (a & 0x20)
            a ^= 0x25;
    }
    return p;
}

int gfPotenz(int n)
{
    // Starts from 1, the weight of the first symbol; n = 5 gives 5, since 32 is reduced.
    int p = 1;
    for (int i = 0; i < n; ++i)
        p = gfMal(p, 2);
    return p;
}

// The sum of the symbols weighted 2^i; a valid code sums to 0.
int gewichteteSumme(const std::array<int, Symbole>& s, int n)
{
    int summe = 0;
    // The writer passes 15, to sum the data symbols alone; the reader passes 16, so the check
    // symbol counts too.
    for (int i = 0; i < n; ++i)
        summe ^= gfMal(s[static_cast<std::size_t>(i)], gfPotenz(i));
    return summe;
}

// The settings are masked with bits of the seed, so that two codes of one
// teacher differ from the first symbol on.
std::uint64_t einstellungsmaske(std::uint64_t saat) { return SplitMix64(saat) & maske(Einstellungsbits); }

int artbits(const TOptionen& o)
{
    // These positions are part of each written code, and optionenAus must read the same ones: W is
    // 32, Um is 1.
    return (o.W << 5) | (o.G << 4) | (o.P << 3) | (o.Down << 2) | (o.Up << 1) | static_cast<int>(o.Um);
}

TOptionen optionenAus(int bits)
{
    return {(bits & 32) != 0, (bits & 16) != 0, (bits & 8) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0};
}

int symbolwert(char32_t c)
{
    // The only letters beyond ASCII whose capital is one of its letters are
    // the dotless i and the long s.
    const char32_t z = c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c == U'\u0131' ? U'I' : c == U'\u017F' ? U'S' : c;
    // These letters are not in the alphabet, so they are mapped before the search. U has no such
    // reading and ends as -1, like any other foreign character.
    if (z == U'O')
        return 0;
    if (z == U'I' || z == U'L')
        return 1;
    // The range is tested before the cast, because narrowing could turn a distant character into a
    // symbol: U+0130 would become "0".
    const auto pos = z < 128 ? Alphabet.find(static_cast<char>(z)) : std::string_view::npos;
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

std::string zahl(long long z) { return GanzzahlText(z); }

} // namespace

// Days in a code are counted from here, so moving this date would shift the day of every existing
// code.
std::chrono::year_month_day PruefungErsterTag() { return std::chrono::year(2024) / 1 / 1; }

std::chrono::year_month_day PruefungLetzterTag()
{
    // The largest 14-bit count, 16383 days after the first; a later day would not fit the field.
    return std::chrono::sys_days(PruefungErsterTag()) + std::chrono::days(maske(Tagbits));
}

std::string PruefungscodeFehler(const TPruefungscode& c)
{
    // The first broken rule is reported. The format is checked before the seed and the lesson,
    // whose rules depend on it.
    if (!UebungsartGewaehlt(c.Optionen))
        return "Es ist keine gesuchte Größe gewählt (W, G oder P).";
    if (c.Anzahl < PruefungMinAufgaben || c.Anzahl > PruefungMaxAufgaben)
        return "Die Zahl der Aufgaben muss zwischen " + zahl(PruefungMinAufgaben) + " und " + zahl(PruefungMaxAufgaben)
               + " liegen.";
    if (c.Sekunden != 0 && (c.Sekunden < PruefungMinSekunden || c.Sekunden > PruefungMaxSekunden))
        return "Die Zeit pro Aufgabe muss zwischen " + zahl(PruefungMinSekunden) + " und " + zahl(PruefungMaxSekunden)
               + " Sekunden liegen.";
    // A freshly made TPruefungscode has month 0 and day 0, so it fails ok() until a day is set.
    if (!c.Tag.ok() || c.Tag < PruefungErsterTag() || c.Tag > PruefungLetzterTag())
        return "Der Tag muss zwischen dem " + DeutschesDatum(PruefungErsterTag()) + " und dem "
               + DeutschesDatum(PruefungLetzterTag()) + " liegen.";
    if (c.Format < 0 || c.Format > NeuestesFormat)
        return "Das Format " + zahl(c.Format) + " gibt es nicht.";
    const int saatBits = c.Format == 0 ? PruefungSaatBits : PruefungSaatBitsMitStunde;
    if (c.Saat > maske(saatBits))
        return "Der Startwert des Zufalls hat mehr als " + zahl(saatBits) + " Bit.";
    // Format 0 has no bits for these three, so other values are refused rather than lost in
    // writing.
    if (c.Format == 0)
        return c.Rueckmeldung == TRueckmeldung::Voll && c.Formfehler == TFormfehlerPunkte::Keiner && c.StundeDauer == 0
                   ? std::string()
                   : std::string("Rückmeldung, Punkte für Formfehler und Stunde braucht ein Code im Format 1.");
    // Each field has two bits and can hold 3, but the enumerations end at 2, so a code that was
    // read can fail here.
    if (c.Rueckmeldung > TRueckmeldung::ErstAmEnde || c.Formfehler > TFormfehlerPunkte::Ganzer)
        return "Rückmeldung oder Punkte für Formfehler sind unbekannt.";
    if (c.StundeDauer != 0
        && (c.StundeBeginn < 0 || c.StundeBeginn % PruefungStundeSchritt != 0 || c.StundeBeginn >= 24 * 60
            || c.StundeDauer < 0 || c.StundeDauer % PruefungStundeSchritt != 0
            || c.StundeDauer > PruefungStundeMaxDauer))
        return "Die Stunde beginnt zu einer vollen Viertelstunde und dauert eine bis fünfzehn Viertelstunden.";
    // Keeps one form for an exam of the whole day, so that equal exams also compare equal.
    if (c.StundeDauer == 0 && c.StundeBeginn != 0)
        return "Ohne Dauer hat die Stunde keinen Beginn.";
    return {};
}

bool InDerStunde(const TPruefungscode& Code, std::chrono::minutes NachMitternacht)
{
    if (Code.StundeDauer == 0)
        return true;
    const auto m = NachMitternacht.count();
    // A lesson from 480 lasting 45 minutes takes in minutes 480 to 525.
    return m >= Code.StundeBeginn && m <= Code.StundeBeginn + Code.StundeDauer;
}

std::string StundeText(const TPruefungscode& Code)
{
    if (Code.StundeDauer == 0)
        return {};
    const auto uhrzeit = [](int minuten) {
        const auto zweistellig = [](int z) {
            std::string s = GanzzahlText(z);
            // The min keeps the unsigned difference from wrapping; "8" gets one zero and "45"
            // none.
            s.insert(0, 2 - std::min<std::size_t>(s.size(), 2), '0');
            return s;
        };
        // The hour wraps at midnight: a lesson from 23:45 of 30 minutes ends at minute 1455, shown
        // as 00:15.
        return zweistellig(minuten / 60 % 24) + ":" + zweistellig(minuten % 60);
    };
    return uhrzeit(Code.StundeBeginn) + "–" + uhrzeit(Code.StundeBeginn + Code.StundeDauer) + " Uhr";
}

std::string PruefungscodeText(const TPruefungscode& c)
{
    // The shifts below do not trim their values. This check keeps each one within its width, so
    // none spills into its neighbour.
    if (!PruefungscodeFehler(c).empty())
        return {};
    std::uint64_t saat = c.Saat;
    if (c.Format == 1) {
        // Feedback ends up highest and duration lowest. NurUrteil, Keiner and 08:00 for 45 minutes
        // give 1, 0, 32 and 3, packed as 8707, which then goes above the 22 seed bits.
        std::uint64_t zusatz = static_cast<std::uint64_t>(c.Rueckmeldung);
        zusatz = (zusatz << Formfehlerbits) | static_cast<std::uint64_t>(c.Formfehler);
        zusatz = (zusatz << Beginnbits) | static_cast<std::uint64_t>(c.StundeBeginn / PruefungStundeSchritt);
        zusatz = (zusatz << Dauerbits) | static_cast<std::uint64_t>(c.StundeDauer / PruefungStundeSchritt);
        saat |= zusatz << PruefungSaatBitsMitStunde;
    }
    std::uint64_t einstellungen = static_cast<std::uint64_t>(c.Format);
    einstellungen = (einstellungen << Artbits) | static_cast<std::uint64_t>(artbits(c.Optionen));
    // Stored as one less, since an exam has at least one problem; the reader adds it back.
    einstellungen = (einstellungen << Anzahlbits) | static_cast<std::uint64_t>(c.Anzahl - 1);
    einstellungen = (einstellungen << Sekundenbits) | static_cast<std::uint64_t>(c.Sekunden);
    einstellungen = (einstellungen << 1) | (c.Varianten ? 1u : 0u);
    einstellungen = (einstellungen << Tagbits)
                    | static_cast<std::uint64_t>(
                        (std::chrono::sys_days(c.Tag) - std::chrono::sys_days(PruefungErsterTag())).count());
    // The mask comes from all 37 lower bits, format 1 extras included. XOR undoes itself, so the
    // reader applies the same mask.
    einstellungen ^= einstellungsmaske(saat);

    // Bit i of the 75, counted from the lowest: the seed below, the settings above.
    const auto bit = [&](int i) {
        return i < PruefungSaatBits ? (saat >> i) & 1 : (einstellungen >> (i - PruefungSaatBits)) & 1;
    };
    std::array<int, Symbole> s{};
    // The highest bit comes first: symbol 0 holds bits 74 to 70 and symbol 14 bits 4 to 0. Symbol
    // 7 holds bits 39 to 35 and so spans settings and seed.
    for (int k = 0; k < Datensymbole; ++k)
        for (int b = 0; b < 5; ++b)
            s[static_cast<std::size_t>(k)] |= static_cast<int>(bit(5 * (Datensymbole - 1 - k) + 4 - b)) << (4 - b);
    // The check symbol makes the weighted sum 0: it is the sum of the others
    // divided by its own weight 2^15, that is times 2^16.
    s[Datensymbole] = gfMal(gewichteteSumme(s, Datensymbole), gfPotenz(31 - Datensymbole));

    std::string text;
    for (int k = 0; k < Symbole; ++k) {
        if (k > 0 && k % Gruppe == 0)
            text += '-';
        text += Alphabet[static_cast<std::size_t>(s[static_cast<std::size_t>(k)])];
    }
    return text;
}

TCodeLesung LiesPruefungscode(std::string_view Text)
{
    // The checks run from the characters to the count, the check symbol and the meaning, so the
    // message names the most basic mistake. The result holds either a code or an error text.
    std::array<int, Symbole> s{};
    int n = 0;
    for (const char32_t c : DecodeUtf8Replacing(Text)) {
        if (c == U'-' || IstLeerraum(c))
            continue;
        const int wert = symbolwert(c);
        if (wert < 0)
            return {std::nullopt,
                    "Das Zeichen „" + EncodeUtf8(std::u32string(1, c)) + "“ kommt in einem Prüfungscode nicht vor."};
        // Surplus symbols are counted but not stored, so the array is not overrun and the message
        // can give the true number.
        if (n < Symbole)
            s[static_cast<std::size_t>(n)] = wert;
        ++n;
    }
    if (n == 0)
        return {std::nullopt, "Es wurde kein Prüfungscode eingegeben."};
    if (n != Symbole)
        return {std::nullopt, "Ein Prüfungscode hat " + zahl(Symbole)
                                  + " Zeichen (ohne Bindestriche), eingegeben wurden " + zahl(n) + "."};
    if (gewichteteSumme(s, Symbole) != 0)
        return {std::nullopt, "Der Prüfungscode enthält einen Tippfehler. Bitte vergleiche ihn Zeichen "
                              "für Zeichen mit der Vorlage."};

    std::uint64_t saat = 0, einstellungen = 0;
    // Reverses the writer's layout: bit 37, the lowest of the settings, is found in symbol 7 at
    // position 2.
    for (int i = 5 * Datensymbole - 1; i >= 0; --i) {
        const int k = Datensymbole - 1 - i / 5;
        const std::uint64_t b = static_cast<std::uint64_t>(s[static_cast<std::size_t>(k)] >> (i % 5)) & 1;
        if (i < PruefungSaatBits)
            saat |= b << i;
        else
            einstellungen |= b << (i - PruefungSaatBits);
    }
    // Possible only now, as the mask needs the complete seed.
    einstellungen ^= einstellungsmaske(saat);
    // Takes the lowest bits and moves the rest down, so the calls below must run from the field
    // packed last, the day, to the one packed first, the format.
    const auto nimm = [&](int bits) {
        const auto v = static_cast<int>(einstellungen & maske(bits));
        einstellungen >>= bits;
        return v;
    };
    TPruefungscode c;
    c.Saat = saat;
    c.Tag = std::chrono::sys_days(PruefungErsterTag()) + std::chrono::days(nimm(Tagbits));
    c.Varianten = nimm(1) != 0;
    c.Sekunden = nimm(Sekundenbits);
    c.Anzahl = nimm(Anzahlbits) + 1;
    c.Optionen = optionenAus(nimm(Artbits));
    c.Format = nimm(Formatbits);
    // Two bits can also hold 2 or 3. This comes before the general rules, so that such a code gets
    // its own message.
    if (c.Format > NeuestesFormat)
        return {std::nullopt, "Dieser Prüfungscode stammt aus einer neueren Version von Quotaro."};
    if (c.Format == 1) {
        // The 37 bits hold more than the seed here: the lower 22 replace the seed set above, and
        // the upper 15 are taken apart from duration to feedback.
        std::uint64_t zusatz = saat >> PruefungSaatBitsMitStunde;
        c.Saat = saat & maske(PruefungSaatBitsMitStunde);
        const auto zieh = [&](int bits) {
            const auto v = static_cast<int>(zusatz & maske(bits));
            zusatz >>= bits;
            return v;
        };
        c.StundeDauer = zieh(Dauerbits) * PruefungStundeSchritt;
        c.StundeBeginn = zieh(Beginnbits) * PruefungStundeSchritt;
        c.Formfehler = static_cast<TFormfehlerPunkte>(zieh(Formfehlerbits));
        c.Rueckmeldung = static_cast<TRueckmeldung>(zieh(Rueckmeldungbits));
    }
    // A matching check symbol does not make the fields valid: a stored count of 63 means 64
    // problems and is refused here.
    const std::string fehler = PruefungscodeFehler(c);
    if (!fehler.empty())
        return {std::nullopt, "Dieser Prüfungscode beschreibt keine gültige Prüfung: " + fehler};
    return {c, {}};
}

} // namespace quotaro
