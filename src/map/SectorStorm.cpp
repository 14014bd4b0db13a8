/*
 * Runs a storm's life and the enemies it sends out. Hits lower its lives until it dies and the
 * level is told. On its turn it counts the enemies on the map, rolls, and may create a spider that
 * leaves for a neighbouring sector.
 */
#include "map/SectorStorm.h"

#include "frame/base/ICurrentLevel.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "enemies/Enemy.h"
#include "map/MapManager.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "units/WalkersManager.h"

void SectorStorm::Hurt() {
    --live;
    if (live <= 0) Die();
}

void SectorStorm::Die() {
    isStorm = false;
    CurrentLevel::Report(LevelTargetActions::StormDestroyed);
}

// The storm flag is not tested here, so choosing sectors with a standing storm is up to the
// caller.
void SectorStorm::ProcessTurn(const std::function<void()>& AfterTurn) {
    const ILevelRules* level = CurrentLevel::Get();
    // The cheap level test comes before the count, which walks the whole map; the roll is drawn
    // only when both pass.
    if (level && level->IsEnemyFromStorm() && GetEnemiesCount() < minEnemies) {
        const int roll = eng::Engine::Current().gameRandom().Range(0, 100);
        if (genEnemyProb >= roll) GenerateEnemy();
    }
    if (AfterTurn) AfterTurn();
}

int SectorStorm::GetEnemiesCount() {
    SectorsStructure* map = MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr;
    if (!map) return 0;
    int count = 0;
    for (Sector* s : map->GetAllSectors()) {
        const IMapWalker* w = s->walkPlace ? s->walkPlace->walker.get() : nullptr;
        // The kind is checked before the enemy is fetched, so sectors with other walkers are
        // passed over.
        if (!w || w->walkerType != WalkerTypes::Enemy) continue;
        Enemy* enemy = s->walkPlace->GetEnemy();
        if (enemy && !enemy->properties.isSlave) ++count;
    }
    return count;
}

void SectorStorm::GenerateEnemy() {
    SectorsStructure* map = MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr;
    WalkersManager* walkers = MapManager::Instance ? MapManager::Instance->walkersManager.get() : nullptr;
    if (!map || !walkers || !sector) return;
    Sector* target = nullptr;
    for (Sector* n : map->GetNeighbours(*sector))
        if (n && n->walkPlace && !n->walkPlace->walker) {
            target = n;
            break;
        }
    // The target is settled before anything is created, so no spider is made without a place to
    // go.
    if (!target) return;
    Enemy* spider = walkers->CreateEnemy(sector, EnemyKinds::SnowSpiderRunner);
    if (!spider) return;
    // Out of the storm's slot at once, so the storm sector stays free; the figure then walks over.
    spider->walker.PlaceAtSectorTransform(sector);
    spider->walker.SetSector(target);
    spider->PlayGoToSector(true, false);
}
