// The way from an enemy to a target: the cases that decide what a way may cross, and the game's
// search against the literal one on many random maps.
#include <gtest/gtest.h>

#include <random>

#include "EnemyAIWorld.h"
#include "LiteralPathFinder.h"

namespace {

using enemiestest::EnemyAIWorld;

// Runs two searches over the same map, the game's and a literal one, and compares the first step
// and the distance as well as whether a way exists.
class PathFinder : public EnemyAIWorld {
protected:
    // The game's answer for a plain target on `target`.
    enemiestest::LiteralWay Find(Enemy& e, Sector& target) {
        // A fresh target for each search, as the search writes its answer into it: `wayToTarget`
        // is the first sector to step on, and null means no way.
        EnemyTargetSector t(&target, e);
        P(e).ai->pathFinder.FindWayToTarget(t);
        return {t.wayToTarget.get(), t.distance, static_cast<bool>(t.wayToTarget)};
    }
    // The first step is compared by address, so an equally long way that starts elsewhere fails. A
    // failed assert leaves this helper only; the calling test goes on.
    void Same(Enemy& e, Sector& target) {
        const auto game = Find(e, target);
        const auto literal = enemiestest::LiteralFindWay(e, target);
        ASSERT_EQ(game.found, literal.found);
        EXPECT_EQ(game.way, literal.way);
        EXPECT_EQ(game.distance, literal.distance);
    }
};

}  // namespace

TEST_F(PathFinder, WhatAWayMayCross) {
    Enemy& ant = Foe(Home(), K::Ant);
    // Standing on the target counts as found, with the own sector as the way and no steps.
    auto own = Find(ant, Home());
    EXPECT_TRUE(own.found);
    EXPECT_EQ(own.way, &Home());
    EXPECT_EQ(own.distance, 0);

    Sector& next = Go(Home(), E);
    Put(T::WARRIOR, next);
    auto adjacent = Find(ant, next);
    EXPECT_EQ(adjacent.way, &next) << "beside it the target is the way";
    EXPECT_EQ(adjacent.distance, 1);

    EXPECT_TRUE(Find(ant, Go(Home(), W, 3)).found);
    EXPECT_EQ(Find(ant, Go(Home(), W, 3)).distance, 3);
    // West of it, where the village is not in the way.
    auto ringAt = [&](int r) {
        // The neighbours within `r` include nearer sectors, so the distance is checked to keep
        // just the ring itself.
        for (Sector* s : MapManager::Instance->sectorsStructure->GetNeighbours(Home(), r))
            if (Distance(Home(), *s) == r && s->position.x <= Home().position.x) return s;
        // The cast gives both returns of the lambda the same type, which its deduced return type
        // needs.
        return static_cast<Sector*>(nullptr);
    };
    ASSERT_NE(ringAt(4), nullptr);
    ASSERT_NE(ringAt(5), nullptr);
    EXPECT_EQ(Find(ant, *ringAt(4)).distance, 4);
    EXPECT_FALSE(Find(ant, *ringAt(5)).found) << "five steps: no way";

    // A wall of walkers, a storm and a web (for one that may not enter webs) all block alike.
    Reset();
    // A peasant, because its kind may not enter webs; an ant may, and would walk through.
    Enemy& peasant = Foe(Home(), K::PeasantMale);
    Sector& far = Go(Home(), W, 2);
    Sector& mid = Go(Home(), W);
    std::vector<Sector*> ring = MapManager::Instance->sectorsStructure->GetNeighbours(Home());
    // Storms close every neighbour but `mid`, leaving it the one way out. The distance of 2 shows
    // it open before each blocker is tried there.
    for (Sector* s : ring)
        if (s != &mid) s->storm.isStorm = true;
    EXPECT_EQ(Find(peasant, far).distance, 2);
    mid.walkPlace->isWeb = true;
    EXPECT_FALSE(Find(peasant, far).found) << "a web blocks a peasant";
    // Cleared first, so that the next refusal can come from the ant alone.
    mid.walkPlace->isWeb = false;
    Foe(mid, K::Ant);
    EXPECT_FALSE(Find(peasant, far).found) << "another enemy blocks";

    // Under a storm only its own sector is reachable.
    Reset();
    Enemy& stormy = Foe(Home(), K::Ant);
    Home().storm.isStorm = true;
    EXPECT_TRUE(Find(stormy, Home()).found);
    EXPECT_FALSE(Find(stormy, Go(Home(), E)).found);

    // The village is never crossed, only reached.
    Reset();
    // A scorpion, since its surfaces include the village. Straight through would take 2 steps, so
    // the 3 expected below proves the detour.
    Enemy& scorpion = Foe(Go(Village(), W), K::Scorpion);
    EXPECT_EQ(Find(scorpion, Village()).distance, 1);
    auto across = Find(scorpion, Go(Village(), E));
    EXPECT_EQ(across.distance, 3) << "around the village, never through it";
}

TEST_F(PathFinder, TheFirstStepAmongEqualWaysFollowsTheLayersOrder) {
    Enemy& ant = Foe(Home(), K::Ant);
    Sector& target = Go(Home(), E, 2);
    const auto way = Find(ant, target);
    const auto literal = enemiestest::LiteralFindWay(ant, target);
    EXPECT_EQ(way.way, literal.way);
    EXPECT_EQ(way.distance, 2);
}

TEST_F(PathFinder, TheGameSearchEqualsTheLiteralOneOnRandomMaps) {
    // A fixed seed, and plain remainders instead of library distributions, give the same maps on
    // every platform.
    std::mt19937 random(2026);
    const auto& all = MapManager::Instance->sectorsStructure->GetAllSectors();
    const K kinds[] = {K::Ant, K::PeasantMale, K::Spider, K::Scorpion};
    for (int map = 0; map < 300; ++map) {
        Reset();
        for (Sector* s : all) {
            if (s->surface.surfaceType == S::Village) continue;
            // Out of 100: 8 storms, 6 webs, 6 deserts, the rest unchanged. A roll of 9 makes a
            // web. Desert bars an ant but not a scorpion.
            const int r = static_cast<int>(random() % 100);
            if (r < 8) s->storm.isStorm = true;
            else if (r < 14) s->walkPlace->isWeb = true;
            else if (r < 20) s->surface.surfaceType = S::Desert;
        }
        // Twelve tries, not twelve ants: a pick that is the village or already taken is skipped.
        for (int i = 0; i < 12; ++i) {
            Sector* s = all[random() % all.size()];
            if (s->surface.surfaceType != S::Village && !s->walkPlace->walker.get()) Foe(*s, K::Ant);
        }
        // Draws until a sector is free, so some must be left or it would not end. Stormy and
        // webbed sectors qualify, which lets searches start under a storm.
        auto freeSector = [&] {
            Sector* s = all[random() % all.size()];
            while (s->surface.surfaceType == S::Village || s->walkPlace->walker.get()) s = all[random() % all.size()];
            return s;
        };
        Put(T::WARRIOR, *freeSector());
        Sector* at = freeSector();
        // The kinds take turns by map number, 75 maps each.
        Enemy& e = Foe(*at, kinds[map % 4]);
        SCOPED_TRACE(map);
        // Radius 5 goes one step beyond the longest way of 4, so refusals are compared as well as
        // ways.
        for (Sector* target : MapManager::Instance->sectorsStructure->GetNeighbours(*at, 5)) Same(e, *target);
        Same(e, *at);
    }
}
