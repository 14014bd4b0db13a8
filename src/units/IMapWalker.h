#pragma once
// The base of everything that stands on a sector: Vorlins, enemies, dens and the special
// walkers. A walker enters and leaves sectors only through their walk places; the walk places
// ask it the questions below (who may fight whom, whether it lives, its attack and defence).
#include "engine/handle.h"
#include "units/kinds/PopUpMessageType.h"
#include "units/kinds/WalkerTypes.h"

class Sector;

class IMapWalker : public eng::Tracked {
public:
    explicit IMapWalker(WalkerTypes type) : walkerType(type) {}

    WalkerTypes walkerType;
    // The sector it stands on; empty before it is placed and once the map has been rebuilt.
    eng::Handle<Sector> sector;

    // Whether `walker`, which considers this one, may fight it.
    virtual bool IsOpponentForWalker(const IMapWalker& /*walker*/) const { return false; }
    virtual bool IsVictimForWalker(const IMapWalker& /*walker*/) const { return false; }
    virtual bool IsFriend(const IMapWalker& /*otherWalker*/) const { return false; }
    virtual bool IsCanMove() const { return true; }
    // Keeps the fog away from the sector it stands on.
    virtual bool IsFogScout() const { return false; }
    bool IsFriendForPlayer() const { return IsFogScout(); }
    virtual bool IsAlive() const { return true; }
    virtual void PlayReflectionAttackOnSector(Sector* /*target*/) {}
    virtual int GetAttack() const { return 0; }
    virtual int GetDefend() const { return 0; }
    virtual void Hurt(int /*hurt*/) {}
    virtual bool IsInWeb() const { return false; }
    virtual void UpdateView() {}
    // A floating value over the walker; shown once the map's pop-ups exist.
    virtual void ShowMovingMessage(PopUpMessageType /*type*/, int /*value*/, float /*delay*/) {}
    virtual void CheckDead() {}

    Sector* GetSector() const { return sector.get(); }
    // Leaves the sector it stands on (only when it is the walker standing there), then enters
    // `next`.
    void SetSector(Sector* next);
};
