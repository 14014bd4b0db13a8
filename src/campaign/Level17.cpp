// Level 17: the spider blood and the fire ice, each on the outer ring under guard, and the
// repair that brings the Book back when the band has lost it.
#include <algorithm>

#include "campaign/LateLevelSteps.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "engine/engine.h"
#include "frame/base/IHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/ITroll.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"

using namespace LateLevelSteps;

namespace {

constexpr int kOuterRing = 6;

// The outer ring's sectors with an empty walker slot, in the ring query's order, read afresh.
std::vector<Sector*> GetFreeSectors() {
    std::vector<Sector*> out;
    Sector* village = VillageSector();
    if (!village) return out;
    for (Sector* s : Map()->GetNeighbours(*village, kOuterRing))
        if (s->position.radius == kOuterRing && !s->walkPlace->walker) out.push_back(s);
    return out;
}

// A free neighbour of the chosen sector, drawn over every one of them.
Sector* GetFreeSectorForDen(const Sector& central) {
    std::vector<Sector*> free;
    for (Sector* n : Map()->GetNeighbours(central))
        if (n && !n->walkPlace->walker) free.push_back(n);
    return free.empty() ? nullptr : LevelEnemyGenerator::GetRandomSector(free);
}

// An index in [lo, hi) of a list of n; a window the list is too short for is clamped into it.
int DrawIndex(int lo, int hi, int n) {
    const int i = eng::Engine::Current().gameRandom().Range(lo, hi);
    return std::clamp(i, 0, n - 1);
}

void Guard(int lo, int hi, FindKinds find, EnemyKinds dens) {
    std::vector<Sector*> free = GetFreeSectors();
    const int n = static_cast<int>(free.size());
    if (n == 0 || !MapManager::Instance || !MapManager::Instance->walkersManager) return;
    WalkersManager& walkers = *MapManager::Instance->walkersManager;
    Sector& s = *free[DrawIndex(lo, hi, n)];
    s.walkPlace->DelTorch();
    s.Setup(SurfaceTypes::SnowAfterCataclysm);
    s.resource.SetFindKind(find);
    walkers.CreateEnemy(&s, EnemyKinds::SnowSpider);
    for (int i = 0; i < 2; ++i) {
        Sector* den = GetFreeSectorForDen(s);
        if (!den) continue;
        walkers.CreateDen(den, dens);
        den->UpdateView();
    }
    s.UpdateView();
}

}  // namespace

void Level17Setup::SetupBlood() {
    const int n = static_cast<int>(GetFreeSectors().size());
    Guard(5, n / 2 - 5, FindKinds::SpiderBlood, EnemyKinds::Scorpion);
}

void Level17Setup::SetupIce() {
    const int n = static_cast<int>(GetFreeSectors().size());
    Guard(n / 2 + 5, n - 5, FindKinds::FireIce, EnemyKinds::SnowSpiderLittle);
}

void Level17Setup::SetupEnemiesAfterDialog() {
    if (Map()) {
        SetupBlood();
        SetupIce();
    }
    if (LevelManager::Instance) LevelManager::Instance->ProcessAction(LevelTargetActions::SpawnEnemiesFromScript);
    ILevelSetup::SetupEnemiesAfterDialog();
}

void Level17Setup::Fix() {
    for (TrollTypes kind : {TrollTypes::SCOUT, TrollTypes::WARRIOR, TrollTypes::FINDER})
        if (const ITroll* t = Troll(kind); t && t->inventory.HasFind(FindKinds::Book)) return;
    Sector* village = VillageSector();
    if (!village) return;
    Sector* book = nullptr;
    for (Sector* s : Map()->GetAllSectors())
        if (s->resource.findKind == FindKinds::Book) {
            book = s;
            break;
        }
    if (!book) {
        book = Map()->GetNeighbour(*village, 1);
        if (!book) return;
        book->resource.SetFindKind(FindKinds::Book);
    }
    book->walkPlace->ClearFog();
    book->UpdateView();
    HudLink::OpenMapScreen();
    ActionWorld::CenterMap(*book);
}

void Level17Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::PutFindToVorlinInventory) return;
    const ITroll* scout = Troll(TrollTypes::SCOUT);
    isReached = scout && scout->inventory.HasFind(FindKinds::InkOfEternity) && scout->inventory.HasFind(FindKinds::Book);
}
