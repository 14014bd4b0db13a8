/*
 * Puts the managers into a playable state in a fixed order, either from base values or from a
 * saved record tree. Both paths prepare the sectors first, generate the map from them, and check
 * the levels near the end once the data they look at is in place. GameManager initialises the
 * managers beforehand and sets the turn and the active flag afterwards.
 */
#include "frame/flow/SetupManager.h"

#include "campaign/LevelManager.h"
#include "enemies/EnemiesWalkersManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/DonateManager.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/ScreenManager.h"
#include "frame/services/SoundManager.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "save/lGameState.h"
#include "units/TrollsManager.h"

void SetupManager::Initialize() {
    BecomeInstance();
    // The engine's desktop loop runs at 60 frames a second; nothing more to set here.
    isloaded = true;
}

void SetupManager::StartNewGame() {
    auto* sm = ScreenManager::Instance;
    Interface* hud = sm->interfaceBlock;
    // The world.
    if (hud) hud->clock.HideAttention();
    WorldManager::Instance->ResetTime();
    if (hud) hud->UpdateView();
    // The map.
    MapManager::Instance->sectorsStructure->StartNewGame();
    if (sm->mapScreen) sm->mapScreen->GenerateMap();
    TrollsManager::Instance->SetupBaseTrolls();
    // The village, every building at level 0.
    auto& village = WorldManager::Instance->village;
    for (BuildingTypes t : {BuildingTypes::FINDERS, BuildingTypes::SCOUTS, BuildingTypes::BARRACKS, BuildingTypes::MARKET,
                            BuildingTypes::WORKSHOP, BuildingTypes::WALL, BuildingTypes::TREE, BuildingTypes::FARM,
                            BuildingTypes::PRINCESS})
        village.SetupBuilding(t, 0, false);
    if (hud) hud->cells.DestroyAll();
    DonateManager::Instance->donatedFinds->ResetReceivedState();
    auto& levels = *LevelManager::Instance;
    // Every level starts from the switches it was made with, whatever an earlier game set.
    levels.ResetLevels();
    // A new game begins at level 0, and its finds are generated only after that level is set up.
    levels.SetupLevel(0);
    levels.GenerateFinds();
    levels.CheckAfterLoad();
    TrollsManager::Instance->SetupPowerBase();
    // The same two turn calls close an enemy turn in GameManager, so the first turn opens the way
    // later ones do.
    TrollsManager::Instance->ProcessTurn();
    if (sm->mapScreen) sm->mapScreen->ProcessTurn();
    PrefabLoader::ClearMemory();
}

void SetupManager::StartLoadedGame(const lGameState& data) {
    auto* sm = ScreenManager::Instance;
    Interface* hud = sm->interfaceBlock;
    // The map, each sector record applied by its own coordinates.
    auto& sectors = *MapManager::Instance->sectorsStructure;
    // Lays out fresh sectors first, so the saved records are applied over a clean base. With no
    // map record the fresh sectors remain.
    sectors.StartNewGame();
    if (data.mapStructure) sectors.SetupMap(*data.mapStructure);
    // Has to follow SetupMap, or the screen would be generated from the fresh sectors instead of
    // the saved ones.
    if (sm->mapScreen) sm->mapScreen->GenerateMap();
    SoundManager::Instance->LoadFromSavedData(data);
    LevelManager::Instance->Setup(data);
    WeatherManager::Instance->Setup(data.weather);
    DonateManager::Instance->Setup(data.donate);
    DifficultManager::Instance->Setup(data.difSettings);
    if (hud) {
        hud->cells.Setup(data.villageCells);
        hud->Load(data.lInterface);
    }
    WorldManager::Instance->Setup(data);
    if (data.enemies) MapManager::Instance->walkersManager->GetEnemyManager()->Setup(*data.enemies);
    if (data.trolls) TrollsManager::Instance->Setup(*data.trolls);
    QuestManager::Instance->mapQuests.Setup(data.quests);
    LevelManager::Instance->CheckAfterLoad();
    PrefabLoader::ClearMemory();
    // Placed after the difficulty's own Setup so that it overrides it: a game from edition 55 is
    // switched to Norm, one from edition 56 keeps its stored settings.
    if (data.lastVersion <= kLastEditionWithoutDifficulty) DifficultManager::Instance->Select(DifKinds::Norm);
}
