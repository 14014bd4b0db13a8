#pragma once
// What stands on an action's target sector, in the terms the actions test it by.
#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"

namespace actiontargets {

inline IMapWalker* WalkerOn(const Sector& s) { return s.walkPlace->walker.get(); }

inline bool IsType(const Sector& s, WalkerTypes type) {
    const IMapWalker* w = WalkerOn(s);
    return w && w->walkerType == type;
}

// The enemy of a walker of type `Enemy` standing there; none for any other walker.
inline Enemy* EnemyOn(const Sector& s) { return IsType(s, WalkerTypes::Enemy) ? s.walkPlace->GetEnemy() : nullptr; }

// The enemy or the witch standing there.
inline Enemy* FoeOn(const Sector& s) {
    return IsType(s, WalkerTypes::Enemy) || IsType(s, WalkerTypes::Winterella) ? s.walkPlace->GetEnemy() : nullptr;
}

// The walker there counts the Vorlin as its opponent.
inline bool IsOpponent(const Sector& s, const ITroll& t) { return s.walkPlace->HasOpponentForWalker(*t.walker); }

inline bool IsLiving(const Sector& s) { return s.walkPlace->IsBusyForWalker(); }

// A living enemy that is no pet.
inline bool IsLivingEnemyNotPet(const Sector& s) {
    const Enemy* e = EnemyOn(s);
    return e && IsLiving(s) && !e->properties.isSlave;
}

inline bool IsLivingDen(const Sector& s) { return IsType(s, WalkerTypes::Den) && IsLiving(s); }

inline bool IsMine(const Sector& s, const ITroll& t) { return t.walker->GetSector() == &s; }

}  // namespace actiontargets
