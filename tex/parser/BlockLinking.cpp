#include "support/Errors.h"
#include "support/Zahltext.h"
#include "tex/parser/TexParser.h"

#include <string>
#include <vector>

namespace quotaro {

// Both passes walk nested blocks with a stack of their own instead of
// recursing, so that no nesting depth can exhaust the call stack.

void TTexParser::LinkNewLineAtoms(int L, int R)
{
    const TTexAtomTyp t = atom(L).FTyp;
    if (t != ttBegin && t != ttNewLine && t != ttLeft)
        throw Exception("Error in TTexFormel.linkNewLineAtoms: Atom at index " + GanzzahlText(L)
                        + " is not of type ttBegin or ttLeft or ttNewLine");
    struct Block {
        int end;
        int prevLine; // the begin or the last line break met so far
    };
    static_cast<TTexBegin&>(atom(L)).FLinkNextLineInCurrentBlockElseEnd = R;
    std::vector<Block> blocks{{R, L}};
    int j = L + 1;
    while (!blocks.empty()) {
        Block& b = blocks.back();
        if (j >= b.end) {
            j = b.end + 1;
            blocks.pop_back();
            continue;
        }
        TTexAtom& a = atom(j);
        if (a.FTyp == ttNewLine) {
            static_cast<TTexBegin&>(atom(b.prevLine)).FLinkNextLineInCurrentBlockElseEnd = j;
            static_cast<TTexBegin&>(a).FLinkNextLineInCurrentBlockElseEnd = b.end;
            b.prevLine = j;
        } else if (a.FTyp == ttBegin || a.FTyp == ttLeft) {
            static_cast<TTexBegin&>(a).FLinkNextLineInCurrentBlockElseEnd = a.FLink;
            blocks.push_back({a.FLink, j});
        }
        ++j;
    }
}

void TTexParser::LinkEachAtomToBeginOfItsBlock(int L, int R)
{
    TTexAtom& first = atom(L);
    if (first.FTyp != ttBegin && first.FTyp != ttLeft)
        throw Exception("Error in TTexFormel.linkEachAtomToBeginOfItsBlock: First Atom at index " + GanzzahlText(L)
                        + " is not of type ttBegin or ttLeft");
    struct Block {
        TTexAtom* begin;
        int end;
        TTexAtom* lineStart;
    };
    // A block's begin is its own block begin and line start; its parent is
    // set by the enclosing block (none for the root).
    first.FBeginOfBlock = &first;
    first.FPrevLineStartInThisBlock = &first;
    std::vector<Block> blocks{{&first, R, &first}};
    int j = L + 1;
    while (!blocks.empty()) {
        Block& b = blocks.back();
        if (j >= b.end) {
            TTexAtom& end = atom(b.end);
            end.FParent = b.begin;
            end.FBeginOfBlock = b.begin;
            end.FPrevLineStartInThisBlock = b.lineStart;
            j = b.end + 1;
            blocks.pop_back();
            continue;
        }
        TTexAtom& a = atom(j);
        if (a.FTyp == ttNewLine) {
            a.FBeginOfBlock = b.begin;
            a.FPrevLineStartInThisBlock = b.lineStart;
            a.FParent = b.begin;
            b.lineStart = &a;
        } else if (a.FTyp == ttBegin || a.FTyp == ttLeft) {
            a.FParent = b.lineStart;
            a.FBeginOfBlock = &a;
            a.FPrevLineStartInThisBlock = &a;
            blocks.push_back({&a, a.FLink, &a});
        } else {
            a.FBeginOfBlock = b.begin;
            a.FPrevLineStartInThisBlock = b.lineStart;
            a.FParent = b.lineStart;
        }
        ++j;
    }
}

} // namespace quotaro
