#include "tex/layout/LineBreaking.h"

#include "tex/parser/Befehle.h"

#include <utility>
#include <vector>

namespace quotaro {

namespace {

enum class TStelle { Wortzwischenraum, Relation };

// A place where a line may break: the atoms von..bis-1 give way, the line
// before ends at x links and the next goes on from x weiter.
struct TBruchstelle {
    int von;
    int bis;
    int links;
    int weiter;
};

bool istWortzwischenraum(const TTexAtom& a)
{
    if (a.FTyp == ttText)
        return static_cast<const TTexText&>(a).text() == " ";
    if (a.FTyp != ttSpace)
        return false;
    // A space of two quads or more parts the items of a line (the
    // statistics' figures), so a line may break there as at a word space.
    const TTexBefehl* b = TexBefehlVon(a.FStr);
    return b && (b->abstand == TTexAbstand::Leerzeichen || (b->abstand == TTexAbstand::Anteil && b->anteil >= 2));
}

bool istRelation(const TTexAtom& a)
{
    if (a.FTyp == ttChar)
        return a.FStr == "=" || a.FStr == "<" || a.FStr == ">";
    if (a.FTyp != ttSymbol)
        return false;
    const TTexBefehl* b = TexBefehlVon(a.FStr);
    return b && b->relation;
}

// A group that its line laid out as part of itself, of one line and without
// a background or editing of its own: a break inside it splits it in two.
bool fliesst(const TTexAtom& a)
{
    if (a.FTyp != ttBegin)
        return false;
    const auto& g = static_cast<const TTexBegin&>(a);
    return g.FLinkNextLineInCurrentBlockElseEnd == g.FLink && !g.FBgColor && !g.FIstBlockEditierbar;
}

class TUmbruch {
public:
    TUmbruch(const TTexAtomList& atome, const std::vector<TTexAtomLage>& lagen, int breite)
        : A(atome),
          FLagen(lagen),
          FBreite(breite)
    {
    }

    // The breaks of this kind for every line of the root that is too wide.
    std::vector<TTexLineBreak> umbrueche(TStelle art) const
    {
        std::vector<TTexLineBreak> out;
        std::vector<TBruchstelle> stellen;
        const int ende = A.high();
        for (int r = 0;;) {
            const auto& zeile = static_cast<const TTexBegin&>(A.atom(r));
            int naechste = zeile.FLinkNextLineInCurrentBlockElseEnd;
            if (naechste <= r || naechste > ende)
                naechste = ende;
            if (zeile.FWidth > FBreite) {
                stellen.clear();
                sammle(r + 1, naechste, true, art, stellen);
                brich(stellen, zeile.FWidth, einzug(r + 1, naechste), out);
            }
            if (naechste == ende)
                return out;
            r = naechste;
        }
    }

private:
    const TTexAtomList& A;
    const std::vector<TTexAtomLage>& FLagen;
    const int FBreite;

    const TTexAtomLage& lage(int i) const { return FLagen[static_cast<std::size_t>(i)]; }

    // The places, in order, where the atoms von..ende-1 of a line (ende its
    // last atom) may break; a relation sign counts only on the root's line.
    void sammle(int von, int ende, bool wurzel, TStelle art, std::vector<TBruchstelle>& out) const
    {
        for (int i = von; i < ende; i = lage(i).letztes + 1) {
            const TTexAtom& a = A.atom(i);
            if (fliesst(a)) {
                sammle(i + 1, a.FLink, false, art, out);
            } else if (art == TStelle::Wortzwischenraum && istWortzwischenraum(a)) {
                // Spaces in a row are one place; a space that takes no room
                // (in a strut) is none.
                int bis = i + 1;
                while (bis < ende && istWortzwischenraum(A.atom(bis)))
                    ++bis;
                if (lage(bis).x0 > lage(i).x0)
                    out.push_back({i, bis, lage(i).x0, lage(bis).x0});
                i = bis - 1;
            } else if (art == TStelle::Relation && wurzel && istRelation(a)) {
                // The spacing before the sign goes with the break.
                int v = i;
                while (v > von && A.atom(v - 1).FTyp == ttSpace)
                    --v;
                out.push_back({v, i, lage(v).x0, lage(i).x0});
            }
        }
    }

    // The spacing a line of the root begins with, after what takes no room
    // (size, colour, struts), with its width.
    struct TEinzug {
        int von = 0;
        int bis = 0;
        int breite = 0;
    };
    TEinzug einzug(int von, int ende) const
    {
        int e = von;
        while (e < ende && A.atom(e).FTyp != ttSpace && lage(e).x1 == lage(e).x0)
            e = lage(e).letztes + 1;
        int f = e;
        while (f < ende && A.atom(f).FTyp == ttSpace)
            ++f;
        if (f == e || f == ende)
            return {};
        return {e, f, lage(f).x0 - lage(e).x0};
    }

    // First fit: each piece of the line takes as much as fits, so a line
    // breaks as late as it can; what does not fit even alone stands alone.
    void brich(const std::vector<TBruchstelle>& stellen, int zeilenende, const TEinzug& einzug,
               std::vector<TTexLineBreak>& out) const
    {
        int start = 0; // where the current piece begins
        int vorn = 0;  // the indentation it begins with
        const TBruchstelle* beste = nullptr;
        const auto passt = [&](int x) { return vorn + x - start <= FBreite; };
        const auto brichBei = [&](const TBruchstelle& s) {
            out.push_back({s.von, s.bis, einzug.von, einzug.bis});
            start = s.weiter;
            vorn = einzug.breite;
            beste = nullptr;
        };
        for (const TBruchstelle& s : stellen) {
            // No break leaves a line empty.
            if (s.weiter >= zeilenende)
                continue;
            if (s.links > start && !passt(s.links) && beste)
                brichBei(*beste);
            if (s.links <= start)
                continue;
            if (passt(s.links))
                beste = &s;
            else
                brichBei(s);
        }
        if (!passt(zeilenende) && beste)
            brichBei(*beste);
    }
};

} // namespace

TTexUmbrochen MeasureWithLineBreaks(TTexParser& formula, TTexLayoutParameter& parameter, int fontSize, int maxWidth)
{
    if (formula.isEmpty())
        return {};
    std::vector<TTexAtomLage> lagen;
    const auto miss = [&] {
        TTexLayout layout(formula, parameter, nullptr, 0, fontSize);
        if (maxWidth > 0) {
            lagen.assign(static_cast<std::size_t>(formula.getLength()), {});
            layout.lagen = &lagen;
        }
        return layout.CalcOrShowBlock(0, formula.high(), 0, true, fontSize, 0);
    };
    TTexUmbrochen u{miss()};
    // Word spaces first, then, where a piece is still too wide, relation signs.
    for (const TStelle art : {TStelle::Wortzwischenraum, TStelle::Relation}) {
        if (maxWidth <= 0 || u.box.width <= maxWidth)
            break;
        const std::vector<TTexLineBreak> umbrueche = TUmbruch(formula, lagen, maxWidth).umbrueche(art);
        if (umbrueche.empty())
            continue;
        formula.InsertLineBreaks(umbrueche);
        u = {miss(), true};
    }
    return u;
}

} // namespace quotaro
