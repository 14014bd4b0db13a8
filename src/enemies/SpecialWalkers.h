#pragma once
// The walkers of the enemies that stand on the map as figures of their own: peasants, the
// trader, the witch and the evil wizard. They change only who fights whom and, for peasants,
// what happens when they reach the village.
#include <memory>

#include "enemies/kinds/EnemyKinds.h"
#include "enemies/EnemyWalker.h"

class PeasantWalker : public EnemyWalker {
public:
    using EnemyWalker::EnemyWalker;
    // Fought by the witch, and by free enemies.
    bool IsOpponentForWalker(const IMapWalker& walker) const override;
    // At the village: 3 health lost (its last), and the campaign hears of it.
    void CheckFinishGoToSector() override;
    bool IsNeedToDestroyAfterFinishGoToSector() const override;
};

class PeasantMaleWalker : public PeasantWalker {
public:
    PeasantMaleWalker() : PeasantWalker(WalkerTypes::PeasantMale) {}
};

class PeasantFemaleWalker : public PeasantWalker {
public:
    PeasantFemaleWalker() : PeasantWalker(WalkerTypes::PeasantFemale) {}
};

// Nobody's opponent.
class TraderWalker : public EnemyWalker {
public:
    TraderWalker() : EnemyWalker(WalkerTypes::Trader) {}
    bool IsOpponentForWalker(const IMapWalker&) const override { return false; }
};

class WinterellaWalker : public EnemyWalker {
public:
    WinterellaWalker() : EnemyWalker(WalkerTypes::Winterella) {}
    // Fought by the Vorlins, peasants and pets while she lives.
    bool IsOpponentForWalker(const IMapWalker& walker) const override;
};

// Nobody's opponent.
class EvilWizardWalker : public EnemyWalker {
public:
    EvilWizardWalker() : EnemyWalker(WalkerTypes::EvilWizard) {}
    bool IsOpponentForWalker(const IMapWalker&) const override { return false; }
};

// The walker a kind's template carries.
std::unique_ptr<EnemyWalker> MakeEnemyWalker(EnemyKinds kind);
