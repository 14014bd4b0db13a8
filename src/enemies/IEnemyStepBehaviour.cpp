/*
 * Gives the step behaviours their common helpers: a step on the enemy's own sector, the adjacent
 * sectors, and the lifting of fog. Setup must have run, as the enemy is used untested.
 */
#include "enemies/IEnemyStepBehaviour.h"

#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"

void IEnemyStepBehaviour::Do() { Do(enemy->walker.GetSector()); }

std::vector<Sector*> IEnemyStepBehaviour::GetNeighbors() const {
    const Sector* own = enemy->walker.GetSector();
    if (!own || !MapManager::Instance || !MapManager::Instance->sectorsStructure) return {};
    return MapManager::Instance->sectorsStructure->GetNeighbours(*own);
}

void IEnemyStepBehaviour::ClearFog(Sector* target) const {
    // Either sector may be null and is then passed over.
    for (Sector* s : {enemy->walker.GetSector(), target})
        if (s && s->walkPlace->IsFog()) {
            s->walkPlace->ClearFog();
            s->UpdateView();
        }
}
