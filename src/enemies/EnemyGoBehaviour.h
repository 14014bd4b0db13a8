#pragma once
// A walk to the next sector of a way, leaving a web or poison behind by chance.
#include "enemies/IEnemyStepBehaviour.h"

class IWalkPlace;

class EnemyGoBehaviour : public IEnemyStepBehaviour {
public:
    using IEnemyStepBehaviour::Do;
    void Do(Sector* target) override;
    // The figure stands exactly on its slot.
    void Finish() override;
    static bool IsMovingInFog(const Sector& oldSector, const Sector& newSector);
    void TryDoWeb(Sector& left) const;
    void TryDoPoison(Sector& left) const;

private:
    // Only a free enemy that leaves this mark, only on a sector with neither mark yet.
    void TryLeaveMark(Sector& left, bool leavesIt, void (IWalkPlace::*mark)()) const;
    // The preset's chance, drawn 0 to 99: a draw of at most `webProb` leaves the mark.
    static bool RollWebChance();
};
