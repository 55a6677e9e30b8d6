/*
 * Moves an element found by value to the end of an int or bool ring and writes such a ring as
 * text, through two templates both ring types share.
 */
#include "support/RandomRing.h"
#include "support/Zahltext.h"

namespace quotaro {
namespace {

template <typename T, typename Fmt> std::string ringToString(const TRandomRing<T>& r, Fmt fmt)
{
    std::string s;
    for (int i = 0; i < r.FCount; ++i) {
        if (i > 0)
            s += ';';
        // Elements 3, 5, 8 at position 1 give 3;►5;8, and once over 3;5;8►.
        if (i == r.FPos)
            s += "►";
        s += fmt(r.FList[i]);
    }
    if (r.isOver())
        s += "►";
    return s;
}

template <typename T> void moveFirstMatchToEnd(TRandomRing<T>& r, const T& e)
{
    // The last place is not searched, since a match there needs no move. moveToEnd swaps, so 2 in
    // 1,2,3,4 gives 1,4,3,2.
    for (int p = 0; p < r.high(); ++p)
        if (r.FList[p] == e) {
            r.moveToEnd(p);
            return;
        }
}

} // namespace

TRandomRingInt& TRandomRingInt::moveElementToEnd(int Element)
{
    moveFirstMatchToEnd<int>(*this, Element);
    return *this;
}

std::string TRandomRingInt::toString() const
{
    return ringToString(*this, [](int v) { return GanzzahlText(v); });
}

TRandomRingBool& TRandomRingBool::moveElementToEnd(bool Element)
{
    moveFirstMatchToEnd<bool>(*this, Element);
    return *this;
}

std::string TRandomRingBool::toString() const
{
    return ringToString(*this, [](bool v) { return std::string(v ? "W" : "F"); });
}

} // namespace quotaro
