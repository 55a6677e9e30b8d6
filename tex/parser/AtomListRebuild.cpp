#include "AtomListRebuild.h"

namespace quotaro {

TAtomListRebuild::TAtomListRebuild(TTexAtoms& list)
    : FList(list),
      FNewIndex(list.size(), -1)
{
    FNew.reserve(list.size());
}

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
    const auto move = [&](std::int32_t& link) {
        if (link >= 0 && link < static_cast<std::int32_t>(FNewIndex.size()))
            link = FNewIndex[static_cast<std::size_t>(link)];
    };
    for (const auto& a : FNew) {
        move(a->FLink);
        if (a->FTyp == ttBegin)
            move(static_cast<TTexBegin&>(*a).FLinkNextLineInCurrentBlockElseEnd);
    }
    FList = std::move(FNew);
}

} // namespace quotaro
