#pragma once

#include "tex/parser/TexAtomList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quotaro {

// Builds a changed copy of an atom list in one pass. Inserting or deleting
// in place moves every link once per change, which makes a pass over a long
// formula quadratic; here the kept atoms are moved over in order, new ones
// added between them, and the links are moved once at the end: each to the
// new index of the atom it points at, a link to a dropped atom to -1.
class TAtomListRebuild {
public:
    // Works in the given arrays, which it leaves empty with their capacity.
    TAtomListRebuild(TTexAtoms& list, TTexAtoms& neu, std::vector<std::int32_t>& index);
    TAtomListRebuild(const TAtomListRebuild&) = delete;
    TAtomListRebuild& operator=(const TAtomListRebuild&) = delete;
    // Without finish, the atoms moved over so far are freed.
    ~TAtomListRebuild();

    // Moves the old atom at i (indices ascending) to the end of the new list.
    void keep(int i);
    // Moves all old atoms from i on.
    void keepFrom(int i);
    void add(TAtomZeiger<TTexAtom> a);

    // Puts the new list in place of the old one (dropped atoms are freed)
    // and moves the links.
    void finish();

private:
    TTexAtoms& FList;
    TTexAtoms& FNew;
    std::vector<std::int32_t>& FNewIndex;
};

} // namespace quotaro
