// The whole village, the last act's find tables and map events, and the witch's returns.
#include "campaign/FinalLevelSteps.h"

#include "campaign/LateLevelSteps.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelSetups.h"
#include "engine/engine.h"
#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"

using namespace LateLevelSteps;

namespace {

// Find tables key their rows by plain int, so the enum value is cast here once instead of in each
// row.
constexpr int Row(FindKinds kind) { return static_cast<int>(kind); }

using E = MapEventTypes;

}  // namespace

void FinalLevelSetup::SetupVillageBuildings() {
    LevelSetupSteps::SwitchBuildings(LevelSetupSteps::EveryBuilding(true));
    LevelSetupSteps::SwitchAtHomeMarkers(
        {BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS, BuildingTypes::PRINCESS}, true);
}

void FinalLevelSetup::SetupMapFinds() {
    // The wild lands' tables with snow finds; all but the last level put the sapphire first in
    // the mountains and give quartz as much weight as sand.
    resources = WildFindTables(true);
    // Assigning replaces the whole row list of these two surfaces, while the others keep what
    // WildFindTables gave. With four rows of 5 in the mountains, each find carries 5 of the 20
    // weight.
    if (level != 34) {
        resources[SurfaceTypes::Mountains] = {
            {Row(FindKinds::Sapphire), 5}, {Row(FindKinds::IronOre), 5}, {Row(FindKinds::GoldenOre), 5}, {Row(FindKinds::Stone), 5}};
        resources[SurfaceTypes::Desert] = {{Row(FindKinds::Quartz), 5}, {Row(FindKinds::Sand), 5}};
    }
    // Comes after the overrides so that the finished tables are the ones handed out.
    LevelSetupSteps::HandOutFinds(resources);
}

void FinalLevelSetup::SetupMapEvents() {
    // From level 33 on the bee and spider ambushes join the list and the slug leaves it; the other
    // events are the same in both.
    if (level <= 32)
        avMapEvents = std::vector<MapEventTypes>{E::EnemyTrail, E::FogWitch,    E::Hurricane,    E::Map,
                                                 E::Trap,       E::Treasure,    E::SnowSpidersAmbush, E::Slug,
                                                 E::ScorpionsAmbush, E::Pet,    E::StrengthTree, E::DefenceTree,
                                                 E::HealthBerry, E::FrostyPaw,  E::HotPaw,       E::RushOfSteps};
    else
        avMapEvents = std::vector<MapEventTypes>{E::EnemyTrail,  E::FogWitch,     E::BeeAmbush,   E::SpidersAmbush,
                                                 E::Hurricane,   E::Map,          E::Trap,        E::Treasure,
                                                 E::SnowSpidersAmbush, E::ScorpionsAmbush, E::Pet, E::StrengthTree,
                                                 E::DefenceTree, E::HealthBerry,  E::FrostyPaw,   E::HotPaw,
                                                 E::RushOfSteps};
}

// An empty `wishes` leaves weatherWishes as it was; if that is still unset, GetWeatherWish answers
// Candy.
void FinalLevelSetup::SetupWeatherWishes() {
    if (!wishes.empty()) weatherWishes = wishes;
}

namespace FinalLevelSteps {

bool IsWitchOnMap() {
    if (!Map()) return false;
    for (const Sector* s : Map()->GetAllSectors())
        if (s->walkPlace->walker && s->walkPlace->walker->walkerType == WalkerTypes::Winterella) return true;
    return false;
}

// A missing map counts as cleared of storms, whereas IsWitchOnMap answers false without one.
bool IsAllStormsDestroyed() {
    if (!Map()) return true;
    for (const Sector* s : Map()->GetAllSectors())
        if (s->storm.isStorm) return false;
    return true;
}

Sector* GetSectorWithStorm() {
    if (!Map()) return nullptr;
    for (Sector* s : Map()->GetAllSectors())
        if (s->storm.isStorm && !s->walkPlace->walker) return s;
    return nullptr;
}

// The witch is returned whether or not she found a sector to step to; null means that she was not
// created.
Enemy* CreateWinterellaInStorm() {
    Sector* storm = GetSectorWithStorm();
    if (!storm || !MapManager::Instance || !MapManager::Instance->walkersManager) return nullptr;
    Enemy* witch = MapManager::Instance->walkersManager->CreateEnemy(storm, EnemyKinds::WinterellaDead);
    if (!witch) return nullptr;
    // Map() needs no check here, since a storm sector could only have come from an existing map.
    // The loop stops at the first neighbour with an empty walker slot.
    for (Sector* n : Map()->GetNeighbours(*storm, 2)) {
        if (n->walkPlace->walker) continue;
        n->walkPlace->ClearFog();
        n->UpdateView();
        // Her sector is set before the walk is played, so the model already has her at the target
        // while the picture catches up.
        witch->walker.SetSector(n);
        witch->PlayGoToSector(true, false);
        ActionWorld::CenterMap(*n);
        break;
    }
    return witch;
}

// The upper bound of Range is exclusive and the comparison includes equality, so a `prob` of 30
// wins on draws 0 to 30, 31 cases in 100. The draw is spent even when no storm is free.
void TryToCreateWinterella(int prob) {
    if (prob >= eng::Engine::Current().gameRandom().Range(0, 100)) CreateWinterellaInStorm();
}

}  // namespace FinalLevelSteps
