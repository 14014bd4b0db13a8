#pragma once
// Owns the map and its makers and the walkers' front, and runs the map's part of every turn.
// Every member but the walkers' front is a component on the manager's own object.
#include <memory>

#include "frame/base/IDifficultyViews.h"
#include "frame/base/IManager.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

class ActionDictionary;
class BattleManager;
class SectorBaseDictionary;
class SectorBuilder;
class SectorStructureBuilder;

class MapManager : public ManagerInstance<MapManager>, public IDifficultyViews {
public:
    // Runs at start-up and again at every new game and every load, so every game starts from a
    // freshly generated map.
    void Initialize() override;
    // A new game or a load: every enemy and den goes.
    void StartNewGame();
    // Every sector but the village, then the walkers (which start the enemies' turn).
    void ProcessTurn();
    // Every enemy's and den's view, after a change of the difficulty.
    void UpdateDifficultyViews() override;

    SectorStructureBuilder* sectorStructureBuilder = nullptr;
    SectorBaseDictionary* sectorBaseDictionary = nullptr;
    SectorBuilder* sectorBuilder = nullptr;
    ActionDictionary* actionDictionary = nullptr;
    std::unique_ptr<WalkersManager> walkersManager;
    BattleManager* battleManager = nullptr;
    SectorsStructure* sectorsStructure = nullptr;

private:
    // The makers first: the structure's own set-up generates the map with them.
    void InitializeLogic();
};
