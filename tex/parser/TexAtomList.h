#pragma once

#include "tex/parser/AtomArena.h"
#include "tex/parser/TexAtoms.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace quotaro {

using TTexAtoms = std::vector<TAtomZeiger<TTexAtom>>;

// The atom list of a formula, with the operations the parser and the layout
// use. After reset, index 0 is the root begin and the last index the root
// end; the list owns every atom. Indices are 0-based. Misuse raises
// quotaro::Exception with a fixed message.
class TTexAtomList {
    // The memory of the atoms; declared before them, so it outlives them.
    TAtomArena FArena;

public:
    TTexAtoms List;
    TTexCursor FCursor{this};

    TTexAtomList() { List.reserve(5); }
    TTexAtomList(const TTexAtomList&) = delete;
    TTexAtomList& operator=(const TTexAtomList&) = delete;
    virtual ~TTexAtomList() = default;

    // Frees all atoms and leaves only the linked root pair.
    TTexAtomList& reset();
    // A new atom in this list's memory; it may go into this list only.
    template <class T, class... Args> TAtomZeiger<T> neu(Args&&... args)
    {
        return FArena.neu<T>(std::forward<Args>(args)...);
    }
    // Trades all atoms, with their memory, with another list.
    void swapAtoms(TTexAtomList& other) noexcept;
    // Inserts a (or all of atoms, in order, leaving atoms empty unless it
    // raises) just before the root end.
    void add(TAtomZeiger<TTexAtom> a);
    void add(TTexAtoms&& atoms);
    // Inserts a (or all of atoms, in order, leaving atoms empty unless it
    // raises) at i (0 <= i <= count) and moves every link that points at i
    // or beyond.
    void insertUnchecked(int i, TAtomZeiger<TTexAtom> a);
    void insertUnchecked(int i, TTexAtoms&& atoms);
    // Frees L..R; links into the range become -1, links beyond it move down.
    void Delete(int L, int R);
    void Delete(int i) { Delete(i, i); }
    // Frees the atom at i and puts a in its place; no link is touched.
    void replace(int i, TAtomZeiger<TTexAtom> a);

    TTexAtom& atom(int i) const
    {
        // Inline: every pass asks for each atom, and the check is two compares.
        if (i < 0 || i >= getLength())
            atomOutOfBounds(i);
        return *List[static_cast<std::size_t>(i)];
    }
    int high() const { return getLength() - 1; }
    int getLength() const { return static_cast<int>(List.size()); }
    bool isEmpty() const { return List.empty(); }

    // False outside the list, never an error.
    bool isStringAtIndex(std::string_view s, int i) const;
    bool isTypAtIndex(TTexAtomTyp t, int i) const;

    static bool between(int i, int L, int R) { return L <= i && i <= R; }
    static bool isLetter(char32_t c);
    static bool isNumber(char32_t c) { return c >= U'0' && c <= U'9'; }

protected:
    // The arrays the passes that rebuild the list work in, kept from one
    // formula to the next: a long formula's parse does not take them anew
    // from the heap (and give them back) in every pass.
    struct TUmbauPuffer {
        TTexAtoms atome;
        std::vector<std::int32_t> index;
    };
    TUmbauPuffer FUmbau;

private:
    [[noreturn]] void atomOutOfBounds(int i) const;
};

} // namespace quotaro
