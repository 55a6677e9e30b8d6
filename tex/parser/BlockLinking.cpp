#include "Errors.h"
#include "TexParser.h"

#include <string>

namespace quotaro {

void TTexParser::LinkNewLineAtoms(int L, int R)
{
    const TTexAtomTyp t = atom(L).FTyp;
    if (t != ttBegin && t != ttNewLine && t != ttLeft)
        throw Exception("Error in TTexFormel.linkNewLineAtoms: Atom at index " + std::to_string(L) +
                        " is not of type ttBegin or ttLeft or ttNewLine");
    static_cast<TTexBegin&>(atom(L)).FLinkNextLineInCurrentBlockElseEnd = R;
    int prev = L;
    for (int j = L + 1; j <= R - 1; ++j) {
        TTexAtom& a = atom(j);
        if (a.FTyp == ttNewLine) {
            static_cast<TTexBegin&>(atom(prev)).FLinkNextLineInCurrentBlockElseEnd = j;
            static_cast<TTexBegin&>(a).FLinkNextLineInCurrentBlockElseEnd = R;
            prev = j;
        } else if (a.FTyp == ttBegin || a.FTyp == ttLeft) {
            LinkNewLineAtoms(j, a.FLink);
            j = a.FLink;
        }
    }
}

void TTexParser::LinkEachAtomToBeginOfItsBlock(int L, int R)
{
    TTexAtom& begin = atom(L);
    if (begin.FTyp != ttBegin && begin.FTyp != ttLeft)
        throw Exception("Error in TTexFormel.linkEachAtomToBeginOfItsBlock: First Atom at index " + std::to_string(L) +
                        " is not of type ttBegin or ttLeft");
    begin.FBeginOfBlock = &begin;
    begin.FPrevLineStartInThisBlock = &begin;
    TTexAtom* lineStart = &begin;
    for (int j = L + 1; j <= R - 1; ++j) {
        TTexAtom& a = atom(j);
        a.FBeginOfBlock = &begin;
        a.FPrevLineStartInThisBlock = lineStart;
        if (a.FTyp == ttNewLine) {
            a.FParent = &begin;
            lineStart = &a;
        } else {
            a.FParent = lineStart;
            if (a.FTyp == ttBegin || a.FTyp == ttLeft) {
                LinkEachAtomToBeginOfItsBlock(j, a.FLink);
                j = a.FLink;
            }
        }
    }
    TTexAtom& end = atom(R);
    end.FParent = &begin;
    end.FBeginOfBlock = &begin;
    end.FPrevLineStartInThisBlock = lineStart;
}

} // namespace quotaro
