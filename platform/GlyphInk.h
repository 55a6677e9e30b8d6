#pragma once

#include <QFont>
#include <QString>

namespace quotaro {

// Where the ink of a drawn text lies in the font's cell: empty rows above
// and below the ink, empty columns between the origin and the ink and between
// the ink and the advance position (negative when the ink reaches past
// them), and the ink width. Text without ink fills the whole cell: all free
// values 0 and the advance as its width.
struct TGlyphInk {
    bool inked = false;
    int overFree = 0;
    int underFree = 0;
    int leftFree = 0;
    int rightFree = 0;
    int exactWidth = 0;
};

// Draws the text once, as the renderer does, and scans the pixels.
TGlyphInk MeasureGlyphInk(const QFont& font, const QString& text);

} // namespace quotaro
