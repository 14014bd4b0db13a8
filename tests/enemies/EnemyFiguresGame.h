#pragma once
// The map screen open on a cleared new game, with enemies and dens made from their real
// templates: their figures, badges and animations draw and move on the sector views. The map's
// camera glides through its own glide control, which a test can replace, refuse or reset.
#include <string>
#include <vector>

#include "enemies/Den.h"
#include "enemies/screens/DenWalkerView.h"
#include "enemies/Enemy.h"
#include "enemies/screens/EnemyAnimations.h"
#include "enemies/screens/EnemyImageAnimationController.h"
#include "enemies/screens/EnemyView.h"
#include "enemies/screens/EnemyViewChain.h"
#include "enemies/screens/EnemyFigureTemplates.h"
#include "enemies/screens/EnemyViewMarks.h"
#include "frame/ui/CameraMoveController.h"
#include "frame/ui/SwipeController.h"
#include "map/MapScreenGame.h"
#include "village/Building.h"

namespace enemytest {

class EnemyFiguresGame : public maptest::MapScreenGame {
public:
    CameraMoveController* glide = nullptr;

    void SetUp() override {
        MapScreenGame::SetUp();
        glide = Screen()->swipeController ? Screen()->swipeController->cameraMoveController.get() : nullptr;
        ASSERT_NE(glide, nullptr) << "the map screen glides through its camera control";
    }

    static EnemyAnimations& Hub(Enemy& e) { return *e.gameObject()->GetComponent<EnemyAnimations>(); }
    static EnemyView& View(Enemy& e) { return *e.gameObject()->GetComponent<EnemyView>(); }
    static EnemyImageAnimationController& Frames(Enemy& e) {
        return *e.gameObject()->GetComponentsInChildren<EnemyImageAnimationController>(true).front();
    }
    static const std::string& Picture(Enemy& e) { return View(e).image->image->picture(); }
    static eng::Vec3 At(Enemy& e) { return e.gameObject()->position(); }
    // Where a walker would stand on a sector, in the world.
    eng::Vec3 PlaceOf(Sector& s, const IMapWalker& w) { return ViewOf(s).GetParentPlaceForWalker(w)->position(); }
    static float Dist(eng::Vec3 a, eng::Vec3 b) {
        a.z = b.z = 0;
        return (a - b).Length();
    }
    // A fresh enemy with its steps refilled, standing on its place.
    Enemy& Make(Sector& s, EnemyKinds kind, int health = 10, int attack = 1) {
        Enemy* e = Foe(s, kind, health, attack);
        EXPECT_NE(e, nullptr);
        e->properties.power = e->properties.powerMax = 10;
        Step();
        return *e;
    }
    // A Vorlin at `health` with its figure shown on a sector.
    ITroll& Stand(TrollTypes kind, Sector& s, int health) {
        ITroll& t = Place(kind, s, 3);
        if (Building* house = t.GetBuilding()) house->isOn = true;
        t.parameters.health = health;
        Screen()->UpdateView();
        Step();
        return t;
    }
    // The camera over the sector farthest from `fight`.
    void LookAway(Sector& fight) {
        const eng::Vec3 from = ViewOf(fight).GetLocalPosition();
        eng::Vec3 far = from;
        for (Sector* s : Map().GetAllSectors())
            if (Dist(ViewOf(*s).GetLocalPosition(), from) > Dist(far, from)) far = ViewOf(*s).GetLocalPosition();
        eng::GameObject& cam = *Screen()->camera->gameObject();
        cam.SetLocalPosition({far.x, far.y, cam.localPosition().z});
        engine->scene().MarkDirty();
        Step();
    }
    // Frames until `done` holds, at most `seconds`.
    bool RunTill(const std::function<bool()>& done, float seconds = 10) { return engine->RunUntil(done, seconds); }
};

}  // namespace enemytest
