#include "platform/FaceRegistry.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace quotaro {
namespace {

struct TFaceFiles {
    const char* regular;
    std::array<const char*, 3> styles; // bold, italic, bold italic
    bool rawCodes = false;
};

// Debian packages fonts-crosextra-carlito, fonts-liberation2, fonts-urw-base35.
// Standard Symbols PS is taken as OpenType: its Unicode map puts the raw
// 8-bit Symbol codes at U+0000..U+00FF.
const std::array<TFaceFiles, 4> faceFiles = {{
    {"/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf",
     {"/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf", "/usr/share/fonts/truetype/crosextra/Carlito-Italic.ttf",
      "/usr/share/fonts/truetype/crosextra/Carlito-BoldItalic.ttf"}},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf"}},
    {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
     {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf"}},
    {"/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf", {}, true},
}};

struct TNamedFace {
    std::string_view name;
    int face;
};

const std::array<TNamedFace, 11> namedFaces = {{
    {"calibri", 0},
    {"callibri", 0},
    {"calibri light", 0},
    {"callibri light", 0},
    {"arial", 1},
    {"ms sans serif", 1},
    {"times new roman", 2},
    {"symbol", 3},
    {"comic sans ms", -1},
    {"mathhandnew", -1},
    {"cmex10", -1},
}};

std::string lowerCase(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// The bytes of a face file, read once; empty when it cannot be read.
QByteArray faceFileData(const char* file)
{
    static std::mutex lock;
    static std::map<std::string, QByteArray> read;
    const std::lock_guard<std::mutex> guard(lock);
    const auto known = read.find(file);
    if (known != read.end())
        return known->second;
    QFile f(QString::fromUtf8(file));
    QByteArray data = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    read.emplace(file, data);
    return data;
}

// Whether the file begins like a TrueType or OpenType face.
bool istSchriftdatei(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = f.read(4);
    return kopf == QByteArray("\x00\x01\x00\x00", 4) || kopf == "OTTO" || kopf == "true" || kopf == "ttcf";
}

} // namespace

const TFaceRegistry& TFaceRegistry::instance()
{
    static const TFaceRegistry registry;
    return registry;
}

TFaceRegistry::TFaceRegistry() = default;

const QString& TFaceRegistry::family(int face) const
{
    // Each face file is registered when a font first asks for it: the first
    // frame needs only the window's faces, not the formula faces.
    const std::size_t i = static_cast<std::size_t>(face);
    std::call_once(FRegistered[i], [this, i] {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(faceFiles[i].regular));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            FFamilies[i] = families.first();
    });
    return FFamilies[i];
}

void TFaceRegistry::loadStyle(int face, bool bold, bool italic) const
{
    // The formulas use the regular faces only; a styled face file is read
    // when a font first asks for it, which keeps it out of the start-up.
    if (face < 0 || (!bold && !italic) || family(face).isEmpty())
        return;
    const std::size_t style = (bold ? 0u : 1u) + (bold && italic ? 2u : 0u);
    const char* file = faceFiles[static_cast<std::size_t>(face)].styles[style];
    if (!file)
        return;
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    std::array<bool, 3>& loaded = FStylesLoaded[static_cast<std::size_t>(face)];
    if (loaded[style])
        return;
    loaded[style] = true;
    QFontDatabase::addApplicationFont(QString::fromUtf8(file));
}

int TFaceRegistry::faceIndex(const std::string& lowerName)
{
    for (const auto& n : namedFaces)
        if (n.name == lowerName)
            return n.face;
    return -2;
}

bool TFaceRegistry::isInstalled(std::string_view name) const
{
    const int face = faceIndex(lowerCase(name));
    if (face >= 0)
        return !faceFile(name).isEmpty();
    if (face == -1)
        return false;
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&](const QString& f) { return f.compare(wanted, Qt::CaseInsensitive) == 0; });
}

QString TFaceRegistry::faceFile(std::string_view name) const
{
    // Asked when a formula's fonts are chosen, already while the window is
    // built: registering the face here would empty Qt's font cache in the
    // middle of the start-up, so only the file's first bytes are looked at.
    // Each formula asks for each of its faces, so the answer is kept.
    const int face = faceIndex(lowerCase(name));
    if (face < 0)
        return {};
    const std::size_t i = static_cast<std::size_t>(face);
    std::call_once(FDateiGeprueft[i], [this, i] {
        const QString file = QString::fromUtf8(faceFiles[i].regular);
        if (istSchriftdatei(file))
            FDateien[i] = file;
    });
    return FDateien[i];
}

bool TFaceRegistry::drawsRawCodes(std::string_view name)
{
    const int face = faceIndex(lowerCase(name));
    return face >= 0 && faceFiles[static_cast<std::size_t>(face)].rawCodes;
}

QFont TFaceRegistry::font(std::string_view name, bool bold, bool italic, int sizePt, bool antialias) const
{
    return fontInPixels(name, bold, italic, pixelSize(sizePt), antialias);
}

QFont TFaceRegistry::fontInPixels(std::string_view name, bool bold, bool italic, int pixels, bool antialias) const
{
    const int face = faceIndex(lowerCase(name));
    loadStyle(face, bold, italic);
    const QString registriert = face >= 0 ? family(face) : QString();
    QFont f(!registriert.isEmpty() ? registriert : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(
        QFont::StyleStrategy((antialias ? QFont::PreferAntialias : QFont::NoAntialias) | QFont::NoFontMerging));
    return f;
}

QRawFont TFaceRegistry::rawFont(std::string_view name, bool bold, bool italic, int pixels) const
{
    const int face = faceIndex(lowerCase(name));
    const qreal size = std::max(1, pixels);
    // Read straight from the file, without registering the face.
    if (face >= 0) {
        const TFaceFiles& files = faceFiles[static_cast<std::size_t>(face)];
        const int style = (bold ? 1 : 0) + (italic ? 2 : 0);
        const char* file = style > 0 && files.styles[static_cast<std::size_t>(style - 1)]
                               ? files.styles[static_cast<std::size_t>(style - 1)]
                               : files.regular;
        QRawFont raw(faceFileData(file), size, QFont::PreferFullHinting);
        if (raw.isValid())
            return raw;
    }
    QFont f = fontInPixels(name, bold, italic, pixels, true);
    f.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return QRawFont::fromFont(f);
}

int TFaceRegistry::pixelSize(int sizePt)
{
    // Windows' MulDiv(size, 96, 72): rounded, halves away from zero.
    return std::max(1, (std::clamp(sizePt, 0, 100000) * Dpi + 36) / 72);
}

} // namespace quotaro
