#pragma once
// Holds the village and the world clock; NextDay runs the world's part of a turn.
#include "frame/IManager.h"
#include "map/WorldTime.h"
#include "save/lGameState.h"
#include "village/Village.h"

class WorldManager : public ManagerInstance<WorldManager> {
public:
    void Initialize() override;
    void ResetTime() { worldTime.Reset(); }
    // Advances the day, then the village, the map events, every sector and the walkers take
    // their turn; the walkers end the enemies' turn.
    void NextDay();
    void Setup(const lGameState& data);

    Village village;
    WorldTime worldTime;
};
