/*
 * Copies the live state of the managers into one record tree, which the save processor then
 * writes. GameManager installs the function as the fill hook of lGameState, and StartLoadedGame
 * reads the same records back. The managers are used without null checks, so they must all be set
 * up before a save; only the HUD may be absent.
 */
#include "frame/flow/GameStateGathering.h"

#include "campaign/LevelManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/DonateManager.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/ScreenManager.h"
#include "frame/base/Settings.h"
#include "frame/services/SoundManager.h"
#include "map/MapManager.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "save/lGameState.h"
#include "units/TrollsManager.h"

void GatherGameState(lGameState& s) {
    s.isSound = SoundManager::Instance->isSound;
    s.isActiveGame = GameManager::Instance->isActiveGame;
    auto& world = *WorldManager::Instance;
    s.dayOfWeek = world.worldTime.dayOfWeek;
    s.daySinceBegin = world.worldTime.daySinceBegin;
    s.level = LevelManager::Instance->GetLevelForSave();
    // Stamps the running edition, which StartLoadedGame later compares with 55 to decide whether
    // the stored difficulty can be used.
    s.lastVersion = Settings::curEdition;
    s.buildings = world.village.GetSaveBuildingsStructure();
    Interface* hud = ScreenManager::Instance->interfaceBlock;
    // Without a HUD the bag record is null, and so is the interface record below.
    s.villageCells = hud ? hud->cells.GetSaveStructure() : nullptr;
    s.marketOffer = world.village.GetBuilding(BuildingTypes::MARKET).marketRoom->GetSaveStructure();
    s.workshopInventory = world.village.GetBuilding(BuildingTypes::WORKSHOP).workshopRoom->GetSaveStructure();
    s.gardens = world.village.GetBuilding(BuildingTypes::FARM).farmRoom->GetSaveStructure();
    s.mapStructure = MapManager::Instance->sectorsStructure->GetSaveStructure();
    s.trolls = TrollsManager::Instance->GetSaveStructure();
    s.enemies = MapManager::Instance->walkersManager->GetEnemyManager()->GetSaveStructure();
    s.lInterface = hud ? hud->GetSaveStructure() : nullptr;
    s.quests = QuestManager::Instance->mapQuests.GetSaveStructure();
    s.donate = DonateManager::Instance->GetSaveStructure();
    s.difSettings = DifficultManager::Instance->GetSaveStructure();
    // Fills an existing record instead of returning a new one, so s.weather must not be null here.
    WeatherManager::Instance->FillSaveStructure(*s.weather);
}
