// Pictures of the map on three later levels: the map panned to the
// trader on level 15, level 17's two snow sectors with their guards and dens, and level 19's
// fogged map just after the cataclysm; at 1280x720 and 1920x1080, in English and Russian.
#include "campaign/MapShotGame.h"
#include "enemies/EnemiesWalkersManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

namespace {

class LateLevelShots : public test::MapShotGame {};

TEST_P(LateLevelShots, TraderCataclysmSnowAndGuards) {
    LaunchOnMap();
    SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    EnemiesWalkersManager& roster = *MapManager::Instance->walkersManager->GetEnemyManager();
    // Past the fog clouds' one-second clearing.
    auto save = [&](const std::string& name) { Save("levels", name, 1.3f); };
    eng::Camera& cam = Camera();

    // Level 15: the trader on ring 2 under fog; an end of turn uncovers him and pans there.
    roster.ClearEnemiesAndDens();
    for (Sector* s : map.GetAllSectors())
        if (s != map.GetCentralSector()) s->walkPlace->Fog();
    Levels().SetupLevel(14);
    Levels().curLevel->isDialogShowed = true;
    Levels().ProcessAction(LevelTargetActions::EndTurn);
    Levels().ProcessAction(LevelTargetActions::EndTurn);
    cam.size = 4;
    save("level15_trader");

    // Level 17: the blood and the ice with their guards and dens, uncovered for the picture.
    roster.ClearEnemiesAndDens();
    Levels().SetupLevel(16);
    Levels().curLevel->SetupEnemiesAfterDialog();
    for (Sector* s : map.GetAllSectors())
        if (s->surface.surfaceType == SurfaceTypes::SnowAfterCataclysm && s->position.radius == 6) {
            s->walkPlace->ClearFog();
            for (Sector* n : map.GetNeighbours(*s))
                if (n) n->walkPlace->ClearFog();
        }
    for (Sector* s : map.GetAllSectors()) s->UpdateView();
    cam.size = 11;
    cam.gameObject()->SetLocalPosition({0, 0, -10});
    save("level17_guards");

    // Level 19: fog over all but the village, the land of rings 3 to 5 turned.
    roster.ClearEnemiesAndDens();
    Levels().SetupLevel(18);
    Levels().curLevel->SetupEnemiesAfterDialog();
    save("level19_cataclysm");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LateLevelShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
