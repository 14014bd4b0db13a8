#pragma once
// A sector's surface-change countdown, in world turns.
#include <functional>

#include "map/SurfaceTypes.h"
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
    // The change's turn in the enemies' turn: nothing at all while not changing. The countdown
    // comes with terraforming; until then a changing sector calls back at once.
    void ProcessTurn(const std::function<void()>& AfterTurn) {
        if (isChanging && AfterTurn) AfterTurn();
    }
    // The walker on the changing sector died: the change stops and the sector is redrawn.
    void CancellChange();
    // A saved surface of 0 (none) reads as `Forest`.
    void Setup(const lSector& record);
};
