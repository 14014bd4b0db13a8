// Pictures of the map screen to look at: the whole map and close-ups
// of fog, the selection looks, web, poison, storm, torches, trap, countdown and both pickers, at
// 1280x720 and 1920x1080, in English and Russian.
#include <filesystem>

#include "campaign/MapShotGame.h"
#include "engine/camera.h"
#include "map/MapScreenGame.h"
#include "map/screens/SectorStormView.h"
#include "map/screens/SectorTerramorphingView.h"
#include "map/screens/SectorViewFind.h"
#include "map/screens/SectorViewTorch.h"

namespace maptest {
namespace {

// The parameter is one shot, so the whole walk through the pictures runs again for each entry of
// kMapShotSizes.
class MapShots : public ::testing::TestWithParam<test::MapShot> {};

// Sets the whole scene in the map's data first, then refreshes the views once, and brings in the
// ant and the Scout last, so that the marks are chosen on the finished map.
void Stage(unitstest::ActionsGame& g, eng::Engine& e) {
    auto& map = *MapManager::Instance->sectorsStructure;
    Sector& village = *map.GetCentralSector();
    // Fog everywhere but three rings around the village, with the generated grounds and finds.
    for (Sector* s : map.GetAllSectors()) {
        int d = 0;
        // The lists grow with the radius, so the first one that holds the sector tells how far out
        // it is. Radius 0 answers with ring one, which leaves those sectors at d = 0; that does no
        // harm, as the fog below starts at 3.
        for (int r = 0; r <= 6; ++r) {
            auto ring = map.GetNeighbours(village, r);
            if (s == &village || std::find(ring.begin(), ring.end(), s) != ring.end()) {
                d = r;
                break;
            }
        }
        if (d >= 3) s->walkPlace->Fog();
        // Taken from the position instead of a random draw, so the pictures are the same in each
        // run: x 5, y 7 gives 56 % 3 = 2.
        s->surface.imageNum = (s->position.x * 7 + s->position.y * 3) % 3;
    }
    const SurfaceTypes grounds[] = {SurfaceTypes::Forest, SurfaceTypes::Field, SurfaceTypes::Mountains, SurfaceTypes::River,
                                    SurfaceTypes::Desert, SurfaceTypes::Snow, SurfaceTypes::Forest, SurfaceTypes::Field};
    int i = 0;
    // Radius 2 covers 18 sectors in rings one and two, so the eight grounds repeat: the ninth
    // sector gets Forest again.
    for (Sector* s : map.GetNeighbours(village, 2)) s->surface.surfaceType = grounds[i++ % 8];
    auto ring1 = map.GetNeighbours(village);
    const FindKinds finds[] = {FindKinds::Wood, FindKinds::Fish, FindKinds::Blueberry, FindKinds::Stone, FindKinds::Question};
    i = 0;
    // Ring one is skipped to keep the finds clear of the Scout and the pickers, and the count
    // stops at five, the length of the array.
    for (Sector* s : map.GetNeighbours(village, 2))
        if (std::find(ring1.begin(), ring1.end(), s) == ring1.end() && i < 5) s->resource.findKind = finds[i++];
    // Two steps in one direction lead straight out to ring two. The special sectors below are
    // reached the same way, apart from the trap, which turns from 0 to 1 and so lies beside the
    // changing sector.
    Sector& webbed = *map.GetNeighbour(*map.GetNeighbour(village, 5), 5);
    webbed.walkPlace->Web();
    Sector& poisoned = *map.GetNeighbour(*map.GetNeighbour(village, 4), 4);
    poisoned.walkPlace->Poison();
    Sector& stormy = *map.GetNeighbour(*map.GetNeighbour(village, 1), 1);
    stormy.storm.CreateStorm();
    // Written after CreateStorm, so the picture shows 2 whatever the storm starts with.
    stormy.storm.live = 2;
    Sector& torch = *map.GetNeighbour(*map.GetNeighbour(village, 2), 2);
    torch.walkPlace->Torch();
    Sector& crystal = *map.GetNeighbour(*map.GetNeighbour(village, 3), 3);
    crystal.walkPlace->isTorchCrystal = true;
    Sector& trapped = *map.GetNeighbour(*map.GetNeighbour(village, 0), 1);
    trapped.walkPlace->SetupTrap();
    Sector& changing = *map.GetNeighbour(*map.GetNeighbour(village, 0), 0);
    changing.surface.surfaceType = SurfaceTypes::Snow;
    changing.changeSurfaceProcessor.StartChange(SurfaceTypes::Forest);
    // StartChange sets a countdown of its own, so the 1 must come after it.
    changing.changeSurfaceProcessor.stepsTillChange = 1;
    // The lines above write many fields directly; this brings the views in step with them.
    for (Sector* s : map.GetAllSectors()) s->UpdateView();
    // A Scout with a crossbow next to an ant, two rings out: every look of the marks.
    Sector& scoutAt = *map.GetNeighbour(village, 0);
    // The ant stands on the trapped sector, as both are reached by 0 and then 1.
    g.Foe(*map.GetNeighbour(scoutAt, 1), EnemyKinds::Ant);
    ITroll& scout = g.Place(TrollTypes::SCOUT, scoutAt, 8, {FindKinds::Crossbow, FindKinds::Torch});
    auto* screen = ScreenManager::Instance->mapScreen;
    screen->SelectTroll(scout);
    screen->ShowActionsForCurrentTroll();
    // Lets the buttons, the marks and the camera settle before the first picture.
    e.RunFor(2.5);
}

// One long walk over a single staged map. The steps build on each other: the close-ups need the
// actions closed, and the last picture finishes the change that Stage began.
TEST_P(MapShots, TheMapScreen) {
    const test::MapShot shot = GetParam();
    test::ShotGame<unitstest::ActionsGame> g;
    g.Start(shot);
    eng::Engine& e = g.E();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    Stage(g, e);
    auto save = [&](const std::string& name, const std::string& front = "") { test::SaveShot(e, shot, "map", name, front); };
    eng::Camera& cam = *sm->mapScreen->camera;
    // The camera is set directly, without a glide. Marking the scene dirty and running 0.1 s makes
    // the next picture use the new place and size.
    auto look = [&](eng::Vec3 at, float size) {
        cam.size = size;
        cam.gameObject()->SetLocalPosition({at.x, at.y, -10});
        e.scene().MarkDirty();
        e.RunFor(0.1);
    };
    look({0, 0, 0}, 11);
    save("full");
    look({0, 0.8f, 0}, 3.63f);
    save("selection");
    auto& map = *MapManager::Instance->sectorsStructure;
    Sector& village = *map.GetCentralSector();
    // Names a sector by two steps from the village. The close-ups aim between two things to catch
    // both: (4, 5) lies between the poison at (4, 4) and the web at (5, 5), and (1, 2) between the
    // storm and the torch.
    auto at = [&](int d1, int d2) { return SectorsView::ViewOf(*map.GetNeighbour(*map.GetNeighbour(village, d1), d2))->gameObject()->position(); };
    sm->mapScreen->CloseActions();
    e.RunFor(1);
    look(at(4, 5), 2.6f);
    save("web_poison");
    look(at(1, 2), 2.6f);
    save("storm_torch");
    look(at(0, 0), 2.6f);
    save("countdown_trap");
    // The pickers, on the Scout's sector and on the changing one.
    Sector& scoutAt = *map.GetNeighbour(village, 0);
    SectorsView::ViewOf(scoutAt)->torchSelect->Show();
    // Direction 3 is opposite the Scout's direction 0, so the two pickers open on either side of
    // the village and fit in one picture.
    Sector& snowy = *map.GetNeighbour(village, 3);
    snowy.surface.surfaceType = SurfaceTypes::Snow;
    snowy.UpdateView();
    SectorsView::ViewOf(snowy)->terrmorphView->ShowSelectDialog(nullptr);
    e.RunFor(1.2);
    look({SectorsView::ViewOf(scoutAt)->gameObject()->position().x - 0.9f, 0.0f, 0}, 3.2f);
    save("pickers");
    // A tap on a find explains it in the player's language.
    sm->mapScreen->CloseActions();
    for (Sector* s : map.GetNeighbours(village, 2))
        if (s->resource.findKind == FindKinds::Fish) {
            // Calls the press handler itself, so no tap has to be aimed at the find's picture on
            // the screen.
            SectorsView::ViewOf(*s)->find->gameObject()->Find("Image")->GetComponent<SectorViewFindPressProcessor>()->ShowFindInfo();
            look(SectorsView::ViewOf(*s)->gameObject()->position(), 3.63f);
        }
    e.RunFor(1);
    save("find_info", "Canvas/Interface/ModalDialog/Box");
    // The end of the change: the flash over the sector as it fades out.
    sm->interfaceBlock->CloseAllModalDialogs();
    Sector& changing = *map.GetNeighbour(*map.GetNeighbour(village, 0), 0);
    // The countdown is put at its end by hand, as no turns are played here.
    changing.changeSurfaceProcessor.stepsTillChange = 0;
    changing.changeSurfaceProcessor.FinishChange(nullptr);
    look(SectorsView::ViewOf(changing)->gameObject()->position(), 2.6f);
    // Together with the 0.1 s inside look, the picture is taken 0.4 s after the change ends, while
    // the flash is still fading.
    e.RunFor(0.3);
    save("change_end");
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace maptest
