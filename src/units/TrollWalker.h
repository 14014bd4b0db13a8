#pragma once
// A Vorlin's walker on the map: its sector, its moves, the arrival step, its death and return.
// The Vorlin's figure comes with the map's views; until one is attached every walk, attack and
// cocoon completes at once, so the model runs the same with or without it.
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "units/IMapWalker.h"
#include "units/ITroll.h"

// The blows a figure plays: a run at the foe, a shot, a spell.
enum class FigureBlows : int { Melee = 0, Bow = 1, Wand = 2 };

// What the walker asks of a figure. Every call that takes a callback calls it exactly once: when
// the animation ends, or at once when the figure cannot play it (hidden, switched off). A figure
// that offers only the walk plays nothing else: the defaults end at once.
class ITrollFigure {
public:
    virtual ~ITrollFigure() = default;
    // Walks to the centre of its place, turned the way it goes, and then calls `arrived`.
    virtual void WalkToStartPosition(std::function<void()> arrived) = 0;
    // The walk back after a blow: the same, keeping the way it faces.
    virtual void WalkBack(std::function<void()> arrived) { WalkToStartPosition(std::move(arrived)); }
    // Runs part of the way to the target sector; `landed` runs when the blow lands.
    virtual void PlayAttack(Sector& /*target*/, FigureBlows /*blow*/, std::function<void()> landed) { landed(); }
    virtual void PlayDeath(std::function<void()> ended) { ended(); }
    virtual void PlayBomb(Sector& /*from*/, Sector& /*to*/, std::function<void()> after) { after(); }
    virtual void MoveFind(eng::Vec3 /*start*/, eng::Vec3 /*finish*/, std::function<void()> after) { after(); }
    // The cocoon grows (web or ice, as the Vorlin is) or retracts and then calls `after`.
    virtual void ShowCocoon() {}
    virtual void HideCocoon(std::function<void()> after) { after(); }
    // At its place's centre at once, without the arrival step.
    virtual void PutAtStartPosition() {}
    // Shown or hidden as the Vorlin is; after a set-up also its cocoon at once.
    virtual void UpdateView() {}
    virtual void UpdateAfterSetup() {}
    // The map's other views of the Vorlin (its card in the unit panel) redraw.
    virtual void UpdateUnitPanel() {}
    // Ends every running animation at once, each with its own end.
    virtual void CloseAnimations() {}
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
    void MoveToStartPosition();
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
    // The melee, the shot and the spell on a sector, and their ends. The end acts only on the
    // walker that stood there at the start, if it still does; else the figure only walks back.
    // `afterBlow` then runs (once, after the blow's own end), unless the foe has gone.
    void PlayAttackEnemy(Sector* target, std::function<void()> afterBlow = {});
    void PlayAttackEnemyBow(Sector* target, std::function<void()> afterBlow = {});
    void PlayAttackEnemyWand(Sector* target, std::function<void()> afterBlow = {});
    // The bomb's throw from its sector to a neighbour; `after` runs once when it has landed.
    void PlayBomb(Sector* from, Sector* to, std::function<void()> after);
    void CloseAnimations();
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
    void UpdateView() override;
    void CheckDead() override;

private:
    // The walk back after a blow, with its arrival step.
    void WalkBack();
    void MoveToVillage();
    void PlayBlow(Sector* target, FigureBlows blow, std::function<void()> afterBlow);
};
