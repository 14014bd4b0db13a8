/*
 * Checks the surface first, then asks the quest manager; without a manager no sector counts as a
 * quest sector.
 */
#include "map/SectorQuest.h"

#include "map/QuestManager.h"
#include "map/Sector.h"

bool SectorQuest::IsQuestSector() const {
    const SurfaceTypes surface = sector->surface.surfaceType;
    if (surface != SurfaceTypes::QuestAcademy && surface != SurfaceTypes::QuestCave && surface != SurfaceTypes::QuestHole)
        return false;
    return QuestManager::Instance && QuestManager::Instance->mapQuests.IsQuest(surface);
}
