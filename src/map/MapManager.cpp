/*
 * Sets up the map's makers, the walkers and the map itself in a fixed order, then passes turns and
 * difficulty changes on to them. A repeated set-up reuses the components on this object and
 * initialises them again, while the walkers' manager is replaced by a new one.
 */
#include "map/MapManager.h"

#include "enemies/EnemiesWalkersManager.h"
#include "map/SectorBaseDictionary.h"
#include "map/SectorBuilder.h"
#include "map/SectorStructureBuilder.h"
#include "map/SectorsStructure.h"
#include "units/ActionDictionary.h"
#include "units/BattleManager.h"

void MapManager::Initialize() {
    BecomeInstance();
    DifficultyViews::Register(eng::Handle<IDifficultyViews>(this, *this));
    InitializeLogic();
    isloaded = true;
}

void MapManager::InitializeLogic() {
    eng::GameObject* o = gameObject();
    sectorStructureBuilder = o->GetOrAddComponent<SectorStructureBuilder>();
    sectorStructureBuilder->Initialize();
    sectorBaseDictionary = o->GetOrAddComponent<SectorBaseDictionary>();
    sectorBaseDictionary->Initialize();
    sectorBuilder = o->GetOrAddComponent<SectorBuilder>();
    sectorBuilder->Initialize();
    actionDictionary = o->GetOrAddComponent<ActionDictionary>();
    actionDictionary->Initialize();
    walkersManager = std::make_unique<WalkersManager>();
    walkersManager->Initialize();
    battleManager = o->GetOrAddComponent<BattleManager>();
    battleManager->Initialize();
    // Comes last because its set-up needs the makers above to be ready.
    sectorsStructure = o->GetOrAddComponent<SectorsStructure>();
    sectorsStructure->Initialize();
}

void MapManager::StartNewGame() { walkersManager->StartNewGame(); }

void MapManager::ProcessTurn() {
    // The sectors take their turn first, so the walkers move on a map already brought up to date.
    sectorsStructure->ProcessTurn();
    walkersManager->ProcessTurn();
}

void MapManager::UpdateDifficultyViews() {
    // This object is registered for difficulty changes before InitializeLogic makes the walkers,
    // so a call may find none.
    if (!walkersManager) return;
    if (EnemiesWalkersManager* enemies = walkersManager->GetEnemyManager()) enemies->UpdateAllViews();
}
