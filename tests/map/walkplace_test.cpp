/*
 * Checks when a map sector falls under fog, what holds the fog off and who may stand on a sector.
 * Walkers enter and leave through SetSector, and turns of the whole structure raise
 * timeWithoutTroll, which brings fog from ten on unless a mark, a storm or a walker prevents it.
 * Tests often set that counter by hand to skip the waiting, so the order of entering, setting and
 * turning matters. The later tests cover the one pending callback of a sector's animations, the
 * single walker slot, and the village, which keeps its Vorlins by kind and stays out of the sector
 * turns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MapWorld.h"
#include "enemies/Enemy.h"
#include "map/VillageWalkPlace.h"
#include "map/WalkPlace.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"

using maptest::MapWorld;

namespace {

// A walker that can die.
struct DyingDen : IMapWalker {
    // It has the Den type and is not an Enemy, so it can fill a slot and oppose Vorlins while
    // GetEnemy still finds nothing. The alive flag lets a test kill it in place.
    DyingDen() : IMapWalker(WalkerTypes::Den) {}
    bool alive = true;
    bool IsAlive() const override { return alive; }
    bool IsOpponentForWalker(const IMapWalker& w) const override { return w.walkerType == WalkerTypes::Troll; }
};

}  // namespace

class MapFog : public MapWorld {
protected:
    // The Vorlins are declared before their walkers because each walker is built from its Vorlin.
    // Members are made in this order and destroyed in reverse, so a walker never outlives the one
    // it refers to.
    ITroll finder{TrollTypes::FINDER};
    ITroll scout{TrollTypes::SCOUT};
    ITroll princess{TrollTypes::PRINCESS};
    TrollWalker finderWalker{finder};
    TrollWalker scoutWalker{scout};
    TrollWalker princessWalker{princess};

    void SetUp() override {
        MapWorld::SetUp();
        structure().StartNewGame();
    }
    // The world's sector turn, `n` times.
    void Turns(int n) {
        for (int i = 0; i < n; ++i) structure().ProcessTurn();
    }
};

TEST_F(MapFog, AnUnvisitedSectorFogsAtTheTenthTurn) {
    // (6, 4) is in ring 2. The Finder uncovers it and leaves in the same turn.
    Sector& s = At(6, 4);
    // Clearing the fog and entering both leave the counter at zero, so the nine turns after the
    // Finder has left give exactly 9, and the tenth brings the fog.
    s.walkPlace->ClearFog();
    finderWalker.SetSector(&s);
    EXPECT_EQ(s.walkPlace->GetTroll(), &finder);
    finderWalker.SetSector(&At(6, 5));
    EXPECT_EQ(s.walkPlace->walker.get(), nullptr);
    Turns(9);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 9);
    EXPECT_FALSE(s.walkPlace->IsFog()) << "not before the tenth turn";
    Turns(1);
    EXPECT_TRUE(s.walkPlace->IsFog());
    Turns(3);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 13) << "the counter keeps growing under fog";
    // A Vorlin standing there keeps it clear; entering resets the counter.
    s.walkPlace->ClearFog();
    // Forty is far past the limit, so the zero read after SetSector can only come from the
    // Finder's entry.
    s.walkPlace->timeWithoutTroll = 40;
    finderWalker.SetSector(&s);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 0);
    Turns(30);
    EXPECT_FALSE(s.walkPlace->IsFog());
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 0);
}

TEST_F(MapFog, WhatKeepsTheFogAway) {
    struct Case {
        const char* what;
        std::function<void(Sector&)> mark;
        bool staysClear;
    };
    const Case cases[] = {
        {"nothing", [](Sector&) {}, false},
        {"a trap", [](Sector& s) { s.walkPlace->SetupTrap(); }, true},
        {"a torch", [](Sector& s) { s.walkPlace->Torch(); }, true},
        {"a crystal torch", [](Sector& s) { s.walkPlace->TorchCrystal(); }, true},
        {"a storm", [](Sector& s) { s.storm.CreateStorm(); }, true},
        {"a web and poison", [](Sector& s) { s.walkPlace->Web(), s.walkPlace->Poison(); }, false},
    };
    for (const Case& c : cases) {
        // The map is set up anew for each case, or a trap or torch from the one before would keep
        // this sector clear as well.
        map->Initialize();
        Sector& s = At(3, 5);  // ring 3
        c.mark(s);
        // With the counter far beyond ten, a single turn decides: the sector fogs at once unless
        // the mark prevents it.
        s.walkPlace->timeWithoutTroll = 500;
        Turns(1);
        EXPECT_EQ(!s.walkPlace->IsFog(), c.staysClear) << c.what;
    }
    // The village's neighbours never fog again.
    map->Initialize();
    // Next to the village the counter still runs, from 50 to 51, but it has no effect on the fog.
    Place(6, 5).timeWithoutTroll = 50;
    Turns(1);
    EXPECT_FALSE(Place(6, 5).IsFog());
    EXPECT_EQ(Place(6, 5).timeWithoutTroll, 51);
}

TEST_F(MapFog, ATorchTakenAwayLetsTheFogBackAtTheNextTurn) {
    Sector& s = At(3, 5);
    s.walkPlace->ClearFog();
    s.walkPlace->Torch();
    // Twelve turns take the counter past ten while the torch burns. Taking the torch away
    // therefore needs no new wait, and the next turn brings the fog.
    Turns(12);
    EXPECT_FALSE(s.walkPlace->IsFog());
    s.walkPlace->DelTorch();
    Turns(1);
    EXPECT_TRUE(s.walkPlace->IsFog());

    // A storm that dies opens the sector again, and the fog may come back.
    Sector& t = At(4, 5);
    t.walkPlace->ClearFog();
    t.storm.CreateStorm();
    EXPECT_FALSE(t.surface.IsAvForVorlinMoving());
    // A storm withstands two hurts and dies at the third; until then the sector stays closed to
    // Vorlins.
    t.storm.Hurt();
    t.storm.Hurt();
    EXPECT_TRUE(t.storm.isStorm);
    t.storm.Hurt();
    EXPECT_FALSE(t.storm.isStorm);
    EXPECT_TRUE(t.surface.IsAvForVorlinMoving());
    // The counter is set to the limit by hand, so one turn is enough to show that the dead storm
    // no longer holds the fog off.
    t.walkPlace->timeWithoutTroll = 10;
    Turns(1);
    EXPECT_TRUE(t.walkPlace->IsFog());
    Sector& fire = At(4, 6);
    fire.Setup(SurfaceTypes::SnowFire);
    EXPECT_FALSE(fire.surface.IsAvForVorlinMoving());
}

TEST_F(MapFog, ATamedEnemyHoldsTheCounterAnUntamedOneDoesNot) {
    Enemy enemy;
    Sector& s = At(3, 5);
    s.walkPlace->ClearFog();
    s.walkPlace->timeWithoutTroll = 4;
    enemy.walker.SetSector(&s);
    EXPECT_EQ(s.walkPlace->GetEnemy(), &enemy);
    EXPECT_EQ(s.walkPlace->GetTroll(), nullptr);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 4) << "only a Vorlin resets it";
    // The wild enemy lets the counter go from 4 to 6. Once tamed it freezes it there: twenty more
    // turns would otherwise make 26 and bring the fog.
    Turns(2);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 6);
    enemy.properties.Slave();
    Turns(20);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 6);
    EXPECT_FALSE(s.walkPlace->IsFog());
}

TEST_F(MapFog, ADeadVorlinPutOnItsSectorKeepsNoWatch) {
    // A load puts a dead Vorlin back where it fell; the sector's count goes on as before.
    Sector& s = At(6, 4);
    s.walkPlace->ClearFog();
    s.walkPlace->timeWithoutTroll = 2;
    finder.parameters.health = 0;
    finder.parameters.Die();
    finderWalker.SetSector(&s);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 2);
    finder.parameters.isDead = false;
    finder.parameters.health = 3;
    // The Finder steps off to (6, 5) first, so that coming back is a real entry, now made by a
    // living Vorlin.
    finderWalker.SetSector(&At(6, 5));
    finderWalker.SetSector(&s);
    EXPECT_EQ(s.walkPlace->timeWithoutTroll, 0) << "a living one resets it";
}

TEST_F(MapFog, ACrystalTorchKeepsItsNeighboursClear) {
    Sector& s = At(3, 5);
    s.walkPlace->ClearFog();
    s.walkPlace->TorchCrystal();
    const auto neighbours = structure().GetNeighbours(s);
    for (const Sector* n : neighbours) EXPECT_FALSE(n->walkPlace->IsFog()) << "at once";
    // The fog is put back by hand, so the next check shows the torch clearing its neighbours again
    // on the turn, not just when it is lit.
    for (Sector* n : neighbours) n->walkPlace->Fog();
    Turns(1);
    for (const Sector* n : neighbours) {
        EXPECT_FALSE(n->walkPlace->IsFog()) << n->position.x << "," << n->position.y;
        // Uncovered before their own turn, which then counts one.
        EXPECT_LE(n->walkPlace->timeWithoutTroll, 1);
    }
    Turns(30);
    for (const Sector* n : neighbours) EXPECT_FALSE(n->walkPlace->IsFog());
    EXPECT_TRUE(Place(1, 5).IsFog()) << "two steps away the fog stays";
    s.walkPlace->DelTorchCrystal();
    // Without the crystal the neighbours count like other sectors, and eleven turns are enough for
    // a count that starts at zero to pass ten.
    Turns(11);
    EXPECT_TRUE(Place(2, 5).IsFog());
}

TEST_F(MapFog, ThePendingCallbackRunsOnceAndALaterOneReplacesIt) {
    IWalkPlace& place = Place(3, 5);
    place.DoActionAfterAnimation();  // nothing pending: nothing happens
    int first = 0, second = 0;
    // The fog is gone as soon as ClearFog returns; just the callback waits for
    // DoActionAfterAnimation.
    place.ClearFog([&] { ++first; });
    EXPECT_FALSE(place.IsFog());
    EXPECT_EQ(place.timeWithoutTroll, 0);
    // There is one slot for all of a sector's animations, so this callback pushes out the one
    // ClearFog left, which then never runs.
    place.ClearWeb([&] { ++second; });
    place.DoActionAfterAnimation();
    place.DoActionAfterAnimation();
    EXPECT_EQ(first, 0) << "replaced";
    EXPECT_EQ(second, 1) << "once, though the animation ended twice";
    // A callback that ends another animation cannot run itself again.
    int third = 0;
    // The stored callback has to leave its slot before it is run. If it were still there, the call
    // inside it would start it again without end.
    place.ClearPoison([&] {
        ++third;
        place.DoActionAfterAnimation();
    });
    place.DoActionAfterAnimation();
    EXPECT_EQ(third, 1);
}

TEST_F(MapFog, AnOrdinarySectorHoldsOneWalker) {
    DyingDen den;
    IWalkPlace& place = Place(3, 5);
    finderWalker.SetSector(&At(3, 5));
    EXPECT_TRUE(place.IsWalkerAtSector(finderWalker));
    EXPECT_FALSE(place.IsBusyForWalker(finderWalker)) << "not busy for the walker standing there";
    EXPECT_TRUE(place.IsBusyForWalker(scoutWalker));
    EXPECT_TRUE(place.IsBusyForWalker());
    // The Finder makes the place busy for the scout, but two Vorlins are not opponents: being
    // occupied and being hostile are separate questions.
    EXPECT_FALSE(place.HasOpponentForWalker(scoutWalker));
    // The scout's walker names the slot, yet the slot empties.
    place.ClearWalker(scoutWalker);
    EXPECT_EQ(place.walker.get(), nullptr);
    EXPECT_FALSE(place.IsBusyForWalker());

    place.AddWalker(den);
    EXPECT_TRUE(place.HasOpponentForWalker(finderWalker));
    EXPECT_EQ(place.GetEnemy(), nullptr) << "a den is no enemy";
    // The dead den is still in the slot; busy is judged by IsAlive, not by the slot being filled.
    den.alive = false;
    EXPECT_FALSE(place.IsBusyForWalker(finderWalker)) << "a dead walker leaves the place free";
    // A walker that is gone reads as gone.
    {
        // The enemy is destroyed at the closing brace, and the test does not take it off the
        // sector. The slot has to read as empty by itself instead of keeping a dangling pointer.
        Enemy shortLived;
        place.AddWalker(shortLived.walker);
        EXPECT_TRUE(place.IsBusyForWalker());
    }
    EXPECT_FALSE(place.IsBusyForWalker());
    EXPECT_EQ(place.GetEnemy(), nullptr);
}

TEST_F(MapFog, TheVillageHasAPlacePerVorlinKindAndNoFog) {
    Sector& village = *structure().GetCentralSector();
    auto* place = dynamic_cast<VillageWalkPlace*>(village.walkPlace.get());
    ASSERT_NE(place, nullptr);
    // The village starts with three places; the princess's is added when she first enters, which
    // makes four.
    EXPECT_EQ(place->walkers.size(), 3u);
    EXPECT_FALSE(place->IsBusyForWalker(scoutWalker));
    scoutWalker.SetSector(&village);
    EXPECT_TRUE(place->IsBusyForWalker(scoutWalker));
    EXPECT_TRUE(place->IsWalkerAtSector(scoutWalker));
    EXPECT_EQ(place->GetWalker(TrollTypes::SCOUT), &scoutWalker);
    EXPECT_EQ(place->walker.get(), nullptr) << "the single slot stays empty";
    scoutWalker.SetSector(&At(6, 5));
    EXPECT_FALSE(place->IsBusyForWalker(scoutWalker));
    EXPECT_EQ(Place(6, 5).walker.get(), &scoutWalker);

    EXPECT_FALSE(place->IsBusyForWalker(princessWalker)) << "no place yet counts as free";
    princessWalker.SetSector(&village);
    EXPECT_EQ(place->walkers.size(), 4u);
    EXPECT_EQ(place->GetWalker(TrollTypes::PRINCESS), &princessWalker);

    Enemy enemy;
    // The village accepts the call but keeps no trace of the enemy, so it is neither busy for it
    // nor a place where the princess meets an opponent.
    enemy.walker.SetSector(&village);
    EXPECT_EQ(place->walker.get(), nullptr) << "an enemy is never stored";
    EXPECT_FALSE(place->IsBusyForWalker(enemy.walker));
    EXPECT_FALSE(place->IsWalkerAtSector(enemy.walker));
    EXPECT_FALSE(place->HasOpponentForWalker(princessWalker));

    place->Fog();
    EXPECT_FALSE(place->IsFog());
    // The village takes no sector turn.
    place->timeWithoutTroll = 3;
    Turns(5);
    EXPECT_EQ(place->timeWithoutTroll, 3);
}

TEST_F(MapFog, MarkersAndTheStateRedraw) {
    IWalkPlace& place = Place(3, 5);
    place.SetState(SectorStates::IsKnown);
    EXPECT_FALSE(place.IsFog());
    place.Fog();
    EXPECT_TRUE(place.IsFog());
    place.SetupTrap();
    EXPECT_TRUE(place.isTrap);
    // Catching something uses the trap up, so the marker goes with it.
    place.CatchInTrap();
    EXPECT_FALSE(place.isTrap);
    place.Web();
    place.Poison();
    // Called without a callback, the clearing forms must leave the slot empty, or a later
    // animation's end would run something nobody asked for.
    place.ClearWeb();
    place.ClearPoison();
    EXPECT_FALSE(place.isWeb || place.isPoison);
    EXPECT_FALSE(place.ActionAfterAnimation) << "the plain forms store no callback";
    place.Torch();
    place.DelTorch();
    EXPECT_FALSE(place.isTorch);
    place.SetWalkPrice(3);
    // The price is read back from the save structure, which shows that a changed price goes into a
    // save.
    EXPECT_EQ(At(3, 5).GetSaveStructure().walkPrice, 3);
}
