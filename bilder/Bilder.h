#pragma once

#include "widgets/SpaetesBild.h"

#include <QImage>
#include <QSize>

#include <array>
#include <vector>

class QPainter;

namespace quotaro {

// Every picture of the trainer and the desk, named after the control that
// shows it.
enum class TBild {
    UeberschriftStreifen,
    Logo,
    // The teacher's desk's own mark, so that the menu tells the two apart.
    LehrerLogo,
    Start,
    Back,
    Share,
    Zeit,
    Exit,
    Exam,
    SmileyPositiv,
    SmileyNegativ,
    ZeitAbgelaufen,
    Tipp,
    Check,
    Next,
    Insert2,
    Insert3,
    InsertEuro,
    InsertPeriod3,
    InsertPeriod6,
    Trash,
    ToggleW,
    ToggleG,
    ToggleP,
    ToggleDown,
    ToggleUp,
    ToggleUm,
    // The large print option, each step as chosen (and, off, the first).
    Schrift125,
    Schrift150,
    Schrift175,
    Schrift200,
};

inline constexpr std::array<TBild, 31> AlleBilder{
    TBild::UeberschriftStreifen,
    TBild::Logo,
    TBild::LehrerLogo,
    TBild::Start,
    TBild::Back,
    TBild::Share,
    TBild::Zeit,
    TBild::Exit,
    TBild::Exam,
    TBild::SmileyPositiv,
    TBild::SmileyNegativ,
    TBild::ZeitAbgelaufen,
    TBild::Tipp,
    TBild::Check,
    TBild::Next,
    TBild::Insert2,
    TBild::Insert3,
    TBild::InsertEuro,
    TBild::InsertPeriod3,
    TBild::InsertPeriod6,
    TBild::Trash,
    TBild::ToggleW,
    TBild::ToggleG,
    TBild::ToggleP,
    TBild::ToggleDown,
    TBild::ToggleUp,
    TBild::ToggleUm,
    TBild::Schrift125,
    TBild::Schrift150,
    TBild::Schrift175,
    TBild::Schrift200,
};

// The looks a picture comes in: Plain for a picture that never changes;
// Out and In for a pass-over picture (mouse outside, mouse over; the start
// disc uses them for ImageStart and ImageStartHover); Off, OffOver, On and
// OnOver for a toggle picture.
enum class TAnsicht { Plain, Out, In, Off, OffOver, On, OnOver };

// Logical size in pixels, the size of the control that shows the picture.
QSize BildGroesse(TBild bild);

// The looks this picture has, in the order above.
std::vector<TAnsicht> BildAnsichten(TBild bild);

// The control's name ("ImageLogo", "ToggleW", ...), for file names and tests.
const char* BildName(TBild bild);
const char* AnsichtName(TAnsicht ansicht);

// The picture drawn for a device pixel ratio: an ARGB image of
// BildGroesse × dpr pixels whose devicePixelRatio is dpr, so it shows at
// its logical size. Outside the drawn shapes it is transparent. Throws
// std::invalid_argument for a look the picture does not have or a ratio
// outside (0, 16].
QImage Bild(TBild bild, TAnsicht ansicht, qreal dpr);

// Paints the same picture onto p with its top-left corner at (0, 0), in
// logical pixels; p's render hints are set for it. Throws
// std::invalid_argument for a look the picture does not have.
void ZeichneBild(QPainter& p, TBild bild, TAnsicht ansicht);

// The picture as a way to paint it straight onto its control. Throws
// std::invalid_argument for a look the picture does not have.
TSpaetesBild GemaltesBild(TBild bild, TAnsicht ansicht);

} // namespace quotaro
