#include "map/MapManager.h"

#include "map/SectorBaseDictionary.h"
#include "map/SectorBuilder.h"
#include "map/SectorStructureBuilder.h"
#include "map/SectorsStructure.h"

namespace {

template <class T>
T* Own(eng::GameObject* object) {
    T* c = object->GetComponent<T>();
    return c ? c : object->AddComponent<T>();
}

}  // namespace

void MapManager::Initialize() {
    BecomeInstance();
    InitializeLogic();
    isloaded = true;
}

void MapManager::InitializeLogic() {
    eng::GameObject* o = gameObject();
    sectorStructureBuilder = Own<SectorStructureBuilder>(o);
    sectorStructureBuilder->Initialize();
    sectorBaseDictionary = Own<SectorBaseDictionary>(o);
    sectorBaseDictionary->Initialize();
    sectorBuilder = Own<SectorBuilder>(o);
    sectorBuilder->Initialize();
    walkersManager = std::make_unique<WalkersManager>();
    walkersManager->Initialize();
    sectorsStructure = Own<SectorsStructure>(o);
    sectorsStructure->Initialize();
}

void MapManager::StartNewGame() { walkersManager->StartNewGame(); }

void MapManager::ProcessTurn() {
    sectorsStructure->ProcessTurn();
    walkersManager->ProcessTurn();
}
