// Pictures of the Vorlins on the map to look at: the four figures,
// one in a web and one walking, a melee's fight cloud, and the unit panel with the current
// Vorlin's bag open and an exchange, at 1280x720 and 1920x1080, in English and Russian.
#include <filesystem>

#include "campaign/MapShotGame.h"
#include "engine/camera.h"
#include "units/screens/FightCloud.h"
#include "units/FiguresGame.h"
#include "units/screens/TrollPanel.h"
#include "village/Building.h"

namespace unitstest {
namespace {

class UnitShots : public ::testing::TestWithParam<test::MapShot> {};

TEST_P(UnitShots, FiguresFightCloudAndThePanelWithABag) {
    const test::MapShot shot = GetParam();
    test::ShotGame<FiguresGame> g;
    g.Start(shot);
    eng::Engine& e = g.E();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    auto& map = *MapManager::Instance->sectorsStructure;
    Sector& village = *map.GetCentralSector();
    for (Sector* s : map.GetNeighbours(village, 2)) s->surface.surfaceType = SurfaceTypes::Forest;
    for (Sector* s : map.GetAllSectors()) s->UpdateView();
    Sector& a = *map.GetNeighbour(village, 0);
    Sector& b = *map.GetNeighbour(village, 1);
    Sector& c = *map.GetNeighbour(village, 5);
    ITroll& finder = g.Stand(TrollTypes::FINDER, a, 3);
    g.Give(finder, FindKinds::Wood);
    g.Give(finder, FindKinds::Blueberry);
    g.Give(finder, FindKinds::QuartzBomb);
    ITroll& warrior = g.Stand(TrollTypes::WARRIOR, b, 2);
    ITroll& scout = g.Stand(TrollTypes::SCOUT, c, 4);
    ITroll& princess = g.Stand(TrollTypes::PRINCESS, village, 4);
    scout.parameters.Web();
    g.FigureOf(scout).ShowCocoon();
    warrior.parameters.health = warrior.parameters.healthMax / 2;
    warrior.CalcMood();
    princess.parameters.isPoisoned = true;
    Sector& foeAt = *map.GetNeighbour(b, 1);
    g.Foe(foeAt, EnemyKinds::Ant, 30);
    sm->mapScreen->UpdateView();
    sm->mapScreen->SelectTroll(finder);
    sm->mapScreen->CloseActions();
    e.RunFor(1.5);
    const std::string panel = sm->mapScreen->trollPanel->gameObject()->Path();
    auto save = [&](const std::string& name, const std::string& front = "") { test::SaveShot(e, shot, "units", name, front); };
    eng::Camera& cam = *sm->mapScreen->camera;
    auto look = [&](eng::Vec3 at, float size) {
        cam.size = size;
        cam.gameObject()->SetLocalPosition({at.x, at.y, -10});
        e.scene().MarkDirty();
    };
    const eng::Vec3 mid = SectorsView::ViewOf(village)->gameObject()->position();
    look({mid.x + 1.2f, mid.y + 0.6f, 0}, 3.0f);
    e.RunFor(0.1);
    save("figures");
    // The Warrior strikes: its run and the cloud of the fight.
    warrior.walker->PlayAttackEnemy(&foeAt);
    e.RunFor(0.3);
    save("fight");
    e.RunFor(3);
    // The Finder's bag, opened from its card.
    sm->mapScreen->CloseActions();
    sm->mapScreen->trollPanel->OpenInventory();
    e.RunFor(0.5);
    save("bag", panel);
    sm->mapScreen->trollPanel->CloseInventory();
    sm->mapScreen->trollPanel->OpenExchangeInventory(finder, warrior);
    e.RunFor(0.5);
    save("exchange", panel);
    sm->mapScreen->trollPanel->CloseInventory();
    // A dead Vorlin's card.
    warrior.parameters.health = 0;
    warrior.parameters.Die();
    e.RunFor(3);
    sm->mapScreen->SelectTroll(warrior);
    e.RunFor(1);
    save("dead_card", panel);
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, UnitShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace unitstest
