/*
 * Replaces an atom list in one forward pass: the caller keeps or adds atoms in their new order,
 * and finish then corrects the links and swaps the lists.
 */
#include "tex/parser/intern/AtomListRebuild.h"

namespace quotaro {

TAtomListRebuild::TAtomListRebuild(TTexAtoms& list, TTexAtoms& neu, std::vector<std::int32_t>& index)
    : FList(list),
      FNew(neu),
      FNewIndex(index)
{
    FNew.clear();
    FNew.reserve(list.size());
    FNewIndex.assign(list.size(), -1);
}

// If a pass throws before finish, the atoms already moved end here.
TAtomListRebuild::~TAtomListRebuild() { FNew.clear(); }

void TAtomListRebuild::keep(int i)
{
    FNewIndex[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(FNew.size());
    FNew.push_back(std::move(FList[static_cast<std::size_t>(i)]));
}

void TAtomListRebuild::keepFrom(int i)
{
    for (int k = i; k < static_cast<int>(FList.size()); ++k)
        keep(k);
}

void TAtomListRebuild::add(TAtomZeiger<TTexAtom> a) { FNew.push_back(std::move(a)); }

void TAtomListRebuild::finish()
{
    // With atom 1 of three dropped the index is {0, -1, 1}: a link to 2 becomes 1, a link to 1
    // becomes -1.
    const auto move = [&](std::int32_t& link) {
        if (link >= 0 && link < static_cast<std::int32_t>(FNewIndex.size()))
            link = FNewIndex[static_cast<std::size_t>(link)];
    };
    for (const auto& a : FNew) {
        move(a->FLink);
        if (a->FTyp == ttBegin)
            move(static_cast<TTexBegin&>(*a).FLinkNextLineInCurrentBlockElseEnd);
    }
    // The old array, with the dropped atoms, becomes the next pass's.
    FList.swap(FNew);
    FNew.clear();
}

} // namespace quotaro
