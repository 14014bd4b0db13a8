/*
 * Keeps one handle per Vorlin kind, so different kinds can share the village. The calls here that
 * take a walker look up its kind through KindOf first; a walker without one is not stored and
 * never counts as present.
 */
#include "map/VillageWalkPlace.h"

#include "units/TrollWalker.h"

void VillageWalkPlace::Initialize() {
    walkers.clear();
    // Indexing alone creates the entry, with an empty handle.
    walkers[TrollTypes::FINDER];
    walkers[TrollTypes::WARRIOR];
    walkers[TrollTypes::SCOUT];
}

const TrollTypes* VillageWalkPlace::KindOf(const IMapWalker& w) {
    if (w.walkerType != WalkerTypes::Troll) return nullptr;
    const auto* t = dynamic_cast<const TrollWalker*>(&w);
    return t && t->troll ? &t->troll->trollType : nullptr;
}

void VillageWalkPlace::AddWalker(IMapWalker& w) {
    // The cast holds because KindOf gives a kind only after its own dynamic_cast to TrollWalker
    // has succeeded.
    if (const TrollTypes* kind = KindOf(w)) walkers[*kind] = static_cast<TrollWalker*>(&w);
}

void VillageWalkPlace::ClearWalker(const IMapWalker& w) {
    if (const TrollTypes* kind = KindOf(w)) {
        auto it = walkers.find(*kind);
        // The place is found by kind, and its entry stays in the map, empty.
        if (it != walkers.end()) it->second.reset();
    }
}

bool VillageWalkPlace::IsWalkerAtSector(const IMapWalker& w) const {
    const TrollTypes* kind = KindOf(w);
    if (!kind) return false;
    auto it = walkers.find(*kind);
    return it != walkers.end() && it->second;
}

bool VillageWalkPlace::IsBusyForWalker(const IMapWalker& forWalker) const {
    // A kind that has no place yet counts as free.
    return IsWalkerAtSector(forWalker);
}

TrollWalker* VillageWalkPlace::GetWalker(TrollTypes kind) const {
    auto it = walkers.find(kind);
    return it == walkers.end() ? nullptr : it->second.get();
}
