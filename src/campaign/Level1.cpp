// The first level: the Scout's first trip into the fog around the village.
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "engine/engine.h"
#include "frame/base/IHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace {

// The three whose attention marks and remaining moves the target looks at; the princess is not
// among them.
constexpr TrollTypes kBand[] = {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT};

ITroll* Troll(TrollTypes kind) { return TrollsManager::Instance ? TrollsManager::Instance->GetTroll(kind) : nullptr; }

// Free to act this turn and with steps for at least one neighbouring sector it may walk onto.
bool CanAffordMove(const ITroll& troll) {
    // Power equal to the price is enough: with power 1 a sector of price 1 can be entered, with
    // power 0 it cannot.
    if (TrollsManager::IsStepped(troll) || !MapManager::Instance || !MapManager::Instance->sectorsStructure) return false;
    const Sector* at = troll.walker->GetSector();
    if (!at) return false;
    for (const Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(*at))
        if (n && n->surface.IsAvForVorlinMoving() && n->walkPlace->walkPrice <= troll.parameters.power) return true;
    return false;
}

}  // namespace

void Level1Setup::SetupTrolls() {
    ITroll* scout = Troll(TrollTypes::SCOUT);
    if (!scout || !TrollsManager::Instance) return;
    // The selection is written for all four, so the Scout ends up as the only one of them
    // selected.
    for (TrollTypes kind : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        if (ITroll* t = Troll(kind)) t->walker->isSelected = t == scout;
    scout->isAttention = true;
    HudLink::UpdateView();
}

// Makes sure the first ring has a forest with acorns: one of its forests is drawn, or, when it has
// none, a random sector of the ring is turned into forest.
void Level1Setup::SetupEnemies() {
    ILevelSetup::SetupEnemies();
    const std::vector<Sector*> ring = LevelSetupSteps::FirstRing();
    if (ring.empty()) return;
    std::vector<Sector*> forests;
    for (Sector* s : ring)
        if (s->surface.surfaceType == SurfaceTypes::Forest) forests.push_back(s);
    auto& random = eng::Engine::Current().gameRandom();
    Sector* chosen = nullptr;
    if (!forests.empty()) {
        chosen = forests[random.Range(0, static_cast<int>(forests.size()))];
    } else {
        chosen = ring[random.Range(0, static_cast<int>(ring.size()))];
        chosen->surface.Setup(SurfaceTypes::Forest);
    }
    chosen->resource.SetFindKind(FindKinds::Acorn);
    chosen->UpdateView();
}

void Level1Setup::SetupVillageBuildings() {
    LevelSetupSteps::SwitchBuildings({.barracks = true, .finders = true, .scouts = true, .tree = true});
    LevelSetupSteps::SwitchAtHomeMarkers({BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS}, false);
}

void Level1Setup::SetupMapFinds() {
    resources = LevelSetupSteps::MakeFindTables({{SurfaceTypes::Forest, {{static_cast<int>(FindKinds::Acorn), 5}}}});
    LevelSetupSteps::HandOutFinds(resources);
}

// Once the Scout's power is gone, a move or exploration ends the level at once, while other events
// end it only if nobody in the band can move. With the Scout at 0 and an unstepped Warrior of
// power 2 beside a walkable sector of price 1, such an event leaves the level open; if the Warrior
// is at 0 too and the Finder is stuck, it closes.
void Level1Target::CheckTarget(LevelTargetActions action) {
    const ITroll* scout = Troll(TrollTypes::SCOUT);
    // A missing Scout counts as not spent, so the level cannot be reached without one.
    const bool scoutSpent = scout && scout->parameters.power <= 0;
    if (action == LevelTargetActions::ResearchSector || action == LevelTargetActions::GoToSector) {
        ++researchedSectors;
        if (scoutSpent) isReached = true;
        // The first step taken clears the attention marks, including the one SetupTrolls gave the
        // Scout.
        for (TrollTypes kind : kBand)
            if (ITroll* t = Troll(kind)) t->isAttention = false;
        return;
    }
    if (!scoutSpent) return;
    bool anyCanMove = false;
    for (TrollTypes kind : kBand)
        if (const ITroll* t = Troll(kind); t && CanAffordMove(*t)) anyCanMove = true;
    if (!anyCanMove) isReached = true;
}
