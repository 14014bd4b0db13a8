#pragma once
// A Vorlin's walker on the map: its sector, its moves, the arrival step, its death and return.
// The Vorlin's figure comes with the map's views; until one is attached every walk, attack and
// cocoon completes at once, so the model runs the same with or without it.
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "units/IMapWalker.h"
#include "units/ITroll.h"

// What the walker asks of a figure: walks and blows that call back when they end.
class ITrollFigure {
public:
    virtual ~ITrollFigure() = default;
    // Walks to the centre of its place and then calls `arrived`.
    virtual void WalkToStartPosition(std::function<void()> arrived) = 0;
};

class TrollWalker : public IMapWalker {
public:
    explicit TrollWalker(ITroll& troll_) : IMapWalker(WalkerTypes::Troll), troll(&troll_) {}

    ITroll* troll;
    // Its card is the selected one in the unit panel.
    bool isSelected = false;
    // The figure is shown (alive and placed) or hidden (dead, or not set up yet).
    bool isShown = false;
    // The Vorlin's figure; none until the map's views exist, and none once it is destroyed.
    eng::Handle<ITrollFigure> figure;

    void Initialize(ITroll& owner);
    // Occupancy changes at once; the figure then walks (arrival step at its end) or, without a
    // figure, the arrival step runs at once.
    void GoToSector(Sector* target);
    // The figure is put at its place's centre at once, without the arrival step.
    void MoveToStartPosition() {}
    void UpdateVisivilityAfterSetup();
    eng::Vec3 GetTrollMapCoord() const;
    bool IsAtVillage() const;
    void MoveFind(eng::Vec3 start, eng::Vec3 finish, std::function<void()> after);
    void Die();
    void ActionAfterDie();
    void Resurrect();
    void FreeFromCocoon(std::function<void()> after);

    // The arrival step: web, else poison, else death, else the snow's ice.
    void FinishGoToSector();
    void Cocoon();
    void StepToPoison();
    void CheckFroze();
    void Froze();
    // The melee and the distance attack on a sector, and their ends.
    void PlayAttackEnemy(Sector* target);
    void PlayAttackEnemyBow(Sector* target);
    void FinishAttackEnemy(Sector* target);
    void FinishAttackEnemyBow(Sector* target);

    bool IsOpponentForWalker(const IMapWalker& walker) const override;
    bool IsFogScout() const override { return true; }
    bool IsAlive() const override;
    void PlayReflectionAttackOnSector(Sector* target) override { PlayAttackEnemy(target); }
    int GetAttack() const override { return troll->parameters.attack; }
    int GetDefend() const override { return troll->parameters.defend; }
    void Hurt(int hurt) override { troll->Hurt(hurt, false); }
    bool IsInWeb() const override { return troll->parameters.isWeb; }
    void UpdateView() override {}
    void CheckDead() override;

private:
    // The walk back after a blow, with its arrival step.
    void WalkBack();
    void MoveToVillage();
};
