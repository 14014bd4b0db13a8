#pragma once
// The village's walk place: one place per Vorlin kind, never an enemy, never fog.
#include <map>

#include "map/IWalkPlace.h"
#include "units/kinds/TrollTypes.h"

class TrollWalker;

class VillageWalkPlace : public IWalkPlace {
public:
    // The Princess's place is added the first time she comes in.
    std::map<TrollTypes, eng::Handle<TrollWalker>> walkers;

    void Initialize() override;
    bool HasOpponentForWalker(const IMapWalker&) const override { return false; }
    // Only a Vorlin is taken, into the place of its kind.
    void AddWalker(IMapWalker& w) override;
    void ClearWalker(const IMapWalker& w) override;
    bool IsFog() const override { return false; }
    // For a Vorlin: its kind's place is taken.
    bool IsWalkerAtSector(const IMapWalker& w) const override;
    bool IsBusyForWalker(const IMapWalker& forWalker) const override;
    using IWalkPlace::IsBusyForWalker;

    TrollWalker* GetWalker(TrollTypes kind) const;

private:
    // The Vorlin kind of a Vorlin walker; nullptr for any other walker.
    static const TrollTypes* KindOf(const IMapWalker& w);
};
