// Pictures of every enemy kind and every den kind standing on the
// map, with their badges, a led pet, a led peasant, a frozen enemy and the evil wizard's wish;
// the same crowd in a walk, a win and a death frame; a close-up; and the box a tap on a figure
// opens. At 1280x720 and 1920x1080, in English and Russian.
#include <filesystem>

#include "campaign/MapShotGame.h"
#include "enemies/EnemyFiguresGame.h"
#include "engine/camera.h"
#include "map/WeatherManager.h"
#include "save/lWeather.h"
#include "units/actions/ActionWorld.h"

namespace enemytest {
namespace {

class EnemyGalleryShots : public ::testing::TestWithParam<test::MapShot> {};

struct Kind {
    EnemyKinds kind;
    const char* name;
};
const Kind kEnemies[] = {
    {EnemyKinds::Ant, "Ant"}, {EnemyKinds::Spider, "Spider"}, {EnemyKinds::Scorpion, "Scorpion"}, {EnemyKinds::Bee, "Bee"},
    {EnemyKinds::SnowSpider, "SnowSpider"}, {EnemyKinds::SnowSpiderLittle, "SnowSpiderLittle"}, {EnemyKinds::Trader, "Trader"},
    {EnemyKinds::Slug, "Slug"}, {EnemyKinds::Winterella, "Winterella"}, {EnemyKinds::PeasantMale, "PeasantMale"},
    {EnemyKinds::PeasantFemale, "PeasantFemale"}, {EnemyKinds::Stump, "Stump"}, {EnemyKinds::WizardEvil, "WizardEvil"},
    {EnemyKinds::WinterellaDead, "WinterellaDead"}, {EnemyKinds::SnowSpiderRunner, "SnowSpiderRunner"},
    {EnemyKinds::ScorpionKing, "ScorpionKing"},
};
const EnemyKinds kDens[] = {EnemyKinds::Ant, EnemyKinds::Bee, EnemyKinds::Scorpion, EnemyKinds::Spider,
                            EnemyKinds::SnowSpider, EnemyKinds::SnowSpiderLittle, EnemyKinds::Slug, EnemyKinds::Stump};

TEST_P(EnemyGalleryShots, EveryEnemyAndDenKind) {
    const test::MapShot shot = GetParam();
    test::ShotGame<EnemyFiguresGame> g;
    g.Start(shot, 1);
    eng::Engine& e = g.E();
    auto& map = *MapManager::Instance->sectorsStructure;
    Sector& village = *map.GetCentralSector();
    // Rings 1 to 3 around the village in their query order, the figures on the first of them.
    std::vector<Sector*> spots;
    for (Sector* s : map.GetNeighbours(village, 3))
        if (s->surface.surfaceType != SurfaceTypes::Village) spots.push_back(s);
    const SurfaceTypes grounds[] = {SurfaceTypes::Forest, SurfaceTypes::Field, SurfaceTypes::Mountains, SurfaceTypes::Desert,
                                    SurfaceTypes::Snow, SurfaceTypes::River};
    for (size_t i = 0; i < spots.size(); ++i) spots[i]->surface.surfaceType = grounds[i % 6];
    for (Sector* s : map.GetAllSectors()) s->UpdateView();
    ActionWorld::hooks.isLevelWithWeather = [] { return true; };
    auto w = std::make_shared<lWeather>();
    w->wish = static_cast<int>(FindKinds::Flower);
    w->weather = static_cast<int>(WeatherTypes::Clouds);
    w->days = 3;
    WeatherManager::Instance->Setup(w);
    std::vector<Enemy*> crowd;
    size_t next = 0;
    for (const Kind& k : kEnemies) {
        Enemy* enemy = g.Foe(*spots[next++], k.kind, 12, 5);
        crowd.push_back(enemy);
    }
    for (EnemyKinds k : kDens) {
        Den* d = MapManager::Instance->walkersManager->CreateDen(spots[next++], k);
        ASSERT_NE(d, nullptr);
    }
    // A pet, a peasant following the Scout, a frozen spider.
    crowd[0]->properties.Slave();
    crowd[9]->properties.SetMaster(g.Of(TrollTypes::SCOUT));
    crowd[9]->properties.Slave();
    crowd[1]->properties.Stop();
    for (Enemy* en : crowd) en->UpdateView();
    ScreenManager::Instance->mapScreen->CloseActions();
    e.RunFor(2);

    auto save = [&](const std::string& name, const std::string& front = "") {
        e.scene().MarkDirty();
        e.RunFor(0.05);
        test::SaveShot(e, shot, "enemies", name, front);
    };
    eng::Camera& cam = *ScreenManager::Instance->mapScreen->camera;
    cam.size = 5.7f;
    cam.gameObject()->SetLocalPosition({0, 0.3f, -10});
    save("gallery");
    for (const char* frame : {"Move2", "Win2", "Die3"}) {
        for (size_t i = 0; i < crowd.size(); ++i)
            EnemyFiguresGame::View(*crowd[i]).image->image->SetPicture(EnemyPicture(kEnemies[i].name, frame));
        save(std::string("frame_") + frame);
    }
    for (Enemy* en : crowd) en->UpdateView();
    cam.size = 2.2f;
    eng::Vec3 at = crowd[12]->gameObject()->position();
    cam.gameObject()->SetLocalPosition({at.x, at.y + 0.4f, -10});
    save("closeup");
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    EnemyFiguresGame::View(*crowd[15]).enemy->gameObject()->GetComponent<EnemyViewTouchController>()->ProcessTouch();
    e.RunFor(1);
    save("box", "Canvas/Interface/ModalDialog/Box");
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, EnemyGalleryShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace enemytest
