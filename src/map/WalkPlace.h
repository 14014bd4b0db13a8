#pragma once
// The walk place of an ordinary sector: one walker slot, and the return of the fog.
#include "map/IWalkPlace.h"

class WalkPlace : public IWalkPlace {
public:
    // Replaces whatever stood here; a Vorlin resets the fog counter.
    void AddWalker(IMapWalker& w) override;
    // Empties the slot, whichever walker is named.
    void ClearWalker(const IMapWalker& w) override;
    bool IsBusyForWalker(const IMapWalker& forWalker) const override;
    // The base turn, then the sector goes back under fog when nothing keeps it clear.
    void ProcessTurn() override;
    using IWalkPlace::IsBusyForWalker;

    // Nothing keeps the fog away: no trap, no storm, no torch of either kind, the ring beyond the
    // village's neighbours, and no Vorlin for `Settings::daysTillFogWithoutTroll` turns.
    bool IsFogReturning() const;
};
