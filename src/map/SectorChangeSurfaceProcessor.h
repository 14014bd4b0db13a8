#pragma once
// A sector's surface-change countdown, in world turns.
#include <functional>

#include "map/kinds/SurfaceTypes.h"
#include "save/lSector.h"

class Sector;

class SectorChangeSurfaceProcessor {
public:
    int stepsTillChange = 0;
    bool isChanging = false;
    SurfaceTypes newSurface = SurfaceTypes::Forest;
    // Turns before a change to `SnowAfterCataclysm`, and before any other change.
    const int stepsTillChangeMaxWinter = 5;
    const int stepsTillChangeMaxSummer = 3;
    Sector* sector = nullptr;

    // No redraw: the caller redraws.
    void StartChange(SurfaceTypes surface);
    // The change's turn in the enemies' turn: one step of the countdown; at 0 the change ends
    // (`FinishChange`), otherwise `AfterTurn` runs at once. Not changing: `AfterTurn` at once.
    void ProcessTurn(const std::function<void()>& AfterTurn);
    // The countdown stops and the sector's view plays the end; the ground is swapped and the
    // outcome settled before `AfterTurn` lets the enemies' turn go on, so a save made then holds
    // the new ground. With no view, or nothing to play, all of it happens at once.
    void FinishChange(std::function<void()> AfterTurn);
    // The new ground, its find table, and the outcome: under Winterella the ordinary torch goes
    // and her wait is renewed; otherwise the sector counts as restored and gets a fresh find.
    void ApplyChange();
    // The walker on the changing sector died: the change stops and the sector is redrawn.
    void CancellChange();
    // A saved surface of 0 (none) reads as `Forest`.
    void Setup(const lSector& record);
};
