// The commands of levels 2 to 9 on the real game headless: the finds they reveal and where, the
// buildings, clock and book they switch on, the first scorpion, and that a new game starts the
// levels' switches afresh.
#include <algorithm>
#include <functional>
#include <set>

#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "campaign/StoryMapGame.h"
#include "enemies/Enemy.h"
#include "frame/ui/HudButtonControllers.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/WalkersManager.h"
#include "village/Building.h"
#include "village/screens/VillageScreen.h"

namespace {

// Each test brings the inherited game into a known state, runs a story command through Do() and
// reads the result from the map, the enemy roster, the HUD or `centred`, the list of sectors the
// map was centred on. That list is cleared before a run whose centring is checked.
class DialogScriptsEarly : public test::StoryMapGame {
protected:
    Sector& Village() { return *Map().GetCentralSector(); }
    // The result for 2 also holds the first ring, so a caller that wants a single ring filters it
    // with Ring.
    std::vector<Sector*> Within(int rings) { return Map().GetNeighbours(Village(), rings); }
    int Ring(const Sector& s) { return s.position.radius; }
    // Every sector of the map on `ground` becomes `instead`, finds cleared.
    void Replace(SurfaceTypes ground, SurfaceTypes instead) {
        // Only sectors of the given ground lose their finds; fog, walkers and finds on other
        // ground stay as they were.
        for (Sector* s : Map().GetAllSectors())
            if (s->surface.surfaceType == ground) {
                s->surface.surfaceType = instead;
                s->resource.findKind = FindKinds::None;
            }
    }
    // Looks over the whole map, so a find put in the wrong place, or placed twice, is caught too.
    std::vector<Sector*> WithFind(FindKinds kind) {
        std::vector<Sector*> out;
        for (Sector* s : Map().GetAllSectors())
            if (s->resource.findKind == kind) out.push_back(s);
        return out;
    }
    Building& B(BuildingTypes type) { return WorldManager::Instance->village.GetBuilding(type); }
    // Both pointers are compared as DialogScreen*, the common base of the screens.
    bool VillageOpen() {
        return ScreenManager::Instance->currentScreen == static_cast<DialogScreen*>(ScreenManager::Instance->villageScreen);
    }
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
};

// A reveal's search: where the only candidates stand, and which ring must be chosen.
struct RevealCase {
    // One row of the search table. `run` builds a fresh command on every call, so no command
    // object is shared between rows.
    const char* name;
    std::function<void()> run;
    FindKinds find;
    SurfaceTypes ground;
    // The rings given the ground (the rest of the map has none of it); empty: none at all.
    std::vector<int> groundOnRings;
    int expectedRing;  // 0: nothing placed
};

TEST_F(DialogScriptsEarly, AFindRevealTakesTheNearestRingThatHasItsGround) {
    // The rows pin both the choice and its limit. Forest on rings 1 and 3 must give ring 1, and on
    // 3 and 5 ring 3, but forest on ring 4 alone gives nothing, so the acorn search ends at three
    // rings. Stone is still found on ring 5 and no longer on ring 6.
    const RevealCase cases[] = {
        {"acorn next to the village", [] { MSLevel2ShowAcorn().Do(); }, FindKinds::Acorn, SurfaceTypes::Forest, {1, 3}, 1},
        {"acorn on the second ring", [] { MSLevel2ShowAcorn().Do(); }, FindKinds::Acorn, SurfaceTypes::Forest, {2, 3}, 2},
        {"acorn on the third ring", [] { MSLevel2ShowAcorn().Do(); }, FindKinds::Acorn, SurfaceTypes::Forest, {3, 5}, 3},
        {"no forest within three rings", [] { MSLevel2ShowAcorn().Do(); }, FindKinds::Acorn, SurfaceTypes::Forest, {4}, 0},
        {"no forest at all", [] { MSLevel2ShowAcorn().Do(); }, FindKinds::Acorn, SurfaceTypes::Forest, {}, 0},
        {"stone next to the village", [] { MSLevel3ShowStone().Do(); }, FindKinds::Stone, SurfaceTypes::Mountains, {1, 2}, 1},
        {"stone on the fifth ring", [] { MSLevel3ShowStone().Do(); }, FindKinds::Stone, SurfaceTypes::Mountains, {5, 6}, 5},
        {"no mountains within five rings", [] { MSLevel3ShowStone().Do(); }, FindKinds::Stone, SurfaceTypes::Mountains, {6}, 0},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the ground left by the row before; without this, its rings would still be
        // candidates for this one.
        Replace(c.ground, SurfaceTypes::Field);
        for (Sector* s : Map().GetAllSectors()) {
            if (s->surface.surfaceType == SurfaceTypes::Village) continue;
            // Finds are cleared and fog laid everywhere outside the village, so a find or a clear
            // sector seen afterwards is the command's own work.
            s->resource.findKind = FindKinds::None;
            s->walkPlace->Fog();
            // The count serves as a "contains" test; an empty list matches no ring and leaves the
            // map without the ground.
            if (std::count(c.groundOnRings.begin(), c.groundOnRings.end(), Ring(*s))) s->surface.surfaceType = c.ground;
        }
        // Starting from the village makes the MapOpen check below mean that the command itself
        // switched screens.
        Hud().OpenVillage();
        centred.clear();
        c.run();
        EXPECT_TRUE(MapOpen()) << "the map opens even when nothing is found";
        const std::vector<Sector*> placed = WithFind(c.find);
        if (c.expectedRing == 0) {
            EXPECT_TRUE(placed.empty());
            EXPECT_TRUE(centred.empty());
            // Rows that expect nothing stop here, since there is no placed sector to look at.
            continue;
        }
        // Guards front() on the next line and also rules out a second find.
        ASSERT_EQ(placed.size(), 1u);
        Sector* s = placed.front();
        EXPECT_EQ(Ring(*s), c.expectedRing);
        EXPECT_EQ(s->surface.surfaceType, c.ground);
        EXPECT_FALSE(s->walkPlace->IsFog());
        EXPECT_EQ(centred, std::vector<Sector*>{s});
    }
}

TEST_F(DialogScriptsEarly, TheAcornPrefersAKnownForestNextToTheVillageThatHoldsOne) {
    // After Replace the sectors set up below are the only forests on the map, so the command has
    // exactly these three to choose from.
    const std::vector<Sector*> ring = Within(1);
    Replace(SurfaceTypes::Forest, SurfaceTypes::Field);
    // Three first-ring forests: one fogged with an acorn, one known and empty, one known with an
    // acorn and a Vorlin on it (walkers do not matter).
    ring[0]->surface.surfaceType = SurfaceTypes::Forest;
    ring[0]->resource.findKind = FindKinds::Acorn;
    ring[0]->walkPlace->Fog();
    ring[1]->surface.surfaceType = SurfaceTypes::Forest;
    ring[1]->walkPlace->ClearFog();
    ring[2]->surface.surfaceType = SurfaceTypes::Forest;
    ring[2]->resource.findKind = FindKinds::Acorn;
    ring[2]->walkPlace->ClearFog();
    TrollsManager::Instance->GetTroll(TrollTypes::FINDER)->SetupPosition(ring[2]);
    // Repeated because a random pick among the three could hit the right one by luck. No round
    // changes the setup, so every round must centre on the same sector.
    for (int round = 0; round < 6; ++round) {
        centred.clear();
        MSLevel2ShowAcorn().Do();
        EXPECT_EQ(centred, std::vector<Sector*>{ring[2]}) << "round " << round;
        EXPECT_EQ(ring[1]->resource.findKind, FindKinds::None);
        EXPECT_TRUE(ring[0]->walkPlace->IsFog());
    }
}

TEST_F(DialogScriptsEarly, TheStoneReplacesAFindAlreadyThere) {
    Replace(SurfaceTypes::Mountains, SurfaceTypes::Field);
    // The only mountain on the map, so the stone has nowhere else to go and must overwrite the
    // iron ore.
    Sector* s = Within(1)[3];
    s->surface.surfaceType = SurfaceTypes::Mountains;
    s->resource.findKind = FindKinds::IronOre;
    MSLevel3ShowStone().Do();
    EXPECT_EQ(s->resource.findKind, FindKinds::Stone);
}

struct BuildingCase {
    const char* name;
    std::function<void()> run;
    BuildingTypes type;
    // Tells whether the command ends on the village screen; if false, the map that was open before
    // must stay open.
    bool opensVillage;
};

TEST_F(DialogScriptsEarly, BuildingsAreSwitchedOnWithTheirBadge) {
    const BuildingCase cases[] = {
        {"market", [] { MSL3ShowVillage().Do(); }, BuildingTypes::MARKET, true},
        {"workshop", [] { MSL3ShowWorkShop().Do(); }, BuildingTypes::WORKSHOP, false},
        {"wall", [] { MSL7ShowWall().Do(); }, BuildingTypes::WALL, true},
        {"farm", [] { MSL9ShowFarm().Do(); }, BuildingTypes::FARM, true},
    };
    for (const BuildingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are turned off first, so finding them on afterwards proves the command set
        // them.
        B(c.type).SwitchOn(false);
        B(c.type).SwitchAttention(false);
        Hud().OpenMap();
        ASSERT_TRUE(MapOpen());
        // Taken before the run, to show that switching a building on leaves its level alone.
        const int level = B(c.type).GetLevel();
        c.run();
        EXPECT_TRUE(B(c.type).isOn);
        EXPECT_TRUE(B(c.type).isAttention);
        EXPECT_EQ(B(c.type).GetLevel(), level) << "switching does not build";
        EXPECT_EQ(VillageOpen(), c.opensVillage);
        EXPECT_EQ(MapOpen(), !c.opensVillage);
    }
}

TEST_F(DialogScriptsEarly, TheClockAndTheBookAreSwitchedOnWithTheirMarks) {
    Levels().SetupLevel(1);
    // Checks the starting point: if level 1 already had its clock, the command would prove
    // nothing.
    ASSERT_FALSE(Levels().IsAvClock());
    Hud().OpenMap();
    MSLevel2ShowAttentionOnClock().Do();
    EXPECT_TRUE(Levels().IsAvClock());
    EXPECT_TRUE(Hud().GetClock().isShowAttentionUntillPress);
    EXPECT_TRUE(Hud().GetClock().IsAvNextTurn()) << "usable once the HUD is set up again";

    // The book is tried on level 3, where it is still off, just as the clock was on level 1.
    Levels().SetupLevel(3);
    ASSERT_FALSE(Levels().IsAvBookOfRecipes());
    MSL4ShowBook().Do();
    EXPECT_TRUE(Levels().IsAvBookOfRecipes());
    EXPECT_TRUE(Hud().buttonBookController->isShowUntilView);
    // True only if the button and all its parents are active, so it is stricter than the button's
    // own flag.
    EXPECT_TRUE(Hud().buttonBookController->gameObject()->activeInHierarchy()) << "the book button shows";
}

TEST_F(DialogScriptsEarly, ANewGameStartsTheClockAndTheBookOffAgain) {
    Levels().SetupLevel(1);
    MSLevel2ShowAttentionOnClock().Do();
    Levels().SetupLevel(3);
    MSL4ShowBook().Do();
    engine->RunFor(1.5);
    CloseTask();
    Hud().OpenMainMenu();
    StartNewGameFromMenu();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    // The flags are read from the dictionary's levels, not from the current level, because a
    // switch left on there would carry over into the next game.
    EXPECT_FALSE(Levels().dictionary->GetLevel(1)->IsAvButtonClock());
    EXPECT_FALSE(Levels().dictionary->GetLevel(3)->IsAvButtonRecipes());
    // Guards against a reset that simply turns every clock off: level 2 must come back with its
    // clock on.
    EXPECT_TRUE(Levels().dictionary->GetLevel(2)->IsAvButtonClock()) << "a level made with its clock keeps it";
}

TEST_F(DialogScriptsEarly, TheScorpionLandsOnTheSecondRingAwayFromTheVorlins) {
    std::set<Sector*> seen;
    // The scorpions are not removed between rounds, so the roster grows by one each time and later
    // rounds search a ring that is already partly taken.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        for (Sector* s : Map().GetAllSectors())
            if (s->surface.surfaceType != SurfaceTypes::Village) s->walkPlace->Fog();
        Hud().OpenVillage();
        centred.clear();
        const size_t before = Roster().GetEnemies().size();
        MSL6ShowScorpion().Do();
        ASSERT_EQ(Roster().GetEnemies().size(), before + 1);
        // The new enemy is expected at the end of the roster; the size check above makes back()
        // valid.
        Enemy* e = Roster().GetEnemies().back();
        EXPECT_EQ(e->properties.kind, EnemyKinds::Scorpion);
        Sector* s = e->walker.GetSector();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Ring(*s), 2);
        // Asks the placement code's own nearness rule, so this check follows any change to what
        // counts as near.
        EXPECT_FALSE(DialogPlacement::IsNear(*s, DialogPlacement::Neighbours::VillageOrVorlin));
        EXPECT_FALSE(s->walkPlace->IsFog());
        EXPECT_TRUE(MapOpen());
        EXPECT_EQ(centred, std::vector<Sector*>{s});
        seen.insert(s);
    }
    // Next to an enemy is allowed: the earlier scorpions stand on the same ring.
    EXPECT_GT(seen.size(), 1u) << "a drawn sector, not always the same";
}

TEST_F(DialogScriptsEarly, WithEveryFreeSecondRingSectorNextToAVorlinNoScorpionComes) {
    // Every free second-ring sector taken by a den.
    std::vector<Sector*> ring2;
    for (Sector* s : Within(2))
        if (Ring(*s) == 2) ring2.push_back(s);
    // On a hex map ring r has 6 × r sectors, so the second has 12. A different count would mean
    // the setup below does not fill the ring.
    ASSERT_EQ(ring2.size(), 12u);
    // A sector that already has a walker is taken anyway, so it gets no den.
    for (Sector* s : ring2)
        if (!s->walkPlace->walker) MapManager::Instance->walkersManager->CreateDen(s, EnemyKinds::Stump);
    // Counted after the dens are made, so whatever they add to the roster is not mistaken for a
    // scorpion.
    const size_t before = Roster().GetEnemies().size();
    Hud().OpenVillage();
    centred.clear();
    MSL6ShowScorpion().Do();
    EXPECT_EQ(Roster().GetEnemies().size(), before);
    EXPECT_TRUE(MapOpen());
    EXPECT_TRUE(centred.empty());

    // One ring-2 sector free, and a Vorlin next to it on the third ring: still none, and no
    // other ring is tried.
    Roster().ClearEnemiesAndDens();
    // This sector is left without a den, so it is the one place on the ring where a scorpion could
    // still go.
    Sector* keep = ring2.front();
    for (Sector* s : ring2)
        if (s != keep) MapManager::Instance->walkersManager->CreateDen(s, EnemyKinds::Stump);
    Sector* beside = nullptr;
    // Neighbours can be null, hence the test of `n`. A third-ring sector is wanted because the
    // second ring is filled with dens; if several fit, the last one is used.
    for (Sector* n : Map().GetNeighbours(*keep))
        if (n && Ring(*n) == 3 && !n->walkPlace->walker) beside = n;
    ASSERT_NE(beside, nullptr);
    TrollsManager::Instance->GetTroll(TrollTypes::SCOUT)->SetupPosition(beside);
    MSL6ShowScorpion().Do();
    // Looks for the kind rather than comparing sizes, since the roster was cleared and dens were
    // made again.
    for (const Enemy* e : Roster().GetEnemies()) EXPECT_NE(e->properties.kind, EnemyKinds::Scorpion);
    // The kept sector is still empty, so it was refused for the Vorlin beside it and not because
    // something stood on it.
    EXPECT_FALSE(keep->walkPlace->walker);
}

}  // namespace
