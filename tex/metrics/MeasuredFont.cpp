#include "tex/metrics/MeasuredFont.h"

#include "support/Errors.h"
#include "tex/metrics/Rounding.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace quotaro {
namespace {

int tableSize(int s) { return std::clamp(s, 1, TCachedFontMetrics::MaxSize); }

} // namespace

void TMeasuredFont::setFont(const TFaceMeasurer& measurer, const std::string& name, bool bold, bool italic)
{
    if (!measurer.isInstalled(name))
        throw Exception("SetFont: Unbekannte Schriftart '" + name + "'");
    const TCachedFontMetrics* metrics = FaceTable(name);
    if (!metrics)
        throw Exception("SetFont: Nicht unterstützte Schriftart '" + name + "'");
    FName = name;
    FBold = bold;
    FItalic = italic;
    FCachedFontMetrics = metrics;
    FRawCodes = measurer.drawsRawCodes(name);
    FMeasurer = &measurer;
}

int TMeasuredFont::pixelSize(int s)
{
    // Windows' MulDiv(size, 96, 72): rounded, halves away from zero.
    return std::max(1, (std::clamp(s, 0, 100000) * 96 + 36) / 72);
}

// The metrics of one font at one size, made once and kept for the program's
// life, with the advances of the short texts measured so far.
struct TMeasuredFont::TBreiten {
    const TFaceMeasurer* measurer;
    std::string name;
    bool bold, italic, antialias;
    int size;
    std::unique_ptr<TSizedFace> face;
    // Single ASCII characters, the bulk of a formula, by code; -1: not measured yet.
    std::array<int, 128> zeichen;
    std::unordered_map<std::string, int> kurzeTexte;

    bool gehoertZu(const TMeasuredFont& f, int s) const
    {
        return size == s && measurer == f.FMeasurer && bold == f.FBold && italic == f.FItalic
               && antialias == f.FAntialias && name == f.FName;
    }
};

TMeasuredFont::TBreiten& TMeasuredFont::breiten(int parameterSize) const
{
    // Making a face at a size costs far more than the measurement, and a
    // formula measures many texts in few fonts, mostly at one size: the
    // font remembers the entry it used last, so nearly every call finds it
    // without a search.
    if (FBreiten && FBreiten->gehoertZu(*this, parameterSize))
        return *FBreiten;
    const TFaceMeasurer& m = measurer();
    using TSchluessel = std::tuple<const TFaceMeasurer*, std::string, bool, bool, bool, int>;
    static std::map<TSchluessel, TBreiten> cache;
    TSchluessel key{&m, FName, FBold, FItalic, FAntialias, parameterSize};
    auto it = cache.find(key);
    if (it == cache.end()) {
        TBreiten b{&m, FName, FBold, FItalic, FAntialias, parameterSize, m.sized(*this, parameterSize), {}, {}};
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
            w = m.face->advance(text);
        return w;
    }
    if (text.size() > kurz)
        return m.face->advance(text);
    const auto bekannt = m.kurzeTexte.find(text);
    if (bekannt != m.kurzeTexte.end())
        return bekannt->second;
    const int w = m.face->advance(text);
    m.kurzeTexte.emplace(text, w);
    return w;
}

int TMeasuredFont::getCellHeight(int s) const { return breiten(s).face->cellHeight(); }

const TCachedFontMetrics& TMeasuredFont::table() const
{
    if (!FCachedFontMetrics)
        throw Exception("Error in TMeasuredFont: no face set");
    return *FCachedFontMetrics;
}

const TFaceMeasurer& TMeasuredFont::measurer() const
{
    if (!FMeasurer)
        throw Exception("Error in TMeasuredFont: no face set");
    return *FMeasurer;
}

std::int64_t TMeasuredFont::h100() const { return table().height[TCachedFontMetrics::ReferenceSize]; }

std::int64_t TMeasuredFont::a100() const { return table().ascent[TCachedFontMetrics::ReferenceSize]; }

TGlyphRow TMeasuredFont::row(char32_t c) const
{
    const TCachedFontMetrics& t = table();
    if (c < 256)
        return {t.overFree[c], t.underFree[c], t.leftFree[c], t.rightFree[c], t.exactWidth[c]};

    // Measured like the table rows: upright face, reference size, once per
    // measurer, face and character.
    const TFaceMeasurer& m = measurer();
    static std::mutex lock;
    static std::map<std::tuple<const TFaceMeasurer*, const TCachedFontMetrics*, char32_t>, TGlyphRow> measured;
    const std::lock_guard<std::mutex> guard(lock);
    const auto key = std::make_tuple(&m, &t, c);
    const auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    const TGlyphRow r = m.ink(*this, c);
    measured.emplace(key, r);
    return r;
}

int ScaledToSize(const TCachedFontMetrics& table, std::int64_t n, int s)
{
    // Rounding in extended precision switches the x87 rounding mode several
    // times, which made it the bulk of measuring. The exact quotient lies at
    // least 1/(2 h100) from any half unless it is one, far more than the few
    // units in the last place the extended-precision quotient may be off; so
    // rounding it in integers gives the same result, and only an exact half
    // takes the extended-precision path, where that error could decide.
    const std::int64_t hoehe = table.height[tableSize(s)];
    const std::int64_t nenner = table.height[TCachedFontMetrics::ReferenceSize];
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
    const TGlyphRow r = row(c);
    return perc(h100() - r.overFree - r.underFree);
}

double TMeasuredFont::getMaxExactAscentPerc() const { return perc(table().maxExactAscent); }

double TMeasuredFont::getMaxLetterExactAscentPerc() const { return perc(table().maxLetterExactAscent); }

double TMeasuredFont::getMaxExactDescentPerc() const { return perc(table().maxExactDescent); }

double TMeasuredFont::getMaxLetterExactDescentPerc() const { return perc(table().maxLetterExactDescent); }

int TMeasuredFont::getExactAscent(char32_t c, int s) const
{
    return ScaledToSize(table(), a100() - row(c).overFree, s);
}

int TMeasuredFont::getExactDescent(char32_t c, int s) const
{
    return ScaledToSize(table(), h100() - a100() - row(c).underFree, s);
}

int TMeasuredFont::getExactHeight(char32_t c, int s) const
{
    const TGlyphRow r = row(c);
    return ScaledToSize(table(), h100() - r.overFree - r.underFree, s);
}

int TMeasuredFont::getMaxExactAscent(int s) const { return ScaledToSize(table(), table().maxExactAscent, s); }

int TMeasuredFont::getMaxLetterExactAscent(int s) const
{
    return ScaledToSize(table(), table().maxLetterExactAscent, s);
}

int TMeasuredFont::getMaxExactDescent(int s) const { return ScaledToSize(table(), table().maxExactDescent, s); }

int TMeasuredFont::getMaxLetterExactDescent(int s) const
{
    return ScaledToSize(table(), table().maxLetterExactDescent, s);
}

int TMeasuredFont::getLeftFree(char32_t c, int s) const { return ScaledToSize(table(), row(c).leftFree, s); }

int TMeasuredFont::getRightFree(char32_t c, int s) const { return ScaledToSize(table(), row(c).rightFree, s); }

int TMeasuredFont::getExactWidth(char32_t c, int s) const { return ScaledToSize(table(), row(c).exactWidth, s); }

int FontCellHeight(const TMeasuredFont& font) { return font.getCellHeight(font.FSize); }

} // namespace quotaro
