// The three quest sectors of levels 28, 30 and 31: an outer sector becomes the academy, the tomb
// or the hole, with a guard and a queue of four map events played one visit at a time. The
// surface and the queue change at once with the rest, so a save right after holds the quest.
#include <memory>

#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "campaign/LevelEnemyGenerator.h"
#include "frame/base/IHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/QuestManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

namespace {

using S = SurfaceTypes;
using M = MapEventTypes;

struct QuestSector {
    // Besides being free and on the outer ring.
    bool (*candidate)(const Sector&);
    EnemyKinds guard;
    SurfaceTypes surface;
    std::vector<MapEventTypes> events;
};

void MakeQuestSector(const QuestSector& q) {
    HudLink::OpenMapScreen();
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return;
    std::vector<Sector*> candidates;
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
        if (s->position.radius == 6 && !s->walkPlace->walker && q.candidate(*s)) candidates.push_back(s);
    Sector* s = LevelEnemyGenerator::GetRandomSector(candidates);
    if (!s) return;
    s->resource.SetFindKind(FindKinds::None);
    IWalkPlace& place = *s->walkPlace;
    place.ClearFog();
    place.ClearPoison();
    place.ClearWeb();
    if (q.guard != EnemyKinds::None && MapManager::Instance->walkersManager)
        MapManager::Instance->walkersManager->CreateEnemy(s, q.guard);
    // The find table follows the new surface, as a load of the game hands it out by surface:
    // kept from the old ground, it grew finds until the next load and then stopped.
    s->surface.Setup(q.surface);
    s->resourceSpawn.UpdateAvResourcesFromCurLevel();
    place.DelTorch();
    if (QuestManager::Instance) {
        auto quest = std::make_shared<lQuests>();
        quest->Setup(q.surface, q.events);
        QuestManager::Instance->mapQuests.Setup(quest);
    }
    DialogPlacement::Uncover(*s, true);
}

bool AnySurface(const Sector&) { return true; }
bool NotAcademyNorFireNorStorm(const Sector& s) {
    const S t = s.surface.surfaceType;
    return t != S::QuestAcademy && t != S::SnowFire && !s.storm.isStorm;
}
bool NotAcademyNorCaveNorStorm(const Sector& s) {
    const S t = s.surface.surfaceType;
    return t != S::QuestAcademy && t != S::QuestCave && !s.storm.isStorm;
}

}  // namespace

void MessageScriptL28ShowAcademy::Do() {
    MakeQuestSector({AnySurface, EnemyKinds::SnowSpider, S::QuestAcademy,
                     {M::ScorpionsAmbush, M::FindMace, M::SnowSpider, M::FindScroll}});
}

void MessageScriptL30Tomb::Do() {
    MakeQuestSector({NotAcademyNorFireNorStorm, EnemyKinds::ScorpionKing, S::QuestCave,
                     {M::FindArmor, M::Stump, M::SnowSpidersAmbush, M::FindQuartzAxe}});
}

void MessageScriptL31Hole::Do() {
    MakeQuestSector({NotAcademyNorCaveNorStorm, EnemyKinds::None, S::QuestHole,
                     {M::SnowSpider, M::Stump, M::FindSunStone, M::FindPearl}});
}
