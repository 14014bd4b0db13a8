// Levels 28 and 29: the academy whose scroll lets the band restore frozen land, and the Tree's
// seed in one of two stumps.
#include "campaign/LevelManager.h"
#include "campaign/DialogScripts.h"
#include "campaign/FinalLevelSteps.h"
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "engine/log.h"
#include "frame/base/IHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WeatherManager.h"
#include "units/ITroll.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"

using namespace LateLevelSteps;

void Level28Setup::SetupEnemiesAfterDialog() {
    // Without a weather manager only the wish is skipped; the enemies and dens below are still
    // placed.
    if (WeatherManager::Instance) {
        WeatherManager::Instance->wishes.Setup(FindKinds::Acorn);
        WeatherManager::Instance->wishes.UpdateView();
    }
    SetupEnemy(EnemyKinds::Scorpion, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::Slug, 3, FindKinds::None);
    SetupEnemy(EnemyKinds::SnowSpiderLittle, 4, FindKinds::None);
    SetupDen(EnemyKinds::Scorpion, 5, true, FindKinds::Rope);
    SetupDen(EnemyKinds::Slug, 5, true, FindKinds::Sapphire);
}

// Runs the same script as CheckAcademy, but without first looking for an academy on the map.
void Level28Setup::Fix() { MessageScriptL28ShowAcademy{}.Do(); }

void Level28Target::CheckTarget(LevelTargetActions action) {
    // Changing one sector completes the level, with no dialog test. Ended turns never complete it;
    // they only make sure the academy is there.
    if (action == LevelTargetActions::ChangeSector) isReached = true;
    else if (action == LevelTargetActions::EndTurn && LevelManager::IsCurrentDialogShowed()) CheckAcademy();
}

void Level28Target::CheckAcademy() {
    if (!Map()) return;
    // The academy is known by its surface. If no sector has it, the script runs, and this is
    // repeated at each ended turn after the dialog.
    for (const Sector* s : Map()->GetAllSectors())
        if (s->surface.surfaceType == SurfaceTypes::QuestAcademy) return;
    MessageScriptL28ShowAcademy{}.Do();
}

void Level29Setup::SetupEnemiesAfterDialog() {
    // Neither stump is given a find by these calls. GetSector is what puts a missing one on the
    // map.
    SetupEnemy(EnemyKinds::Stump, 5, FindKinds::None);
    SetupEnemy(EnemyKinds::Stump, 6, FindKinds::None);
}

// Finds the sector holding the given find, or makes one. The whole map is searched before anything
// is placed, so a find already lying there is not doubled. Null means there is no map or no
// suitable sector.
Sector* Level29Setup::GetSector(FindKinds find) {
    if (!Map()) return nullptr;
    for (Sector* s : Map()->GetAllSectors()) {
        if (s->resource.findKind != find) continue;
        // Burning snow hides a find: the seed's sector thaws.
        if (s->surface.surfaceType == SurfaceTypes::SnowFire) {
            s->surface.Setup(SurfaceTypes::Snow);
            s->UpdateView();
        }
        return s;
    }
    for (Sector* s : Map()->GetAllSectors()) {
        const FindKinds k = s->resource.findKind;
        // SetFindKind would replace what lies there, so sectors with the crossbow or the seed are
        // passed over.
        if (k == FindKinds::Crossbow || k == FindKinds::TreeSeed) continue;
        // The first sector in map order on ring 5 or beyond, without a walker and not burning, is
        // taken. Ring 4 fails even when empty.
        if (s->position.radius < 5 || s->walkPlace->walker || s->surface.surfaceType == SurfaceTypes::SnowFire) continue;
        s->resource.SetFindKind(find);
        // The stump is optional: without a walkers manager the find is still laid, just unguarded.
        if (MapManager::Instance && MapManager::Instance->walkersManager)
            MapManager::Instance->walkersManager->CreateDen(s, EnemyKinds::Stump);
        s->UpdateView();
        return s;
    }
    return nullptr;
}

void Level29Setup::Fix() {
    // The lookup may itself lay a new seed, so this both restores a lost one and shows where it
    // is.
    if (Sector* s = GetSector(FindKinds::TreeSeed)) {
        s->walkPlace->ClearFog();
        s->UpdateView();
        HudLink::OpenMapScreen();
        ActionWorld::CenterMap(*s);
    }
    eng::Log::Debug("Fixed");
}

void Level29Target::CheckTarget(LevelTargetActions action) {
    switch (action) {
        case LevelTargetActions::ChangeSector: ++changedSectorsNum; break;
        case LevelTargetActions::TakeSeed: isReached = true; break;
        case LevelTargetActions::EndTurn:
            // Covers a seed that is already in the Princess's inventory when the turn ends. The
            // !isReached test keeps a goal met through TakeSeed from being set back to false when
            // she does not hold it.
            if (const ITroll* princess = Troll(TrollTypes::PRINCESS); !isReached && princess)
                isReached = princess->inventory.HasFind(FindKinds::TreeSeed);
            break;
        default: break;
    }
}
