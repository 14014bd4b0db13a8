#include "map/MapManager.h"

#include "map/SectorBaseDictionary.h"
#include "map/SectorBuilder.h"
#include "map/SectorStructureBuilder.h"
#include "map/SectorsStructure.h"

void MapManager::Initialize() {
    BecomeInstance();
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
    walkersManager = std::make_unique<WalkersManager>();
    walkersManager->Initialize();
    sectorsStructure = o->GetOrAddComponent<SectorsStructure>();
    sectorsStructure->Initialize();
}

void MapManager::StartNewGame() { walkersManager->StartNewGame(); }

void MapManager::ProcessTurn() {
    sectorsStructure->ProcessTurn();
    walkersManager->ProcessTurn();
}
