#include "window/TexFormelAnsicht.h"

#include "platform/Anwendung.h"
#include "tex/formel/TexFormel.h"
#include "tex/view/TexScrollBox.h"

#include <exception>

namespace quotaro {
namespace {

class TTexFormelAnsicht : public TFormelAnsicht {
public:
    TTexFormelAnsicht(TTexScrollBox* box, TFormelRolle rolle)
        : FBox(box)
    {
        TTexFormel& f = box->formel();
        f.FUpperBorder = 5;
        f.FLowerBorder = 5;
        f.FLeftBorder = 0;
        f.FRightBorder = 5;
        f.FVerticalAlignment = taVerticalCenter;
        f.FAlignment = taLeftJustify;
        switch (rolle) {
        case TFormelRolle::Aufgabenstellung:
            // Large print breaks long problems and solution paths into lines
            // of the box's width instead of scrolling them sideways; the
            // problem's box is as tall as its lines, the solution path's
            // scrolls them.
            box->BreakLines = true;
            box->SizeByContent = true;
            break;
        case TFormelRolle::Loesungsweg:
            box->BreakLines = true;
            // Small fractions and tight fraction bars keep solution paths compact.
            f.FParameter.PERC_FONTSIZE_TFRAC = 0.8;
            f.FParameter.VERT_ABSTAND_BRUCHSTRICH_ZU_ZAEHLERBOTTOMLINIE = 0.1;
            f.FParameter.VERT_ABSTAND_BRUCHSTRICH_ZU_NENNERTOPLINIE = 0.1;
            break;
        case TFormelRolle::StatistikLinks:
            // In large print the figures go on in a second line.
            box->BreakLines = true;
            box->SizeByContent = true;
            f.FVerticalAlignment = taAlignTop;
            f.FUpperBorder = 1;
            f.FLowerBorder = 1;
            f.FLeftBorder = 5;
            f.FRightBorder = 1;
            break;
        }
    }

    void SetAlignment(TFormelAusrichtung a) override
    {
        FBox->formel().FAlignment = a == TFormelAusrichtung::Mitte ? taCenter : taLeftJustify;
    }
    void show(std::string_view s) override
    {
        try {
            FBox->showFormula(s);
        } catch (const std::exception& e) {
            // A formula that cannot be typeset leaves the view empty rather
            // than the window half built, and is told all the same.
            resetAndShow();
            TAnwendung::MeldeSpaeter(QString::fromUtf8(e.what()));
        }
    }
    void resetAndShow() override
    {
        FBox->formel().reset();
        FBox->showFormula();
    }
    bool canShow(std::string_view s) override { return FBox->canShow(s); }

private:
    // The page's box; not owned.
    TTexScrollBox* FBox;
};

} // namespace

TFormelAnsichtFabrik TexFormelAnsichten()
{
    return [](TTexScrollBox* box, TFormelRolle rolle) -> std::unique_ptr<TFormelAnsicht> {
        return std::make_unique<TTexFormelAnsicht>(box, rolle);
    };
}

} // namespace quotaro
