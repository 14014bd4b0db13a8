#pragma once
// Holds the map, the walkers' front and the battle rule, and runs the map's turn.
#include <memory>

#include "frame/IManager.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

class MapManager : public ManagerInstance<MapManager> {
public:
    void Initialize() override;
    // A new game or a load: every enemy and den goes, and a fresh map is built.
    void StartNewGame();
    // Every sector but the village, then the walkers (which end the enemies' turn).
    void ProcessTurn();

    std::unique_ptr<SectorsStructure> sectorsStructure;
    std::unique_ptr<WalkersManager> walkersManager;
};
