/*
 * Packs an exam's settings and seed into 75 bits, writes them as 15 symbols plus a check symbol,
 * and reads such a text back. Writing and reading mirror each other: the field order, the bit
 * positions and the mask must match on both sides, and changing any of them changes what codes
 * already handed out mean. Both directions go through the same check of the fields, so neither
 * yields an exam outside the limits.
 */
#include "Pruefungscode.h"

#include "Pruefungsaufgaben.h"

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
// 38 bits of settings and 37 of seed fill 15 symbols of 5 bits exactly; a field that is widened
// must take its bits from another.
static_assert(Einstellungsbits + PruefungSaatBits == 5 * Datensymbole);
constexpr std::uint64_t Format = 0;

// Bits must stay below 64, as a shift by the full width is undefined.
constexpr std::uint64_t maske(int bits) { return (std::uint64_t{1} << bits) - 1; }

// Multiplication in GF(32) modulo the primitive x^5 + x^2 + 1, whose root 2
// has order 31: the weights 2^0 .. 2^15 differ, so a weighted sum over the
// field changes with any one wrong symbol and with any two swapped.
int gfMal(int a, int b)
{
    // Shift and add, where adding is XOR. Folding with 0x25 keeps a below 32: 16 times 2 becomes
    // 32, then 32 ^ 37 = 5.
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
    int p = 1;
    for (int i = 0; i < n; ++i)
        p = gfMal(p, 2);
    return p;
}

// The sum of the symbols weighted 2^i; a valid code sums to 0.
int gewichteteSumme(const std::array<int, Symbole>& s, int n)
{
    int summe = 0;
    // Writing passes n = 15 to leave out the check symbol it is about to compute; reading passes
    // all 16.
    for (int i = 0; i < n; ++i)
        summe ^= gfMal(s[static_cast<std::size_t>(i)], gfPotenz(i));
    return summe;
}

// The settings are masked with bits of the seed, so that two codes of one
// teacher differ from the first symbol on.
std::uint64_t einstellungsmaske(std::uint64_t saat) { return SplitMix64(saat) & maske(Einstellungsbits); }

int artbits(const TOptionen& o)
{
    // The bit order must match optionenAus: W and Up alone give 32 + 2 = 34.
    return (o.W << 5) | (o.G << 4) | (o.P << 3) | (o.Down << 2) | (o.Up << 1) | static_cast<int>(o.Um);
}

TOptionen optionenAus(int bits)
{
    return {(bits & 32) != 0, (bits & 16) != 0, (bits & 8) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0};
}

int symbolwert(QChar c)
{
    const char32_t z = QChar::toUpper(static_cast<char32_t>(c.unicode()));
    if (z == U'O')
        return 0;
    if (z == U'I' || z == U'L')
        return 1;
    // The test for ASCII comes before the cast, which would otherwise cut U+0141 down to 0x41 and
    // take it for an "A".
    const auto pos = z < 128 ? Alphabet.find(static_cast<char>(z)) : std::string_view::npos;
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

QString deutschesDatum(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

QDate PruefungErsterTag() { return QDate(2024, 1, 1); }

// 14 bits count up to 16383 days, which makes the last day 8 November 2068.
QDate PruefungLetzterTag() { return PruefungErsterTag().addDays(static_cast<qint64>(maske(Tagbits))); }

QString PruefungscodeFehler(const TPruefungscode& c)
{
    if (!UebungsartGewaehlt(c.Optionen))
        return QStringLiteral("Es ist keine gesuchte Größe gewählt (W, G oder P).");
    if (c.Anzahl < PruefungMinAufgaben || c.Anzahl > PruefungMaxAufgaben)
        return QStringLiteral("Die Zahl der Aufgaben muss zwischen %1 und %2 liegen.")
            .arg(PruefungMinAufgaben)
            .arg(PruefungMaxAufgaben);
    if (c.Sekunden != 0 && (c.Sekunden < PruefungMinSekunden || c.Sekunden > PruefungMaxSekunden))
        return QStringLiteral("Die Zeit pro Aufgabe muss zwischen %1 und %2 Sekunden liegen.")
            .arg(PruefungMinSekunden)
            .arg(PruefungMaxSekunden);
    if (!c.Tag.isValid() || c.Tag < PruefungErsterTag() || c.Tag > PruefungLetzterTag())
        return QStringLiteral("Der Tag muss zwischen dem %1 und dem %2 liegen.")
            .arg(deutschesDatum(PruefungErsterTag()), deutschesDatum(PruefungLetzterTag()));
    // A larger seed would lose its upper bits in the code, and the exam read back would have other
    // problems.
    if (c.Saat > maske(PruefungSaatBits))
        return QStringLiteral("Der Startwert des Zufalls hat mehr als %1 Bit.").arg(PruefungSaatBits);
    return {};
}

QString PruefungscodeText(const TPruefungscode& c)
{
    if (!PruefungscodeFehler(c).isEmpty())
        return {};
    // The field pushed last ends up lowest: day in bits 0 to 13, variants in 14, seconds from 15,
    // count from 24, kinds from 30, format from 36.
    std::uint64_t einstellungen = Format;
    einstellungen = (einstellungen << Artbits) | static_cast<std::uint64_t>(artbits(c.Optionen));
    // Stored less one, so 50 problems are written as 49.
    einstellungen = (einstellungen << Anzahlbits) | static_cast<std::uint64_t>(c.Anzahl - 1);
    einstellungen = (einstellungen << Sekundenbits) | static_cast<std::uint64_t>(c.Sekunden);
    einstellungen = (einstellungen << 1) | (c.Varianten ? 1u : 0u);
    einstellungen = (einstellungen << Tagbits) | static_cast<std::uint64_t>(PruefungErsterTag().daysTo(c.Tag));
    // The seed itself is written unmasked, so the reader can compute the same mask and undo it
    // with a second XOR.
    einstellungen ^= einstellungsmaske(c.Saat);

    // Bit i of the 75, counted from the lowest: the seed below, the settings above.
    const auto bit = [&](int i) {
        return i < PruefungSaatBits ? (c.Saat >> i) & 1 : (einstellungen >> (i - PruefungSaatBits)) & 1;
    };
    // Must start at zero, since the bits are ORed in. Symbol 0 takes bits 74 to 70, highest first;
    // symbol 7 takes 39 to 35 and so holds three bits of the settings and two of the seed.
    std::array<int, Symbole> s{};
    for (int k = 0; k < Datensymbole; ++k)
        for (int b = 0; b < 5; ++b)
            s[static_cast<std::size_t>(k)] |= static_cast<int>(bit(5 * (Datensymbole - 1 - k) + 4 - b)) << (4 - b);
    // The check symbol makes the weighted sum 0: it is the sum of the others
    // divided by its own weight 2^15, that is times 2^16.
    s[Datensymbole] = gfMal(gewichteteSumme(s, Datensymbole), gfPotenz(31 - Datensymbole));

    QString text;
    for (int k = 0; k < Symbole; ++k) {
        if (k > 0 && k % Gruppe == 0)
            text += u'-';
        text += QLatin1Char(Alphabet[static_cast<std::size_t>(s[static_cast<std::size_t>(k)])]);
    }
    return text;
}

TCodeLesung LiesPruefungscode(const QString& Text)
{
    std::array<int, Symbole> s{};
    int n = 0;
    for (const QChar c : Text) {
        if (c == u'-' || c.isSpace())
            continue;
        const int wert = symbolwert(c);
        if (wert < 0)
            return {std::nullopt, QStringLiteral("Das Zeichen „%1“ kommt in einem Prüfungscode nicht vor.").arg(c)};
        // Surplus symbols are counted but not stored, so the message below can name the number
        // typed without writing past the array.
        if (n < Symbole)
            s[static_cast<std::size_t>(n)] = wert;
        ++n;
    }
    if (n == 0)
        return {std::nullopt, QStringLiteral("Es wurde kein Prüfungscode eingegeben.")};
    if (n != Symbole)
        return {std::nullopt,
                QStringLiteral("Ein Prüfungscode hat %1 Zeichen (ohne Bindestriche), eingegeben wurden %2.")
                    .arg(Symbole)
                    .arg(n)};
    if (gewichteteSumme(s, Symbole) != 0)
        return {std::nullopt, QStringLiteral("Der Prüfungscode enthält einen Tippfehler. Bitte vergleiche ihn Zeichen "
                                             "für Zeichen mit der Vorlage.")};

    std::uint64_t saat = 0, einstellungen = 0;
    // The inverse of the packing: bit 74 is the top bit of symbol 0, bit 0 the lowest of symbol
    // 14.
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
    // Takes the lowest bits and shifts them out, so the calls below must run in the reverse order
    // of the packing.
    const auto nimm = [&](int bits) {
        const auto v = static_cast<int>(einstellungen & maske(bits));
        einstellungen >>= bits;
        return v;
    };
    TPruefungscode c;
    c.Saat = saat;
    c.Tag = PruefungErsterTag().addDays(nimm(Tagbits));
    c.Varianten = nimm(1) != 0;
    c.Sekunden = nimm(Sekundenbits);
    c.Anzahl = nimm(Anzahlbits) + 1;
    c.Optionen = optionenAus(nimm(Artbits));
    // The format lies on top and comes out last, yet it is judged before the fields: another
    // format is reported as such and not as an invalid exam.
    if (static_cast<std::uint64_t>(nimm(Formatbits)) != Format)
        return {std::nullopt, QStringLiteral("Dieser Prüfungscode stammt aus einer neueren Version von Quotaro.")};
    // A matching check symbol does not prove the fields valid: their bits have room for 64
    // problems, 511 seconds or no kind at all.
    const QString fehler = PruefungscodeFehler(c);
    if (!fehler.isEmpty())
        return {std::nullopt, QStringLiteral("Dieser Prüfungscode beschreibt keine gültige Prüfung: %1").arg(fehler)};
    return {c, {}};
}

} // namespace quotaro
