#include "TexFormelAnsicht.h"

#include "TexFormel.h"

#include "Anwendung.h"
#include "TexScrollBox.h"

#include <exception>

namespace quotaro {
namespace {

class TTexFormelAnsicht : public TFormelAnsicht {
public:
    TTexFormelAnsicht(TTexScrollBox* box, TFormelRolle rolle)
        : FFormel(box)
    {
        FFormel.FUpperBorder = 5;
        FFormel.FLowerBorder = 5;
        FFormel.FLeftBorder = 0;
        FFormel.FRightBorder = 5;
        FFormel.FVerticalAlignment = taVerticalCenter;
        FFormel.FAlignment = taLeftJustify;
        switch (rolle) {
        case TFormelRolle::Aufgabenstellung:
            // Large print breaks long problems and solution paths into lines
            // of the box's width instead of scrolling them sideways; the
            // problem's box is as tall as its lines, the solution path's
            // scrolls them.
            FFormel.FBreakLines = true;
            box->SizeByContent = true;
            break;
        case TFormelRolle::Loesungsweg:
            FFormel.FBreakLines = true;
            // Small fractions and tight fraction bars keep solution paths compact.
            FFormel.FParameter.PERC_FONTSIZE_TFRAC = 0.8;
            FFormel.FParameter.VERT_ABSTAND_BRUCHSTRICH_ZU_ZAEHLERBOTTOMLINIE = 0.1;
            FFormel.FParameter.VERT_ABSTAND_BRUCHSTRICH_ZU_NENNERTOPLINIE = 0.1;
            break;
        case TFormelRolle::StatistikLinks:
            // In large print the figures go on in a second line.
            FFormel.FBreakLines = true;
            box->SizeByContent = true;
            FFormel.FVerticalAlignment = taAlignTop;
            FFormel.FUpperBorder = 1;
            FFormel.FLowerBorder = 1;
            FFormel.FLeftBorder = 5;
            FFormel.FRightBorder = 1;
            break;
        }
    }

    void SetAlignment(TFormelAusrichtung a) override
    {
        FFormel.FAlignment = a == TFormelAusrichtung::Mitte ? taCenter : taLeftJustify;
    }
    void show(std::string_view s) override
    {
        try {
            FFormel.show(s);
        } catch (const std::exception& e) {
            // A formula that cannot be typeset leaves the view empty rather
            // than the window half built, and is told all the same.
            resetAndShow();
            TAnwendung::MeldeSpaeter(QString::fromUtf8(e.what()));
        }
    }
    void resetAndShow() override
    {
        FFormel.reset();
        FFormel.show();
    }
    bool canShow(std::string_view s) override { return FFormel.canShow(s); }

private:
    TTexFormel FFormel;
};

} // namespace

TFormelAnsichtFabrik TexFormelAnsichten()
{
    return [](TTexScrollBox* box, TFormelRolle rolle) -> std::unique_ptr<TFormelAnsicht> {
        return std::make_unique<TTexFormelAnsicht>(box, rolle);
    };
}

} // namespace quotaro
