// Levels 5 to 9: the village grows. The first den and the first free scorpion are beaten, the
// houses, the wall and the farm are built; each level adds finds and map events to the last.
#include <algorithm>
#include <memory>

#include "campaign/CampaignWorld.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "enemies/EnemiesWalkersManager.h"
#include "frame/base/IHud.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"

namespace {

using ME = MapEventTypes;
using ST = SurfaceTypes;

constexpr int Row(FindKinds kind) { return static_cast<int>(kind); }

using CampaignWorld::Map;
using CampaignWorld::Walkers;
using CampaignWorld::Roster;
using CampaignWorld::TheVillage;

// The wall comes with level 8; the farm and the princess's room stay off.
void SwitchVillage(bool wall) {
    // A building not named in the braces keeps its default, which is how the farm stays off.
    LevelSetupSteps::SwitchBuildings({.barracks = true,
                                      .finders = true,
                                      .market = true,
                                      .scouts = true,
                                      .tree = true,
                                      .wall = wall,
                                      .workshop = true});
    LevelSetupSteps::SwitchAtHomeMarkers({BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS}, true);
}

// Where a level's den may stand: a free sector of ring `ring` on one of `grounds`, looked for
// within four rings of the village; with none, any free sector of ring `fallbackRing`.
std::vector<Sector*> DenSectors(std::initializer_list<ST> grounds, int ring, int fallbackRing) {
    // An empty list is a valid answer here: PlaceDen copes with having no sector to draw.
    SectorsStructure* map = Map();
    if (!map || !map->GetCentralSector()) return {};
    // Both passes below search this one list, so 4 is the largest ring a caller can usefully ask
    // for; level 9 asks for exactly that.
    const std::vector<Sector*>& near = map->GetNeighbours(*map->GetCentralSector(), 4);
    std::vector<Sector*> out;
    for (Sector* s : near)
        if (s->position.radius == ring && !s->walkPlace->walker &&
            std::find(grounds.begin(), grounds.end(), s->surface.surfaceType) != grounds.end())
            out.push_back(s);
    if (!out.empty()) return out;
    // The fallback drops the demand on the surface but still wants a sector without a walker.
    // Level 7, for example, asks for field, forest or river on ring 3; if none is free there, any
    // free sector of ring 2 will do, mountains included.
    eng::Log::Debug("Not required surface on map");
    for (Sector* s : near)
        if (s->position.radius == fallbackRing && !s->walkPlace->walker) out.push_back(s);
    return out;
}

// The drawn candidate gets the den (after `find`, unless none); the current Vorlin's buttons are
// redrawn either way. The den stays in its fog until the sector is explored.
void PlaceDen(const std::vector<Sector*>& candidates, EnemyKinds kind, FindKinds find = FindKinds::None) {
    Sector* s = LevelEnemyGenerator::GetRandomSector(candidates);
    // With no sector drawn the level goes on without its den, and nothing reports it.
    if (s && Walkers()) {
        // The find replaces whatever the sector was given before. The sector is redrawn after both
        // the find and the den are in place, so its picture shows the final state.
        if (find != FindKinds::None) s->resource.SetFindKind(find);
        Walkers()->CreateDen(s, kind);
        if (find != FindKinds::None) s->UpdateView();
    }
    HudLink::ShowActionsForCurrentTroll();
}

// The finds of levels 6 to 8, whose mountains and deserts differ.
FindTables GrowingVillageFinds(FindTable mountains, FindTable desert) {
    // Levels 6, 7 and 8 all take their field, forest and river rows from here, so a change to them
    // reaches all three levels.
    return LevelSetupSteps::MakeFindTables({
        {ST::Field, {{Row(FindKinds::SeaBuckthorn), 5}, {Row(FindKinds::Grass), 5}, {Row(FindKinds::Cowberry), 5}}},
        {ST::Forest,
         {{Row(FindKinds::Acorn), 5}, {Row(FindKinds::Wood), 5}, {Row(FindKinds::Root), 5}, {Row(FindKinds::Blueberry), 5}}},
        {ST::Mountains, std::move(mountains)},
        {ST::River, {{Row(FindKinds::Water), 5}, {Row(FindKinds::Fish), 3}}},
        {ST::Desert, std::move(desert)},
    });
}

FindTables Level6Finds() {
    return GrowingVillageFinds({{Row(FindKinds::Stone), 5}, {Row(FindKinds::IronOre), 3}, {Row(FindKinds::GoldenOre), 3}},
                               {{Row(FindKinds::Quartz), 3}, {Row(FindKinds::Sand), 4}});
}

// Levels 7 and 8 build on this list: 7 events here, 9 after Level7Events, 11 on level 8. An event
// added here appears on all three.
std::vector<ME> Level6Events() {
    return {ME::EnemyTrail, ME::FogWitch, ME::Hurricane, ME::Map, ME::Trap, ME::Treasure, ME::StrengthTree};
}

std::vector<ME> Level7Events() {
    std::vector<ME> events = Level6Events();
    events.insert(events.end(), {ME::DefenceTree, ME::HealthBerry});
    return events;
}

// A missing village gives false, so a building target cannot be reached without one.
bool HasLevel(BuildingTypes type, int level) {
    const Village* village = TheVillage();
    return village && village->GetBuilding(type).GetLevel() >= level;
}

// The pointer is compared and not followed, so it may even belong to a target that has already
// been destroyed.
bool IsCurrentTarget(const ILevelTarget* target) {
    const LevelManager* levels = LevelManager::Instance;
    return levels && levels->curLevel && levels->curLevel->target.get() == target;
}

// The first-fight message a moment after the first attack, unless the level is over by then.
eng::Routine FirstFightLater(const Level5Target* target) {
    // The level may end or be replaced during the wait. That is why the target is checked after
    // it, and why this routine does nothing with the pointer but hand it to IsCurrentTarget.
    co_await eng::Wait(1.2f);
    if (!IsCurrentTarget(target)) co_return;
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_FirstFight_h), LSM::S(LocalStrings::MESSAGE_FirstFight_d),
                             nullptr, true);
}

}  // namespace

void Level5Setup::SetupVillageBuildings() { SwitchVillage(false); }
// The list is assigned whole, so events of the level before do not carry over unless they are
// named again.
void Level5Setup::SetupMapEvents() { avMapEvents = std::vector<ME>{ME::EnemyTrail, ME::FogWitch, ME::Map}; }

void Level5Setup::SetupMapFinds() {
    resources = LevelSetupSteps::MakeFindTables({
        {ST::Field, {{Row(FindKinds::SeaBuckthorn), 5}, {Row(FindKinds::Grass), 5}}},
        {ST::Forest, {{Row(FindKinds::Acorn), 5}, {Row(FindKinds::Wood), 5}, {Row(FindKinds::Cowberry), 5}}},
        {ST::Mountains, {{Row(FindKinds::Stone), 5}, {Row(FindKinds::IronOre), 5}}},
        {ST::River, {{Row(FindKinds::Water), 5}, {Row(FindKinds::Fish), 5}}},
    });
    LevelSetupSteps::HandOutFinds(resources);
}

// Wanted ring and fallback ring are both 2, so the fallback widens the choice of surface and not
// the distance.
std::vector<Sector*> Level5Setup::GetSectors() const { return DenSectors({ST::Field, ST::Forest, ST::River}, 2, 2); }
// The den comes after the dialog here, while levels 7 to 9 place theirs in SetupEnemies.
// Level5Target relies on this when it counts dens.
void Level5Setup::SetupEnemiesAfterDialog() { PlaceDen(GetSectors(), EnemyKinds::Ant); }

void Level6Setup::SetupVillageBuildings() { SwitchVillage(false); }
void Level6Setup::SetupMapEvents() { avMapEvents = Level6Events(); }
void Level6Setup::SetupMapFinds() {
    resources = Level6Finds();
    LevelSetupSteps::HandOutFinds(resources);
}

void Level7Setup::SetupVillageBuildings() { SwitchVillage(false); }
void Level7Setup::SetupMapEvents() { avMapEvents = Level7Events(); }
void Level7Setup::SetupMapFinds() {
    resources = Level6Finds();
    LevelSetupSteps::HandOutFinds(resources);
}
// The den is wanted on ring 3, but the fallback brings it one ring closer to the village.
std::vector<Sector*> Level7Setup::GetSectors() const { return DenSectors({ST::Field, ST::Forest, ST::River}, 3, 2); }
void Level7Setup::SetupEnemies() { PlaceDen(GetSectors(), EnemyKinds::Ant); }

void Level8Setup::SetupVillageBuildings() { SwitchVillage(true); }
void Level8Setup::SetupMapEvents() {
    std::vector<ME> events = Level7Events();
    // Adds two events to the nine of level 7.
    events.insert(events.end(), {ME::FrostyPaw, ME::HotPaw});
    avMapEvents = std::move(events);
}
void Level8Setup::SetupMapFinds() {
    // Compared with levels 6 and 7, iron ore goes from 3 to 4, quartz from 3 to 4 and sand from 4
    // to 8; golden ore stays at 3.
    resources = GrowingVillageFinds({{Row(FindKinds::Stone), 5}, {Row(FindKinds::IronOre), 4}, {Row(FindKinds::GoldenOre), 3}},
                                    {{Row(FindKinds::Quartz), 4}, {Row(FindKinds::Sand), 8}});
    LevelSetupSteps::HandOutFinds(resources);
}
std::vector<Sector*> Level8Setup::GetSectors() const { return DenSectors({ST::Field, ST::Forest}, 3, 3); }
// Bee dens are what Level8Target::IsBeeDensDestroyed looks for, so the kind here and the kind
// there must change together.
void Level8Setup::SetupEnemies() { PlaceDen(GetSectors(), EnemyKinds::Bee); }

void Level8Setup::SetupEnemiesAfterDialog() {
    SectorsStructure* map = Map();
    if (!map) return;
    // Searches the whole map, not just the village's surroundings, for two deserts that do not
    // hold sand yet.
    SetupResource(FindKinds::Sand, ST::Desert, map->GetAllSectors(), 2);
}

// Puts `find` on up to `count` sectors of the given surface, replacing any other find there. The
// list is taken by value because the loop removes sectors from it.
void Level8Setup::SetupResource(FindKinds find, SurfaceTypes surface, std::vector<Sector*> all, int count) {
    // The counter rises in the body, after a sector has really been changed.
    for (int laid = 0; laid < count;) {
        auto it = std::find_if(all.begin(), all.end(), [&](const Sector* s) {
            return s->surface.surfaceType == surface && s->resource.findKind != find;
        });
        // Too few fitting sectors end the work early: with one sandless desert and a count of 2,
        // one sector is changed.
        if (it == all.end()) return;
        (*it)->resource.SetFindKind(find);
        (*it)->UpdateView();
        // Erasing invalidates the iterator, so the sector is changed and redrawn before this.
        all.erase(it);
        ++laid;
    }
}

void Level9Setup::SetupVillageBuildings() { SwitchVillage(true); }
void Level9Setup::SetupMapEvents() {
    // Written out in full instead of extending Level7Events: it holds the eleven events of level 8
    // plus BeeAmbush and RushOfSteps. A change to the shared lists does not reach this level.
    avMapEvents = std::vector<ME>{ME::EnemyTrail, ME::FogWitch,     ME::BeeAmbush,   ME::Hurricane, ME::Map,
                                  ME::Trap,       ME::Treasure,     ME::StrengthTree, ME::DefenceTree,
                                  ME::HealthBerry, ME::FrostyPaw,   ME::HotPaw,      ME::RushOfSteps};
}
void Level9Setup::SetupMapFinds() {
    resources = LevelSetupSteps::MakeFindTables({
        {ST::Field,
         {{Row(FindKinds::SeaBuckthorn), 5}, {Row(FindKinds::Grass), 5}, {Row(FindKinds::Cowberry), 5}, {Row(FindKinds::Flower), 5}}},
        {ST::Forest,
         {{Row(FindKinds::Acorn), 5}, {Row(FindKinds::Wood), 5}, {Row(FindKinds::Blueberry), 5}, {Row(FindKinds::Root), 5}}},
        {ST::Mountains,
         {{Row(FindKinds::Stone), 5}, {Row(FindKinds::IronOre), 5}, {Row(FindKinds::GoldenOre), 4}, {Row(FindKinds::Sapphire), 4}}},
        {ST::River, {{Row(FindKinds::Water), 5}, {Row(FindKinds::Fish), 3}}},
        {ST::Desert, {{Row(FindKinds::Quartz), 4}, {Row(FindKinds::Sand), 5}}},
    });
    LevelSetupSteps::HandOutFinds(resources);
}
// Ring 4 is the edge of what DenSectors searches; a larger number here would find nothing.
std::vector<Sector*> Level9Setup::GetSectors() const { return DenSectors({ST::Field, ST::Forest, ST::River}, 4, 4); }
// The boots lie in the den's own sector, in place of the find handed out there.
void Level9Setup::SetupEnemies() { PlaceDen(GetSectors(), EnemyKinds::Spider, FindKinds::Boots); }

void Level5Target::CheckTarget(LevelTargetActions action) {
    switch (action) {
        case LevelTargetActions::Attack:
            // attackNum works as a flag, not a tally: the first attack sets it to 1 and later ones
            // return here. Without a level manager it stays 0, so a later attack can still bring
            // the message.
            if (attackNum != 0 || !LevelManager::Instance) return;
            attackNum = 1;
            LevelManager::Instance->StartRoutine("FirstFightMessage", FirstFightLater(this));
            return;
        case LevelTargetActions::DenDestroed:
            isReached = true;
            return;
        case LevelTargetActions::EndTurn:
            // The dialog must have been shown, because the den is placed after it: before that the
            // count could be 0 and the level would end unplayed.
            if (LevelManager::IsCurrentDialogShowed() && Roster() && Roster()->GetDensCount() == 0) isReached = true;
            return;
        default:
            return;
    }
}

// Reached when no free scorpion is in the roster; an enslaved one does not stand in the way, and
// an empty roster passes too. Health is not looked at, so a scorpion counts until it leaves the
// roster or is enslaved.
void Level6Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::EnemyDestroed) return;
    if (!LevelManager::IsCurrentDialogShowed() || !Roster()) return;
    const auto& enemies = Roster()->GetEnemies();
    isReached = std::none_of(enemies.begin(), enemies.end(), [](const Enemy* e) {
        return e->properties.kind == EnemyKinds::Scorpion && !e->properties.isSlave;
    });
}

bool Level7Target::IsBuildingHasLevel(BuildingTypes bType, int level) { return HasLevel(bType, level); }

void Level7Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::BuildingCompleted) return;
    // The result is assigned, not just raised, so it follows the buildings as they stand at each
    // check.
    isReached = IsBuildingHasLevel(BuildingTypes::BARRACKS, 1) && IsBuildingHasLevel(BuildingTypes::FINDERS, 1) &&
                IsBuildingHasLevel(BuildingTypes::SCOUTS, 1) && IsBuildingHasLevel(BuildingTypes::WALL, 1);
}

bool Level8Target::IsBuildingHasLevel(BuildingTypes bType, int level) { return HasLevel(bType, level); }

// A bee den with no health left counts as destroyed even while it is still listed; dens of other
// kinds are ignored. Without a roster the answer is true.
bool Level8Target::IsBeeDensDestroyed() {
    if (!Roster()) return true;
    const auto& dens = Roster()->GetDens();
    return std::none_of(dens.begin(), dens.end(), [](const Den* d) {
        return d->properties.enemyKind == EnemyKinds::Bee && d->properties.health > 0;
    });
}

// Dens and buildings can be finished in either order, so both kinds of action lead to the same
// full test. With the bee dens gone, barracks and finders at level 2 and scouts at 1, the target
// stays unreached until the scouts' upgrade is completed.
void Level8Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::BuildingCompleted &&
        action != LevelTargetActions::DenDestroed)
        return;
    isReached = IsBeeDensDestroyed() && IsBuildingHasLevel(BuildingTypes::BARRACKS, 2) &&
                IsBuildingHasLevel(BuildingTypes::FINDERS, 2) && IsBuildingHasLevel(BuildingTypes::SCOUTS, 2);
}

void Level9Target::CheckTarget(LevelTargetActions action) {
    if (action == LevelTargetActions::CaughtInWeb) {
        // The message is shown for the first catch; the count then stays at 1 and later catches
        // end here.
        if (countCaughtInWeb != 0) return;
        countCaughtInWeb = 1;
        HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_CaughtInWeb_h), LSM::S(LocalStrings::MESSAGE_CaughtInWeb_d),
                                 nullptr, false);
        return;
    }
    // Every completed building triggers the test, but the farm's level alone decides it.
    if (action == LevelTargetActions::BuildingCompleted) isReached = HasLevel(BuildingTypes::FARM, 1);
}
