#include "support/Errors.h"
#include "support/Zahltext.h"
#include "tex/parser/TexParser.h"
#include "tex/parser/intern/AtomListRebuild.h"

#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

namespace {

// The characters of valid UTF-8 text, as views into it: the tokens were
// decoded before, so the lead bytes can be trusted.
std::vector<std::string_view>& charactersOf(std::string_view s, std::vector<std::string_view>& out)
{
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

void TTexParser::SplitNumbersAndLettersIntoSingleAtoms()
{
    TAtomListRebuild out(List, FUmbau.atome, FUmbau.index);
    std::vector<std::string_view> chars;
    for (int c = 0; c <= high(); ++c) {
        TTexAtom& a = atom(c);
        if (a.FTyp == ttNumber || a.FTyp == ttLetter) {
            charactersOf(a.FStr, chars);
            out.keep(c);
            for (std::size_t k = 1; k < chars.size(); ++k)
                out.add(neu<TTexAtom>(std::string(chars[k]), a.FTyp, a.FPosInString + static_cast<int>(k)));
            if (chars.size() > 1)
                a.FStr.resize(chars[0].size());
        } else if (a.FTyp == ttText) {
            auto& t = static_cast<TTexText&>(a);
            charactersOf(t.FText, chars);
            out.keep(c);
            if (chars.size() > 1) {
                // Text characters count from the one after "\text{".
                for (std::size_t k = 1; k < chars.size(); ++k) {
                    const int pos = t.FPosInString + static_cast<int>(k) + 6;
                    out.add(neu<TTexText>("\\text", ttText, pos, std::string(chars[k])));
                }
                t.FText.resize(chars[0].size());
                t.FPosInString += 6;
            }
        } else {
            out.keep(c);
        }
    }
    out.finish();
}

std::int32_t TTexParser::atomPosInStringOtherwisePosAfterString(int i) const
{
    if (i < 0)
        throw Exception("Error in TTexFormel.atomPosInStringOtherwisePosAfterString: Index " + GanzzahlText(i)
                        + " is out of bounds");
    return i < getLength() ? atom(i).FPosInString : TexStringLength() + 1;
}

void TTexParser::AddTempBrackets()
{
    if (isEmpty())
        throw Exception("Error in TTexFormel.AddTempBrackets: ttBegin- and ttEnd-Delimiters are missing");
    AddTempBracketsInBlock(1, high());
}

// Counts over every block of L..E, nested ones included, how many \left
// wait for a \right at its end and how many \right lack a \left at its
// start. The blocks are walked with a stack of their own, so that no nesting
// depth can exhaust the call stack.
std::vector<TTexParser::MissingBrackets> TTexParser::missingBrackets(int L, int E) const
{
    struct Block {
        int L, E;
        int open = 0;      // \left still waiting for its \right
        int unmatched = 0; // \right without a \left before it
    };
    std::vector<MissingBrackets> missing(List.size());
    std::vector<Block> blocks{{L, E}};
    int j = L;
    while (!blocks.empty()) {
        Block& b = blocks.back();
        if (j > b.E) {
            // A block's start and its end are never those of another block.
            missing[static_cast<std::size_t>(b.L)].lefts = b.unmatched;
            missing[static_cast<std::size_t>(b.E)].rights = b.open;
            j = b.E + 1;
            blocks.pop_back();
            continue;
        }
        const TTexAtom& a = atom(j);
        if (a.FTyp == ttBegin) {
            blocks.push_back({j + 1, a.FLink});
            ++j;
            continue;
        }
        if (a.FTyp == ttLeft)
            ++b.open;
        else if (a.FTyp == ttRight && b.open > 0)
            --b.open;
        else if (a.FTyp == ttRight)
            ++b.unmatched;
        ++j;
    }
    return missing;
}

int TTexParser::AddTempBracketsInBlock(int L, int E)
{
    const std::vector<MissingBrackets> missing = missingBrackets(L, E);
    int total = 0;
    for (const MissingBrackets& m : missing)
        total += m.lefts + m.rights;

    // The list is rebuilt once with the missing brackets in place; each takes
    // the position of the atom it is inserted before.
    if (total > 0) {
        TAtomListRebuild out(List, FUmbau.atome, FUmbau.index);
        for (int k = 0; k <= high(); ++k) {
            const MissingBrackets& m = missing[static_cast<std::size_t>(k)];
            const std::int32_t pos = atomPosInStringOtherwisePosAfterString(k);
            for (int n = 0; n < m.rights; ++n)
                out.add(neu<TTexRightBracket>("\\right", ttRight, pos, tbUninitialized, true));
            for (int n = 0; n < m.lefts; ++n)
                out.add(neu<TTexLeftBracket>("\\left", ttLeft, pos, tbUninitialized, true));
            out.keep(k);
        }
        out.finish();
    }
    pairBrackets(L, E + total);
    return total;
}

// Each block of L..E is balanced now: each \right closes the innermost \left
// open before it in the same block. One walk pairs them all; a group's
// brackets wait above those of the blocks around it.
void TTexParser::pairBrackets(int L, int E)
{
    std::vector<int> waiting;
    std::vector<std::size_t> groupStart;
    for (int j = L; j <= E; ++j) {
        TTexAtom& a = atom(j);
        if (a.FTyp == ttBegin) {
            groupStart.push_back(waiting.size());
        } else if (a.FTyp == ttEnd && !groupStart.empty()) {
            waiting.resize(groupStart.back());
            groupStart.pop_back();
        } else if (a.FTyp == ttLeft) {
            waiting.push_back(j);
        } else if (a.FTyp == ttRight) {
            if (waiting.size() == (groupStart.empty() ? 0 : groupStart.back()))
                throw Exception("Error in TTexFormel.AddTempBrackets: '\\right' at index " + GanzzahlText(j)
                                + " has no '\\left'");
            const int l = waiting.back();
            waiting.pop_back();
            atom(l).FLink = j;
            a.FLink = l;
            TBracketData& left = *static_cast<TTexLeftBracket&>(atom(l)).FBracketData;
            TBracketData& right = *static_cast<TTexRightBracket&>(a).FBracketData;
            if (left.FBracketTyp == tbUninitialized)
                left.FBracketTyp = right.FBracketTyp;
            else if (right.FBracketTyp == tbUninitialized)
                right.FBracketTyp = left.FBracketTyp;
        }
    }
}

} // namespace quotaro
