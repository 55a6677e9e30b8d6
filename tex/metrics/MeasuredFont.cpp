#include "MeasuredFont.h"

#include "Errors.h"
#include "FaceRegistry.h"
#include "GlyphInk.h"
#include "Rounding.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace quotaro {
namespace {

int tableSize(int s) { return std::clamp(s, 1, TCachedFontMetrics::MaxSize); }

std::string lowerCase(const std::string& s)
{
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

} // namespace

void TMeasuredFont::setFont(const std::string& name, bool bold, bool italic)
{
    if (!TFaceRegistry::instance().isInstalled(name))
        throw Exception("SetFont: Unbekannte Schriftart '" + name + "'");
    const TCachedFontMetrics* metrics = FaceTable(lowerCase(name));
    if (!metrics)
        throw Exception("SetFont: Nicht unterstützte Schriftart '" + name + "'");
    FName = name;
    FBold = bold;
    FItalic = italic;
    FCachedFontMetrics = metrics;
    FRawCodes = TFaceRegistry::drawsRawCodes(name);
}

QFont TMeasuredFont::qfont(int size) const
{
    return TFaceRegistry::instance().font(FName, FBold, FItalic, size, FAntialias);
}

int TMeasuredFont::pixelSize(int s) { return TFaceRegistry::pixelSize(s); }

// The metrics of one font at one size, made once and kept for the program's
// life, with the advances of the short texts measured so far.
struct TMeasuredFont::TBreiten {
    std::string name;
    bool bold, italic, antialias;
    int size;
    QFontMetrics metrics;
    // Single ASCII characters, the bulk of a formula, by code; -1: not measured yet.
    std::array<int, 128> zeichen;
    std::unordered_map<std::string, int> kurzeTexte;

    bool gehoertZu(const TMeasuredFont& f, int s) const
    {
        return size == s && bold == f.FBold && italic == f.FItalic && antialias == f.FAntialias && name == f.FName;
    }
};

TMeasuredFont::TBreiten& TMeasuredFont::breiten(int parameterSize) const
{
    // Making a QFont and its metrics costs far more than the measurement, and
    // a formula measures many texts in few fonts, mostly at one size: the
    // font remembers the entry it used last, so nearly every call finds it
    // without a search.
    if (FBreiten && FBreiten->gehoertZu(*this, parameterSize))
        return *FBreiten;
    using TSchluessel = std::tuple<std::string, bool, bool, bool, int>;
    static std::map<TSchluessel, TBreiten> cache;
    TSchluessel key{FName, FBold, FItalic, FAntialias, parameterSize};
    auto it = cache.find(key);
    if (it == cache.end()) {
        TBreiten b{FName, FBold, FItalic, FAntialias, parameterSize, QFontMetrics(qfont(parameterSize)), {}, {}};
        b.zeichen.fill(-1);
        it = cache.emplace(std::move(key), std::move(b)).first;
    }
    FBreiten = &it->second;
    return it->second;
}

int TMeasuredFont::getWidth(const std::string& text, int parameterSize) const
{
    // Short texts, nearly all single characters, are remembered per font;
    // longer texts are measured each time, so the memory stays small.
    constexpr std::size_t kurz = 8;
    TBreiten& m = breiten(parameterSize);
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < m.zeichen.size()) {
        int& w = m.zeichen[static_cast<unsigned char>(text[0])];
        if (w < 0)
            w = m.metrics.horizontalAdvance(QString::fromStdString(text));
        return w;
    }
    if (text.size() > kurz)
        return m.metrics.horizontalAdvance(QString::fromStdString(text));
    const auto bekannt = m.kurzeTexte.find(text);
    if (bekannt != m.kurzeTexte.end())
        return bekannt->second;
    const int w = m.metrics.horizontalAdvance(QString::fromStdString(text));
    m.kurzeTexte.emplace(text, w);
    return w;
}

const TCachedFontMetrics& TMeasuredFont::table() const
{
    if (!FCachedFontMetrics)
        throw Exception("Error in TMeasuredFont: no face set");
    return *FCachedFontMetrics;
}

std::int64_t TMeasuredFont::h100() const { return table().height[TCachedFontMetrics::ReferenceSize]; }

std::int64_t TMeasuredFont::a100() const { return table().ascent[TCachedFontMetrics::ReferenceSize]; }

TMeasuredFont::TRow TMeasuredFont::row(char32_t c) const
{
    const TCachedFontMetrics& t = table();
    if (c < 256)
        return {t.overFree[c], t.underFree[c], t.leftFree[c], t.rightFree[c], t.exactWidth[c]};

    // Measured like the table rows: upright face, reference size, once per
    // face and character.
    static std::mutex lock;
    static std::map<std::pair<const TCachedFontMetrics*, char32_t>, TRow> measured;
    const std::lock_guard<std::mutex> guard(lock);
    const auto key = std::make_pair(&t, c);
    const auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    const QFont reference = TFaceRegistry::instance().font(FName, false, false, TCachedFontMetrics::ReferenceSize);
    const TGlyphInk ink = MeasureGlyphInk(reference, QString::fromUcs4(&c, 1));
    const TRow r{ink.overFree, ink.underFree, ink.leftFree, ink.rightFree, ink.exactWidth};
    measured.emplace(key, r);
    return r;
}

int TMeasuredFont::scaled(std::int64_t n, int s) const
{
    // Rounding in extended precision switches the x87 rounding mode several
    // times, which made it the bulk of measuring. The exact quotient lies at
    // least 1/(2 h100) from any half unless it is one, far more than the few
    // units in the last place the extended-precision quotient may be off; so
    // rounding it in integers gives the same result, and only an exact half
    // takes the extended-precision path, where that error could decide.
    const std::int64_t hoehe = getHeight(s);
    const std::int64_t nenner = h100();
    if (nenner > 0) {
        const std::int64_t zaehler = n * hoehe;
        std::int64_t q = zaehler / nenner;
        std::int64_t rest = zaehler % nenner;
        if (rest < 0) {
            rest += nenner;
            --q;
        }
        if (2 * rest != nenner)
            return static_cast<int>(2 * rest > nenner ? q + 1 : q);
    }
    return static_cast<int>(RoundHalfEven(static_cast<long double>(n) / static_cast<long double>(nenner)
                                          * static_cast<long double>(hoehe)));
}

int TMeasuredFont::getHeight(int s) const { return table().height[tableSize(s)]; }

int TMeasuredFont::getAscent(int s) const { return table().ascent[tableSize(s)]; }

double TMeasuredFont::getOverFreePerc(char32_t c) const { return std::clamp(perc(row(c).overFree), 0.0, 1.0); }

double TMeasuredFont::getUnderFreePerc(char32_t c) const { return std::clamp(perc(row(c).underFree), 0.0, 1.0); }

double TMeasuredFont::getExactAscentPerc(char32_t c) const { return perc(a100() - row(c).overFree); }

double TMeasuredFont::getExactDescentPerc(char32_t c) const { return perc(h100() - a100() - row(c).underFree); }

double TMeasuredFont::getExactHeightPerc(char32_t c) const
{
    const TRow r = row(c);
    return perc(h100() - r.overFree - r.underFree);
}

double TMeasuredFont::getMaxExactAscentPerc() const { return perc(table().maxExactAscent); }

double TMeasuredFont::getMaxLetterExactAscentPerc() const { return perc(table().maxLetterExactAscent); }

double TMeasuredFont::getMaxExactDescentPerc() const { return perc(table().maxExactDescent); }

double TMeasuredFont::getMaxLetterExactDescentPerc() const { return perc(table().maxLetterExactDescent); }

int TMeasuredFont::getExactAscent(char32_t c, int s) const { return scaled(a100() - row(c).overFree, s); }

int TMeasuredFont::getExactDescent(char32_t c, int s) const { return scaled(h100() - a100() - row(c).underFree, s); }

int TMeasuredFont::getExactHeight(char32_t c, int s) const
{
    const TRow r = row(c);
    return scaled(h100() - r.overFree - r.underFree, s);
}

int TMeasuredFont::getMaxExactAscent(int s) const { return scaled(table().maxExactAscent, s); }

int TMeasuredFont::getMaxLetterExactAscent(int s) const { return scaled(table().maxLetterExactAscent, s); }

int TMeasuredFont::getMaxExactDescent(int s) const { return scaled(table().maxExactDescent, s); }

int TMeasuredFont::getMaxLetterExactDescent(int s) const { return scaled(table().maxLetterExactDescent, s); }

int TMeasuredFont::getLeftFree(char32_t c, int s) const { return scaled(row(c).leftFree, s); }

int TMeasuredFont::getRightFree(char32_t c, int s) const { return scaled(row(c).rightFree, s); }

int TMeasuredFont::getExactWidth(char32_t c, int s) const { return scaled(row(c).exactWidth, s); }

int FontCellHeight(const TMeasuredFont& font) { return QFontMetrics(font.qfont()).height(); }

} // namespace quotaro
