/*
 * Keeps a formula as a flat list whose structure lies in index links, so inserting and deleting
 * renumber the links of the atoms that stay. reset has to run before the first add, which places
 * atoms in front of the root end and raises without one. The adding overloads all end in the bulk
 * insertUnchecked, which does the renumbering but does not look at the kinds of the atoms.
 */
#include "tex/parser/TexAtomList.h"
#include "support/Zahltext.h"

#include "support/Errors.h"

#include <iterator>
#include <string>
#include <utility>

namespace quotaro {

namespace {

// After the range L..R of n atoms is removed: a link into it is lost, a link
// beyond it moves down.
void fixLinkAfterDelete(std::int32_t& link, int L, int R, int n)
{
    // Deleting 2..3 (n = 2) leaves link 1 alone, turns link 3 into -1 and moves link 5 to 3.
    if (link == -1 || link < L)
        return;
    link = link <= R ? -1 : link - n;
}

} // namespace

TTexAtomList& TTexAtomList::reset()
{
    List.clear();
    // The rebuild buffer can hold atoms from the arena too, so both arrays let go of theirs before
    // the arena is rewound.
    FUmbau.atome.clear();
    FArena.rewind();
    auto begin = neu<TTexBegin>("", ttBegin, 0);
    auto end = neu<TTexAtom>("", ttEnd, 0);
    begin->FLink = 1;
    begin->FLinkNextLineInCurrentBlockElseEnd = 1;
    end->FLink = 0;
    List.push_back(std::move(begin));
    List.push_back(std::move(end));
    FCursor.reset();
    return *this;
}

void TTexAtomList::swapAtoms(TTexAtomList& other) noexcept
{
    List.swap(other.List);
    // Atoms live in their list's arena, so it has to travel with them. Each list keeps its own
    // cursor, which points back to that list.
    FArena.swap(other.FArena);
    std::swap(FUmbau, other.FUmbau);
}

void TTexAtomList::add(TAtomZeiger<TTexAtom> a)
{
    TTexAtoms atoms;
    atoms.push_back(std::move(a));
    add(std::move(atoms));
}

void TTexAtomList::add(TTexAtoms&& atoms)
{
    if (isEmpty())
        throw Exception(
            "Error in TTexFormel.add: Tried to add an element, but ttBegin- and ttEnd-Delimiters are missing");
    if (List.back()->FTyp != ttEnd)
        throw Exception("Error in TTexFormel.add: Tried to add an element, but ttEnd-Delimiter is missing");
    // high() is the root end's own index, so the end moves up and the root begin's link follows
    // it.
    insertUnchecked(high(), std::move(atoms));
}

void TTexAtomList::insertUnchecked(int i, TAtomZeiger<TTexAtom> a)
{
    TTexAtoms atoms;
    atoms.push_back(std::move(a));
    insertUnchecked(i, std::move(atoms));
}

void TTexAtomList::insertUnchecked(int i, TTexAtoms&& atoms)
{
    if (i < 0 || i > getLength())
        throw Exception("Error in TTexFormel.insert: Index " + GanzzahlText(i) + " is out of bounds");
    const auto n = static_cast<std::int32_t>(atoms.size());
    // Runs before the insertion, so incoming atoms keep the links they came with. Adding one atom
    // at 1 to a fresh root pair moves the begin's link from 1 to 2; the end's link 0 and unset
    // links (-1) stay.
    for (const auto& x : List) {
        if (x->FLink >= i)
            x->FLink += n;
        if (x->FTyp == ttBegin) {
            auto& next = static_cast<TTexBegin&>(*x).FLinkNextLineInCurrentBlockElseEnd;
            if (next >= i)
                next += n;
        }
    }
    List.insert(List.begin() + i, std::make_move_iterator(atoms.begin()), std::make_move_iterator(atoms.end()));
    atoms.clear();
}

void TTexAtomList::Delete(int L, int R)
{
    if (isEmpty())
        throw Exception("Error in TTexFormel.delete: Formula is empty");
    if (L < 0)
        throw Exception("Error in TTexFormel.delete: Left index " + GanzzahlText(L) + " is out of bounds");
    if (R >= getLength())
        throw Exception("Error in TTexFormel.delete: Right index " + GanzzahlText(R) + " is out of bounds");
    // With the two checks above, L <= R puts both ends inside the list.
    if (R < L)
        throw Exception("Error in TTexFormel.delete: Left index " + GanzzahlText(L) + " is greater than right index "
                        + GanzzahlText(R));
    const int n = R - L + 1;
    List.erase(List.begin() + L, List.begin() + R + 1);
    for (const auto& x : List) {
        fixLinkAfterDelete(x->FLink, L, R, n);
        if (x->FTyp == ttBegin)
            fixLinkAfterDelete(static_cast<TTexBegin&>(*x).FLinkNextLineInCurrentBlockElseEnd, L, R, n);
    }
}

void TTexAtomList::replace(int i, TAtomZeiger<TTexAtom> a)
{
    if (i < 0 || i >= getLength())
        throw Exception("Error in TTexFormel.replace: Index " + GanzzahlText(i) + " is out of bounds");
    List[static_cast<std::size_t>(i)] = std::move(a);
}

void TTexAtomList::atomOutOfBounds(int i) const
{
    if (isEmpty())
        throw Exception("Error in TTexFormel.get: Formula is empty");
    throw Exception("Error in TTexFormel.get: Index " + GanzzahlText(i) + " is out of bounds");
}

bool TTexAtomList::isStringAtIndex(std::string_view s, int i) const
{
    return i >= 0 && i < getLength() && List[static_cast<std::size_t>(i)]->FStr == s;
}

bool TTexAtomList::isTypAtIndex(TTexAtomTyp t, int i) const
{
    return i >= 0 && i < getLength() && List[static_cast<std::size_t>(i)]->FTyp == t;
}

bool TTexAtomList::isLetter(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return true;
    // Beyond ASCII only these German letters count; an é is no letter.
    return std::u32string_view(U"ÄÖÜßäöü").find(c) != std::u32string_view::npos;
}

} // namespace quotaro
