#include "support/Errors.h"
#include "tex/parser/Befehle.h"
#include "tex/parser/TexParser.h"
#include "tex/parser/intern/AtomListRebuild.h"

#include <utility>
#include <vector>

namespace quotaro {

namespace {

// A copy of a size, colour or spacing atom for the start of a new line.
TAtomZeiger<TTexAtom> kopie(TTexAtomList& liste, const TTexAtom& a, int pos)
{
    TAtomZeiger<TTexAtom> k;
    if (a.FTyp == ttColor) {
        const auto& c = static_cast<const TTexColor&>(a);
        auto farbe = liste.neu<TTexColor>(c.FStr, ttColor, pos);
        farbe->Fname = c.Fname;
        farbe->setRGB(c.R(), c.G(), c.B());
        farbe->setVisible(c.Fvisible);
        farbe->setNoWidth(c.FNoWidth);
        k = std::move(farbe);
    } else if (a.FTyp == ttFontsize) {
        const auto& g = static_cast<const TTexFontSize&>(a);
        auto groesse = liste.neu<TTexFontSize>(g.FStr, ttFontsize, pos);
        groesse->FSize = g.FSize;
        groesse->FBaseLineSkip = g.FBaseLineSkip;
        k = std::move(groesse);
    } else {
        k = liste.neu<TTexAtom>(a.FStr, a.FTyp, pos);
    }
    k->FBefehl = a.FBefehl;
    return k;
}

} // namespace

void TTexParser::InsertLineBreaks(std::span<const TTexLineBreak> breaks)
{
    if (breaks.empty())
        return;
    // A block open at the atom being copied: where its current piece begins
    // in the new list and what its current line has set so far.
    struct Ebene {
        int beginn;
        bool gruppe;          // a plain group "{...}", which a break may split
        bool geteilt = false; // its pieces are linked once it ends
        const TTexAtom* groesse = nullptr;
        const TTexAtom* farbe = nullptr;
    };
    std::vector<Ebene> ebenen;
    std::vector<std::pair<int, int>> stuecke; // begin and end of each piece of a split group, new indices
    // The rebuild moves the atoms on; these stay where they are until it finishes.
    std::vector<const TTexAtom*> alt;
    alt.reserve(List.size());
    for (const auto& a : List)
        alt.push_back(a.get());
    const TTexBefehl* zeilenumbruch = FindeTexBefehl("\\");

    TAtomListRebuild out(List, FUmbau.atome, FUmbau.index);
    int n = 0;
    const auto neues = [&](TAtomZeiger<TTexAtom> a) {
        out.add(std::move(a));
        return n++;
    };
    const auto setzeFort = [&](const Ebene& e, int pos) {
        for (const TTexAtom* a : {e.groesse, e.farbe})
            if (a)
                neues(kopie(*this, *a, pos));
    };
    std::size_t k = 0;
    const int letztes = static_cast<int>(alt.size()) - 1;
    for (int i = 0; i <= letztes; ++i) {
        if (k < breaks.size() && breaks[k].from == i) {
            const TTexLineBreak& b = breaks[k++];
            const int pos = alt[static_cast<std::size_t>(i)]->FPosInString;
            for (std::size_t e = ebenen.size(); e-- > 1;) {
                if (!ebenen[e].gruppe)
                    throw Exception("Error in TTexFormel.InsertLineBreaks: a line break inside a construct");
                stuecke.emplace_back(ebenen[e].beginn, neues(neu<TTexAtom>("}", ttEnd, pos)));
            }
            auto zeile = neu<TTexBegin>("\\\\", ttNewLine, pos);
            zeile->FBefehl = zeilenumbruch;
            neues(std::move(zeile));
            setzeFort(ebenen.front(), pos);
            for (int j = b.indentFrom; j < b.indentTo; ++j)
                neues(kopie(*this, *alt[static_cast<std::size_t>(j)], pos));
            for (std::size_t e = 1; e < ebenen.size(); ++e) {
                ebenen[e].beginn = neues(neu<TTexBegin>("{", ttBegin, pos));
                ebenen[e].geteilt = true;
                setzeFort(ebenen[e], pos);
            }
            i = b.to - 1;
            continue;
        }
        const TTexAtom& a = *alt[static_cast<std::size_t>(i)];
        switch (a.FTyp) {
        case ttBegin:
        case ttLeft:
            ebenen.push_back({n, a.FTyp == ttBegin && a.FStr == "{"});
            break;
        case ttEnd:
        case ttRight:
            if (ebenen.back().geteilt)
                stuecke.emplace_back(ebenen.back().beginn, n);
            ebenen.pop_back();
            break;
        case ttNewLine:
            ebenen.back().groesse = ebenen.back().farbe = nullptr;
            break;
        case ttColor:
            ebenen.back().farbe = &a;
            break;
        case ttFontsize:
            ebenen.back().groesse = &a;
            break;
        default:
            break;
        }
        out.keep(i);
        ++n;
    }
    out.finish();
    for (const auto& [beginn, ende] : stuecke) {
        atom(beginn).FLink = ende;
        atom(ende).FLink = beginn;
    }
    LinkNewLineAtoms(0, high());
    LinkEachAtomToBeginOfItsBlock(0, high());
    InsertCursorStops(0, high());
}

} // namespace quotaro
