/*
 * Marks where a caret may stand and hands the editable state of a block down to the blocks inside
 * it. Both passes follow the links between begin and end atoms, so these must be set first.
 */
#include "tex/parser/TexParser.h"

namespace quotaro {

// The end of the root, of a root's radicand or index, of a script and of a
// fraction's numerator or denominator: a caret may stand there.
bool TTexParser::isCursorStopEnd(int i) const
{
    const TTexAtom& end = atom(i);
    // Link 0 leads to the first atom, the begin of the root.
    if (end.FLink == 0)
        return true;
    // The atom before the group's begin tells what the group belongs to.
    const int before = end.FLink - 1;
    if (before < 0)
        return false;
    const TTexAtom& b = atom(before);
    switch (b.FTyp) {
    case ttSqrt:
    case ttHoch:
    case ttTief:
    case ttFrac:
    case ttTFrac:
        return true;
    case ttEnd:
        if (b.FStr == "]")
            return true;
        // In \frac{a}{b} the denominator's begin follows the numerator's end, whose link minus one
        // is \frac.
        return b.FLink >= 1 && (isTypAtIndex(ttFrac, b.FLink - 1) || isTypAtIndex(ttTFrac, b.FLink - 1));
    default:
        return false;
    }
}

void TTexParser::InsertCursorStops(int L, int R)
{
    for (int i = L; i <= R; ++i) {
        TTexAtom& a = atom(i);
        switch (a.FTyp) {
        case ttNewLine:
        case ttNumber:
        case ttLetter:
        case ttGreek:
        case ttSymbol:
        case ttChar:
        case ttFunction:
        case ttText:
        case ttHoch:
        case ttTief:
        case ttFrac:
        case ttTFrac:
        case ttSqrt:
        case ttBinom:
            a.FCursorAllowed = true;
            break;
        case ttLeft:
            // Pairing must come first: it gives an added bracket its partner's kind, which may be
            // invisible.
            a.FCursorAllowed = static_cast<TTexLeftBracket&>(a).FBracketData->FBracketTyp != tbInvisible;
            break;
        case ttRight:
            a.FCursorAllowed = static_cast<TTexRightBracket&>(a).FBracketData->FBracketTyp != tbInvisible;
            break;
        case ttEnd:
            a.FCursorAllowed = isCursorStopEnd(i);
            break;
        default:
            break;
        }
    }
}

void TTexParser::PassThroughEditStates()
{
    for (int i = 0; i <= high(); ++i) {
        TTexAtom& a = atom(i);
        if (a.FTyp != ttBegin || !static_cast<TTexBegin&>(a).FIstBlockEditierbar)
            continue;
        for (int j = i + 1; j < a.FLink; ++j)
            if (atom(j).FTyp == ttBegin)
                static_cast<TTexBegin&>(atom(j)).SetEditierbar(true);
        // The inner blocks are done, so the walk resumes after this block's end.
        i = a.FLink;
    }
}

} // namespace quotaro
