#pragma once
// The walk place of a sector: who stands on it, whether it lies under fog, and its markers (web,
// poison, trap, torch, crystal torch). Walkers enter and leave sectors only through it, and it
// owns the fog rule. Ordinary sectors use `WalkPlace`, the village `VillageWalkPlace`.
#include <functional>

#include "engine/handle.h"
#include "map/kinds/SectorStates.h"
#include "save/lSector.h"
#include "units/IMapWalker.h"

class Enemy;
class ITroll;
class Sector;

class IWalkPlace {
public:
    virtual ~IWalkPlace() = default;

    Sector* sector = nullptr;
    SectorStates state = SectorStates::IsKnown;
    // The single walker standing here; always empty on the village.
    eng::Handle<IMapWalker> walker;
    // Steps a Vorlin pays to enter.
    int walkPrice = 1;
    // Turns since a Vorlin last stood here: the fog counter.
    int timeWithoutTroll = 0;
    bool isWeb = false;
    bool isPoison = false;
    bool isTrap = false;
    bool isTorch = false;
    bool isTorchCrystal = false;
    // Run once when the sector's fog or web animation ends.
    std::function<void()> ActionAfterAnimation;

    virtual void Initialize() {}
    virtual bool HasOpponentForWalker(const IMapWalker& other) const;
    virtual void AddWalker(IMapWalker& w) = 0;
    virtual void ClearWalker(const IMapWalker& w) = 0;
    virtual bool IsFog() const { return state == SectorStates::IsFog; }
    virtual bool IsWalkerAtSector(const IMapWalker& w) const { return walker.get() == &w; }
    virtual bool IsBusyForWalker(const IMapWalker& forWalker) const = 0;
    // A live walker stands here.
    virtual bool IsBusyForWalker() const;
    // The fog counter and the crystal torch's light.
    virtual void ProcessTurn();

    void Setup(const lSector& record);
    // Sets the state and redraws the sector.
    void SetState(SectorStates newState);
    // Without a redraw.
    void Fog() { state = SectorStates::IsFog; }
    // Without a redraw: the callers redraw themselves.
    void ClearFog();
    // As ClearFog; `AfterClear` runs when the fog view has finished its clearing.
    void ClearFog(std::function<void()> AfterClear);
    void Web() { isWeb = true; }
    void Poison() { isPoison = true; }
    void ClearWeb() { isWeb = false; }
    void ClearPoison() { isPoison = false; }
    void ClearWeb(std::function<void()> AfterClear);
    void ClearPoison(std::function<void()> AfterClear);
    // Runs the pending callback once and forgets it; nothing when none is pending.
    void DoActionAfterAnimation();
    void Torch() { isTorch = true; }
    void DelTorch() { isTorch = false; }
    // Also uncovers every adjacent sector at once.
    void TorchCrystal();
    void DelTorchCrystal() { isTorchCrystal = false; }
    void SetupTrap();
    void CatchInTrap();
    // The enemy, or the Vorlin, whose walker stands here; nullptr for anything else.
    Enemy* GetEnemy() const;
    ITroll* GetTroll() const;
    void SetWalkPrice(int price) { walkPrice = price; }
    void SetSector(Sector* s) { sector = s; }
    void ResetTimeWithoutTroll() { timeWithoutTroll = 0; }

protected:
    // Every adjacent sector becomes known with its fog counter at 0, and is redrawn.
    void UncoverNeighbours() const;
};
