#pragma once
// A clean map for the enemies' choices and steps: forest everywhere but the village, known, with
// no finds, webs, traps or storms, and the Vorlins off the map until a test places them.
#include <vector>

#include "EnemiesWorld.h"
#include "enemies/EnemyActionsProcessor.h"
#include "map/kinds/SectorNeighbors.h"

namespace enemiestest {

class EnemyAIWorld : public EnemiesWorld {
protected:
    using K = EnemyKinds;
    using S = SurfaceTypes;
    using T = TrollTypes;
    // Directions, clockwise from the upper right.
    enum Dir { NE = 0, E = 1, SE = 2, SW = 3, W = 4, NW = 5 };

    void SetUp() override {
        EnemiesWorld::SetUp();
        Reset();
    }
    // The clean map again: every enemy and den gone, the Vorlins off the map, the wall down.
    void Reset() {
        roster().ClearEnemiesAndDens();
        WorldManager::Instance->village.GetBuilding(BuildingTypes::WALL).level = 0;
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
            if (s->surface.surfaceType != S::Village) s->surface.surfaceType = S::Forest;
            s->resource.SetFindKind(FindKinds::None);
            IWalkPlace& w = *s->walkPlace;
            w.ClearFog();
            w.isWeb = w.isPoison = w.isTrap = false;
            w.walkPrice = 1;
            s->storm.isStorm = false;
            s->changeSurfaceProcessor.isChanging = false;
        }
        for (T t : {T::FINDER, T::WARRIOR, T::SCOUT, T::PRINCESS}) Of(t).walker->SetSector(nullptr);
    }

    Sector& Village() { return *MapManager::Instance->sectorsStructure->GetCentralSector(); }
    // `n` steps from `s` in one direction.
    Sector& Go(Sector& s, int dir, int n = 1) {
        Sector* at = &s;
        for (int i = 0; i < n; ++i) {
            at = MapManager::Instance->sectorsStructure->GetNeighbour(*at, dir);
            EXPECT_NE(at, nullptr);
        }
        return *at;
    }
    // Three rings west of the village: room on every side.
    Sector& Home() { return At(3, 6); }

    Enemy& Foe(Sector& s, K kind, int power = -1) {
        Enemy* e = front().CreateEnemy(&s, kind);
        EXPECT_NE(e, nullptr);
        if (power >= 0) e->properties.power = power;
        else e->properties.RestorePower();
        return *e;
    }
    ITroll& Put(T kind, Sector& s) {
        ITroll& t = Of(kind);
        t.walker->SetSector(&s);
        return t;
    }
    static EnemyActionsProcessor& P(Enemy& e) { return *e.walker.actionProcessor; }
    static EnemyTargetPtr Choice(Enemy& e) { return P(e).ai->ChoseTarget(); }
    static int Distance(const Sector& a, const Sector& b) {
        if (&a == &b) return 0;
        for (int r = 1; r < 13; ++r)
            for (Sector* s : MapManager::Instance->sectorsStructure->GetNeighbours(a, r))
                if (s == &b) return r;
        return -1;
    }
};

}  // namespace enemiestest
