#include "Errors.h"
#include "TexParser.h"
#include "Utf8.h"

#include <string>
#include <vector>

namespace quotaro {

namespace {

std::vector<std::string> charactersOf(const std::string& s)
{
    std::u32string chars;
    DecodeUtf8(s, chars);
    std::vector<std::string> out;
    for (const char32_t c : chars)
        out.push_back(EncodeUtf8(std::u32string_view(&c, 1)));
    return out;
}

} // namespace

void TTexParser::SplitNumbersAndLettersIntoSingleAtoms()
{
    // The list is rebuilt in one pass, and every link is then moved to the
    // new index of the atom it pointed at (the first part of a split atom).
    std::vector<std::unique_ptr<TTexAtom>> split;
    std::vector<int> newIndex(List.size());
    for (std::size_t c = 0; c < List.size(); ++c) {
        newIndex[c] = static_cast<int>(split.size());
        TTexAtom& a = *List[c];
        if (a.FTyp == ttNumber || a.FTyp == ttLetter) {
            const std::vector<std::string> chars = charactersOf(a.FStr);
            split.push_back(std::move(List[c]));
            for (std::size_t k = 1; k < chars.size(); ++k)
                split.push_back(std::make_unique<TTexAtom>(chars[k], a.FTyp, a.FPosInString + static_cast<int>(k)));
            if (chars.size() > 1)
                a.FStr = chars[0];
        } else if (a.FTyp == ttText) {
            auto& t = static_cast<TTexText&>(a);
            const std::vector<std::string> chars = charactersOf(t.FText);
            split.push_back(std::move(List[c]));
            if (chars.size() > 1) {
                // Text characters count from the one after "\text{".
                for (std::size_t k = 1; k < chars.size(); ++k) {
                    const int pos = t.FPosInString + static_cast<int>(k) + 6;
                    split.push_back(std::make_unique<TTexText>("\\text", ttText, pos, chars[k]));
                }
                t.FText = chars[0];
                t.FPosInString += 6;
            }
        } else {
            split.push_back(std::move(List[c]));
        }
    }
    const auto remap = [&](std::int32_t& link) {
        if (link >= 0 && link < static_cast<int>(newIndex.size()))
            link = newIndex[static_cast<std::size_t>(link)];
    };
    for (const auto& a : split) {
        remap(a->FLink);
        if (a->FTyp == ttBegin)
            remap(static_cast<TTexBegin&>(*a).FLinkNextLineInCurrentBlockElseEnd);
    }
    List = std::move(split);
}

std::int32_t TTexParser::atomPosInStringOtherwisePosAfterString(int i) const
{
    if (i < 0)
        throw Exception("Error in TTexFormel.atomPosInStringOtherwisePosAfterString: Index " + std::to_string(i) +
                        " is out of bounds");
    return i < getLength() ? atom(i).FPosInString : TexStringLength() + 1;
}

void TTexParser::AddTempBrackets()
{
    if (isEmpty())
        throw Exception("Error in TTexFormel.AddTempBrackets: ttBegin- and ttEnd-Delimiters are missing");
    AddTempBracketsInBlock(1, high());
}

int TTexParser::AddTempBracketsInBlock(int L, int E)
{
    // Nested blocks are completed first; they are walked with a stack of
    // their own, so that no nesting depth can exhaust the call stack.
    struct Block {
        int L, E;
        int j;            // the atom looked at next
        int open = 0;     // \left still waiting for its \right
        int unmatched = 0; // \right without a \left before it
        int inserted = 0; // atoms inserted into nested blocks
    };
    std::vector<Block> blocks{{L, E, L}};
    while (true) {
        Block& b = blocks.back();
        if (b.j <= b.E) {
            const TTexAtom& a = atom(b.j);
            if (a.FTyp == ttBegin) {
                const int first = b.j + 1;
                blocks.push_back({first, a.FLink, first});
                continue;
            }
            if (a.FTyp == ttLeft)
                ++b.open;
            else if (a.FTyp == ttRight && b.open > 0)
                --b.open;
            else if (a.FTyp == ttRight)
                ++b.unmatched;
            ++b.j;
            continue;
        }
        const int total = b.inserted + completeBlock(b.L, b.E, b.open, b.unmatched);
        blocks.pop_back();
        if (blocks.empty())
            return total;
        Block& parent = blocks.back();
        parent.E += total;
        parent.inserted += total;
        parent.j = atom(parent.j).FLink + 1;
    }
}

// Inserts the missing partners of the block L..E as temporary brackets and
// pairs its brackets; returns the number of atoms inserted.
int TTexParser::completeBlock(int L, int E, int open, int unmatched)
{
    if (open > 0) {
        const std::int32_t pos = atomPosInStringOtherwisePosAfterString(E);
        TTexAtoms rights;
        for (int k = 0; k < open; ++k)
            rights.push_back(std::make_unique<TTexRightBracket>("\\right", ttRight, pos, tbUninitialized, true));
        insertUnchecked(E, std::move(rights));
    }
    if (unmatched > 0) {
        const std::int32_t pos = atomPosInStringOtherwisePosAfterString(L);
        TTexAtoms lefts;
        for (int k = 0; k < unmatched; ++k)
            lefts.push_back(std::make_unique<TTexLeftBracket>("\\left", ttLeft, pos, tbUninitialized, true));
        insertUnchecked(L, std::move(lefts));
    }
    E += open + unmatched;

    // Now balanced: each \right closes the innermost \left open before it.
    std::vector<int> waiting;
    for (int j = L; j <= E; ++j) {
        TTexAtom& a = atom(j);
        if (a.FTyp == ttBegin) {
            j = a.FLink;
        } else if (a.FTyp == ttLeft) {
            waiting.push_back(j);
        } else if (a.FTyp == ttRight) {
            if (waiting.empty())
                throw Exception("Error in TTexFormel.AddTempBrackets: '\\right' at index " + std::to_string(j) +
                                " has no '\\left'");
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
    return open + unmatched;
}

} // namespace quotaro
