#pragma once
// The strategies of the walkers that do not hunt like ordinary enemies: peasants, the stump, the
// trader and the evil wizard, the witch and the dead witch.
#include "enemies/EnemyTargetFinderStrategy.h"

class IMapWalker;

// The flee rule shared by the wanderers: a free, enterable sector, the less crowded the better.
class TargetFinderFlee : public IEnemyTargetFinderStrategy {
public:
    // The ring around a candidate in which the crowd is counted, and the taste of no crowd.
    static constexpr int radius = 1;
    static constexpr int maxTaste = 20;

protected:
    void EstimateTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) const;
    static int GetWalkersCounts(const Sector& sector, const Enemy& enemy);
};

// Free peasants flee crowds; a led one follows its master and goes home with it.
class TargetFinderPeasant : public TargetFinderFlee {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;

private:
    void AddTargetForSlave(EnemyTargets& targets, Sector& sector, Enemy& enemy) const;
};

// Throws from up to two steps while its steps last, comes closer at full steps, and at its last
// step flees a threat beside it.
class TargetFinderStump : public IEnemyTargetFinderStrategy {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;

private:
    static bool IsThreat(const IMapWalker& walker);
    static int ThreatsAround(const Sector& sector, int rings);
};

// The trader and the evil wizard only roam away from crowds.
class TargetFinderTrader : public TargetFinderFlee {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;
};

// Fights while strong (30 health and more), flees when hurt.
class TargetFinderWinterella : public TargetFinderFlee {
public:
    static constexpr int kHealthToFight = 30;
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;
    bool HasOpponent(const Sector& sector, const Enemy& enemy) const override;

private:
    void AddTargetNormal(EnemyTargets& targets, Sector& sector, Enemy& enemy) const;
};

// Turns the land to snow, her own sector first; skips while her sector is changing.
class TargetFinderWinterellaDead : public TargetFinderFlee {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;
    bool HasOpponent(const Sector& sector, const Enemy& enemy) const override;
    static bool IsSectorForChange(const Sector& sector, const Enemy& enemy);

private:
    void AddTargetNormal(EnemyTargets& targets, Sector& sector, Enemy& enemy) const;
};
