#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

#include <array>
#include <mutex>
#include <string>
#include <string_view>

namespace quotaro {

// The faces the typesetter draws. Formula fonts are named by their Windows
// faces; each is drawn here by a metric-compatible face loaded once from its
// own file (never through fontconfig's aliases), so that the glyph tables
// describe exactly the pixels that are drawn.
class TFaceRegistry {
public:
    static constexpr int Dpi = 96;

    // Registers each face file with the font database when a font of it is
    // first asked for; a QGuiApplication must exist.
    static const TFaceRegistry& instance();

    // Whether a face of this name can be drawn (case-insensitive). The Windows
    // names of the formula fonts count only when their face file can be read
    // and begins like a face;
    // Comic Sans MS, MathHandNew and cmex10 have no face here at all. Any
    // other name is looked up among the installed families.
    bool isInstalled(std::string_view name) const;

    // The file of the face drawn for a name (regular style); empty when the
    // name is none of the formula fonts or its file is no face.
    QString faceFile(std::string_view name) const;

    // The font for a face, style and size in points. The size is set as a
    // pixel size, so measuring and drawing use the same pixels on any device.
    // Hinting is fixed and no other face fills in missing glyphs, so what is
    // drawn does not depend on the desktop's font settings.
    QFont font(std::string_view name, bool bold, bool italic, int sizePt, bool antialias = false) const;
    // The same font at a pixel size (at least 1).
    QFont fontInPixels(std::string_view name, bool bold, bool italic, int pixels, bool antialias) const;

    // The face a formula font is drawn with, read from its own file (the
    // style's file where there is one) and fully hinted: the same glyphs on
    // every machine with the same files, whatever the desktop's hinting and
    // sub-pixel settings. Drawn through a QPainter it is anti-aliased in
    // grey-scale unless the desktop's fontconfig turns anti-aliasing off. A
    // name without a face file gets the installed family's face.
    QRawFont rawFont(std::string_view name, bool bold, bool italic, int pixels) const;

    // Whether the face drawn for a name reaches its glyphs by raw 8-bit codes
    // at U+0000..U+00FF rather than by Unicode (case-insensitive).
    static bool drawsRawCodes(std::string_view name);

    // Points at 96 dpi, rounded like the Windows font mapper; at least 1.
    static int pixelSize(int sizePt);

private:
    TFaceRegistry();

    // The face index drawn for a lower-case name: -1 for a name of a formula
    // font without a face, -2 for any other name.
    static int faceIndex(const std::string& lowerName);

    // The family of a face, its regular file registered with the font
    // database on the first call; empty when the file did not load.
    const QString& family(int face) const;
    // Registers the file of a face's style with the font database, once.
    void loadStyle(int face, bool bold, bool italic) const;

    mutable std::array<QString, 4> FFamilies;
    mutable std::array<std::once_flag, 4> FRegistered;
    // Per face: its regular file, once it was seen to begin like a face.
    mutable std::array<QString, 4> FDateien;
    mutable std::array<std::once_flag, 4> FDateiGeprueft;
    // Per face: whether its bold, italic and bold italic files are registered.
    mutable std::array<std::array<bool, 3>, 4> FStylesLoaded{};
};

} // namespace quotaro
