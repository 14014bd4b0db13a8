#include "map/MapManager.h"

void MapManager::Initialize() {
    BecomeInstance();
    walkersManager = std::make_unique<WalkersManager>();
    walkersManager->Initialize();
    sectorsStructure = std::make_unique<SectorsStructure>();
    isloaded = true;
}

void MapManager::StartNewGame() {
    walkersManager->StartNewGame();
    sectorsStructure = std::make_unique<SectorsStructure>();
}

void MapManager::ProcessTurn() {
    sectorsStructure->ProcessTurn();
    walkersManager->ProcessTurn();
}
