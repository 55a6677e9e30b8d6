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
                for (std::size_t k = 1; k < chars.size(); ++k)
                    split.push_back(
                        std::make_unique<TTexText>("\\text", ttText, t.FPosInString + static_cast<int>(k) + 6, chars[k]));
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
    int total = 0;
    int open = 0;
    int unmatched = 0;
    for (int j = L; j <= E; ++j) {
        const TTexAtomTyp t = atom(j).FTyp;
        if (t == ttBegin) {
            const int inserted = AddTempBracketsInBlock(j + 1, atom(j).FLink);
            E += inserted;
            total += inserted;
            j = atom(j).FLink;
        } else if (t == ttLeft) {
            ++open;
        } else if (t == ttRight) {
            if (open > 0)
                --open;
            else
                ++unmatched;
        }
    }
    const std::int32_t endPos = atomPosInStringOtherwisePosAfterString(E);
    for (int k = 0; k < open; ++k)
        insertUnchecked(E, std::make_unique<TTexRightBracket>("\\right", ttRight, endPos, tbUninitialized, true));
    const std::int32_t beginPos = atomPosInStringOtherwisePosAfterString(L);
    for (int k = 0; k < unmatched; ++k)
        insertUnchecked(L, std::make_unique<TTexLeftBracket>("\\left", ttLeft, beginPos, tbUninitialized, true));
    E += open + unmatched;

    for (int j = L; j <= E; ++j) {
        TTexAtom& a = atom(j);
        if (a.FTyp == ttBegin) {
            j = a.FLink;
        } else if (a.FTyp == ttLeft) {
            const int r = FindMatchingTTRight(j);
            a.FLink = r;
            atom(r).FLink = j;
            TBracketData& left = *static_cast<TTexLeftBracket&>(a).FBracketData;
            TBracketData& right = *static_cast<TTexRightBracket&>(atom(r)).FBracketData;
            if (left.FBracketTyp == tbUninitialized)
                left.FBracketTyp = right.FBracketTyp;
            else if (right.FBracketTyp == tbUninitialized)
                right.FBracketTyp = left.FBracketTyp;
        }
    }
    return total + open + unmatched;
}

int TTexParser::FindMatchingTTRight(int j) const
{
    int depth = 1;
    for (int k = j + 1;; ++k) {
        if (k >= getLength())
            throw Exception("Error in TTexFormel.FindMatchingTTRight: Index " + std::to_string(k) + " is out of bounds");
        const TTexAtom& a = atom(k);
        if (a.FTyp == ttBegin)
            k = a.FLink;
        else if (a.FTyp == ttLeft)
            ++depth;
        else if (a.FTyp == ttRight && --depth == 0)
            return k;
    }
}

} // namespace quotaro
