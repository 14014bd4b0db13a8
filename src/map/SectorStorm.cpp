#include "map/SectorStorm.h"

#include "campaign/LevelManager.h"

void SectorStorm::Hurt() {
    --live;
    if (live <= 0) Die();
}

void SectorStorm::Die() {
    isStorm = false;
    if (LevelManager::Instance) LevelManager::Instance->ProcessAction(LevelTargetActions::StormDestroyed);
}
