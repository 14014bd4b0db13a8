#pragma once
// The base of everything that stands on a sector: Vorlins, enemies, dens and the special
// walkers. A walker enters and leaves sectors only through their walk places. Until the Vorlins
// and enemies are built this holds only what the walk places ask of a walker.
#include "engine/handle.h"
#include "units/WalkerTypes.h"

class Sector;

class IMapWalker : public eng::Tracked {
public:
    explicit IMapWalker(WalkerTypes type) : walkerType(type) {}

    WalkerTypes walkerType;
    // The sector it stands on; empty before it is placed and once the map has been rebuilt.
    eng::Handle<Sector> sector;

    virtual bool IsOpponentForWalker(const IMapWalker& /*walker*/) const { return false; }
    virtual bool IsAlive() const { return true; }
    // Keeps the fog away from the sector it stands on.
    virtual bool IsFogScout() const { return false; }

    // Leaves the sector it stands on (only when it is the walker standing there), then enters
    // `next`.
    void SetSector(Sector* next);
};
