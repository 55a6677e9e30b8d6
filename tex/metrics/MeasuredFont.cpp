#include "MeasuredFont.h"

#include "Errors.h"
#include "FaceRegistry.h"
#include "GlyphInk.h"
#include "Rounding.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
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

int TMeasuredFont::getWidth(const std::string& text, int parameterSize) const
{
    // Making a QFont and its metrics costs far more than the measurement, and
    // a formula measures many texts in few fonts. Nearly all of them are
    // single characters, whose advances are remembered per font; longer
    // texts are measured each time, so the memory stays small.
    struct TSchluessel {
        std::string name;
        bool bold, italic, antialias;
        int size;
        bool operator<(const TSchluessel& o) const
        {
            return std::tie(name, bold, italic, antialias, size)
                   < std::tie(o.name, o.bold, o.italic, o.antialias, o.size);
        }
    };
    struct TMetriken {
        QFontMetrics metrics;
        std::unordered_map<std::string, int> kurzeTexte;
    };
    constexpr std::size_t kurz = 8;
    static std::map<TSchluessel, TMetriken> cache;
    const TSchluessel key{FName, FBold, FItalic, FAntialias, parameterSize};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, TMetriken{QFontMetrics(qfont(parameterSize)), {}}).first;
    TMetriken& m = it->second;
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

long double TMeasuredFont::h100() const { return table().height[TCachedFontMetrics::ReferenceSize]; }

long double TMeasuredFont::a100() const { return table().ascent[TCachedFontMetrics::ReferenceSize]; }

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

int TMeasuredFont::scaled(long double n, int s) const
{
    return static_cast<int>(RoundHalfEven(n / h100() * static_cast<long double>(getHeight(s))));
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
