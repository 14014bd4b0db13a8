#pragma once
// An enemy's walker on the map: who it fights, its occupancy of a sector, and its part of each
// own turn. The special walkers of the trader, the peasants, the witch and the evil wizard are
// kinds of it.
#include <functional>
#include <memory>

#include "enemies/EnemyActionsProcessor.h"
#include "units/IMapWalker.h"

class Enemy;

class EnemyWalker : public IMapWalker {
public:
    // The walker type it takes at `Initialize`.
    explicit EnemyWalker(WalkerTypes type = WalkerTypes::Enemy) : IMapWalker(type), ownType_(type) {}

    Enemy* enemy = nullptr;
    std::unique_ptr<EnemyActionsProcessor> actionProcessor;
    // The roster's callback of the own turn in progress.
    std::function<void()> NotifyFinishTurn;

    bool IsOpponentForWalker(const IMapWalker& walker) const override;
    // A pet keeps the fog away.
    bool IsFogScout() const override;
    bool IsAlive() const override;
    // Answers an attack with its blow toward `sector`, without a battle.
    void PlayReflectionAttackOnSector(Sector* target) override;
    int GetAttack() const override;
    void Hurt(int hurt) override;
    void UpdateView() override;
    // An enemy's death is played by the steps and the Vorlins' blows.
    void CheckDead() override {}

    // Keeps the owner, takes its walker type and makes its step machinery.
    virtual void Initialize(Enemy& owner);
    virtual void CheckFinishGoToSector() {}
    virtual bool IsNeedToDestroyAfterFinishGoToSector() const { return false; }

    // Refills or pays for a stop, then starts the step loop; `NotifyFinishTurn` is kept for the end.
    void ProcessTurn(std::function<void()> notify);
    // The end of an own turn: the badge again for a live enemy, then the roster's callback.
    void FinishTurn();
    // The figure starts on `sector`'s slot without occupying it: the start of a spawn walk.
    void PlaceAtSectorTransform(Sector* s);
    // The figure stands exactly on its slot.
    void PlaceToZeroPosition();

    static bool IsPeasant(WalkerTypes t);
    // The enemy of a walker of type `Enemy`; none for any other walker.
    static const Enemy* EnemyOf(const IMapWalker& w);

protected:
    // The machinery of this walker's kind.
    virtual std::unique_ptr<EnemyActionsProcessor> MakeActionProcessor(Enemy& owner);

private:
    WalkerTypes ownType_;
};
