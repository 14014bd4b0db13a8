#pragma once
// Holds the village and the world clock, advances the day and runs the world's part of the turn.
#include "frame/base/IManager.h"
#include "map/WorldTime.h"
#include "village/Village.h"

struct lGameState;

class WorldManager : public ManagerInstance<WorldManager> {
public:
    // Runs at start-up and again at every new game and every load.
    void Initialize() override;
    void ResetTime() { worldTime.Initialize(); }
    // The buildings, the market, the workshop and the gardens, then the clock. Throws for a clock
    // out of range.
    void Setup(const lGameState& data);
    // The clock first (a wrapping week brings the dead back), then the world's turn. Called once
    // per ended player's turn, in the enemies' turn.
    void NextDay();
    // The village's day, the map events, every sector and the walkers (whose turn is the
    // enemies' turn and may go on over several frames), then the HUD.
    void ProcessTurn();

    Village village;
    WorldTime worldTime;
};
