// The Vorlins standing on the village's places on the map, every kind on every place, with fog on
// every sector around: nothing of the map is drawn over a figure's box. Each picture is checked as
// a player looks at it and written when VORLINS_SHOTS_DIR names a folder.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/MapShotGame.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/sprite.h"
#include "map/screens/SectorViewWalkPlace.h"
#include "map/screens/TrollFigurePlace.h"
#include "units/FiguresGame.h"
#include "village/screens/VorlinFaces.h"

namespace maptest {
namespace {

struct Box {
    float x0, y0, x1, y1;
};

Box WorldBox(const eng::SpriteRenderer& s) {
    const eng::Vec3 p = s.gameObject()->position();
    const eng::Vec3 k = s.gameObject()->lossyScale();
    const float hw = std::fabs(s.size().x * k.x) / 2, hh = std::fabs(s.size().y * k.y) / 2;
    return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

bool Below(const eng::GameObject* o, const eng::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The names of the shown world sprites drawn in front of `figure` that cover part of its box.
std::vector<std::string> DrawnOver(eng::Scene& scene, const eng::SpriteRenderer& figure, const eng::GameObject* own) {
    const Box f = WorldBox(figure);
    const float z = figure.gameObject()->position().z;
    std::vector<std::string> out;
    scene.root().Visit([&](eng::GameObject& o) {
        if (!o.activeSelf() || o.GetComponent<eng::Canvas>()) return false;
        if (Below(&o, own)) return false;
        if (auto* s = o.GetComponent<eng::SpriteRenderer>(); s && s->enabled() && s->color().a > 0 &&
                                                              o.position().z < z) {
            const Box b = WorldBox(*s);
            if (b.x0 < f.x1 && f.x0 < b.x1 && b.y0 < f.y1 && f.y0 < b.y1) out.push_back(o.parent()->name() + "/" + o.name());
        }
        return true;
    });
    return out;
}

class VillageFigureShots : public ::testing::TestWithParam<test::MapShot> {};

TEST_P(VillageFigureShots, FiguresOnTheVillagePlacesAreWhole) {
    const test::MapShot shot = GetParam();
    test::ShotGame<unitstest::FiguresGame> g;
    g.Start(shot);
    eng::Engine& e = g.E();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    auto& map = *MapManager::Instance->sectorsStructure;
    Sector& village = *map.GetCentralSector();
    // The worst case for the figures' heads: every sector around the village under fog.
    for (Sector* s : map.GetAllSectors())
        if (s != &village) s->walkPlace->Fog();
    const TrollTypes kinds[] = {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS};
    std::vector<ITroll*> vorlins;
    for (TrollTypes t : kinds) vorlins.push_back(&g.Stand(t, village, 4));
    sm->mapScreen->UpdateView();
    sm->mapScreen->CloseActions();
    e.RunFor(1.5);
    for (Sector* s : map.GetAllSectors()) SectorsView::ViewOf(*s)->UpdateFogInMoment();
    auto* places = dynamic_cast<SectorViewVillageWalkPlace*>(SectorsView::ViewOf(village)->walkPlace);
    ASSERT_NE(places, nullptr);
    eng::GameObject* spots[] = {places->placeForFinder, places->placeForWarrior, places->placeForScout,
                                places->placeForPrincess};
    // Whatever the level's start selected, no Vorlin is selected: each stands on its own place.
    sm->mapScreen->CloseActions();
    e.RunFor(0.5);
    eng::Camera& cam = *sm->mapScreen->camera;
    const eng::Vec3 mid = SectorsView::ViewOf(village)->gameObject()->position();
    cam.gameObject()->SetLocalPosition({mid.x, mid.y, -10});
    // Each kind on each place in turn.
    for (int turn = 0; turn < 4; ++turn) {
        for (int i = 0; i < 4; ++i) TrollFigurePlace::PutAt(*vorlins[i], spots[(i + turn) % 4]);
        e.scene().MarkDirty();
        e.RunFor(1.0);
        for (int i = 0; i < 4; ++i) {
            TrollWalkerView& v = g.FigureOf(*vorlins[i]);
            ASSERT_TRUE(v.gameObject()->activeInHierarchy()) << i;
            const auto over = DrawnOver(e.scene(), *v.image->image, v.gameObject());
            EXPECT_TRUE(over.empty()) << VorlinKindFolder(vorlins[i]->trollType) << " on place " << spots[(i + turn) % 4]->name()
                                      << " is covered by " << over.front() << " and " << over.size() - 1 << " more";
        }
        test::SaveShot(e, shot, "village_figures", "places" + std::to_string(turn));
    }
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, VillageFigureShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace maptest
