/*
 * Checks what the end of a turn does to the Vorlins' steps, health and ailments, and how the dead
 * return. The VorlinTurn tests set a Vorlin's state by hand and call ProcessTurn or
 * ProcessResurrection on the trolls manager directly, so one call stands for one end of turn or
 * one weekly resurrection. Place matters as much as state, since a Vorlin in the village can gain
 * health at the turn; the tests move theirs out or back to choose. The last test goes through the
 * running game's clock instead and shows that the same rules are reached from there.
 */
#include <gtest/gtest.h>

#include "UnitsWorld.h"
#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "support/GameFixture.h"

namespace {

class VorlinTurn : public unitstest::UnitsWorld {
protected:
    // Stands the Vorlin on a forest sector next to the village.
    Sector& Out(ITroll& t) {
        // The surface is set here so that a test knows its starting point: the test with the
        // changing sector turns this forest into a field.
        Sector& s = Field();
        s.surface.surfaceType = SurfaceTypes::Forest;
        t.SetupPosition(&s);
        return s;
    }
    // Hurts by exactly the health that is left. With true the death takes effect within the call,
    // so the tests need no separate check and no engine time.
    void Kill(ITroll& t) { t.Hurt(t.parameters.health, true); }
};

}  // namespace

TEST_F(VorlinTurn, StepsAreRefilledByFiveAndCappedAtTheStepsPerTurn) {
    ITroll& w = Warrior();
    w.SetLevel(2);  // 3 steps per turn
    Out(w);
    w.parameters.power = 1;
    // One leftover step and none both end at 3, the cap of level 2.
    trolls->ProcessTurn();
    EXPECT_EQ(w.parameters.power, 3) << "leftover steps never raise the next turn";
    w.parameters.power = 0;
    trolls->ProcessTurn();
    EXPECT_EQ(w.parameters.power, 3);
    // A new game's records start with 5 steps, which the first end of turn caps.
    trolls->SetupBaseTrolls();
    trolls->SetupPowerBase();
    // SetupPowerBase has already brought the Scout to 2, though its new record holds 5.
    EXPECT_EQ(Scout().parameters.power, 2);
    trolls->ProcessTurn();
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        EXPECT_EQ(Of(k).parameters.power, Of(k).parameters.powerBase);
}

TEST_F(VorlinTurn, AWebHoldsFiveTurnsThenFreesWithFullSteps) {
    ITroll& s = Scout();
    Out(s);
    s.parameters.Web();
    EXPECT_EQ(s.parameters.power, 0);
    EXPECT_EQ(s.parameters.daysInWeb, 5);
    // Web() sets the counter to 5 and takes the steps at once. Four ends of turn leave the web on;
    // the fifth brings the counter to 0, frees the Vorlin and refills its steps in the same call.
    // While held, it counts as stepped.
    for (int turn = 1; turn <= 4; ++turn) {
        trolls->ProcessTurn();
        EXPECT_TRUE(s.parameters.isWeb) << turn;
        EXPECT_EQ(s.parameters.power, 0) << turn;
        EXPECT_TRUE(TrollsManager::IsStepped(s));
    }
    trolls->ProcessTurn();
    EXPECT_FALSE(s.parameters.isWeb);
    EXPECT_EQ(s.parameters.daysInWeb, 0);
    EXPECT_EQ(s.parameters.power, s.parameters.powerBase) << "refilled at the end turn that frees it";
}

TEST_F(VorlinTurn, IceEndsAtTheEndOfTurnButTheNextTurnStartsWithoutSteps) {
    ITroll& f = Finder();
    Out(f);
    f.parameters.power = 2;
    f.parameters.Froze();
    // This call ends the ice but leaves 0 steps, even though the Finder had 2 before it; the next
    // call fills them. The web differs here, as its last turn refills at once.
    trolls->ProcessTurn();
    EXPECT_FALSE(f.parameters.isFrozen);
    EXPECT_EQ(f.parameters.power, 0);
    trolls->ProcessTurn();
    EXPECT_EQ(f.parameters.power, 2);
}

TEST_F(VorlinTurn, PoisonTakesHealthButNeverTheLastPointAndLeavesOneStep) {
    ITroll& w = Warrior();
    w.SetLevel(1);  // 3 health
    w.parameters.health = 3;
    Out(w);
    w.parameters.isPoisoned = true;
    // Starting from 3 health, the turns give 2, then 1, and the last two turns hold it at 1, so
    // the poison can't kill by itself.
    const int expected[] = {2, 1, 1, 1};
    for (int h : expected) {
        trolls->ProcessTurn();
        EXPECT_EQ(w.parameters.health, h);
        EXPECT_EQ(w.parameters.power, 1);
        EXPECT_TRUE(w.parameters.isPoisoned) << "the poison never ends by itself";
    }
    EXPECT_FALSE(w.parameters.isDead);
}

TEST_F(VorlinTurn, TheVillageHealsOnePointAndNotWhilePoisoned) {
    ITroll& w = Warrior();
    w.SetLevel(3);  // 5 health
    w.parameters.health = 2;
    ASSERT_TRUE(w.walker->IsAtVillage());
    trolls->ProcessTurn();
    EXPECT_EQ(w.parameters.health, 3);
    w.parameters.isPoisoned = true;
    // From 3 to 2: if the village's point were added as well, the result would be 3 again.
    trolls->ProcessTurn();
    EXPECT_EQ(w.parameters.health, 2) << "poisoned: hurt, not healed";
    Out(w);
    w.parameters.isPoisoned = false;
    trolls->ProcessTurn();
    EXPECT_EQ(w.parameters.health, 2) << "no healing away from the village";
    w.parameters.health = 5;
    // Back in the village, where a point would be due, but 5 is already the maximum of level 3.
    w.SetupPosition(MapManager::Instance->sectorsStructure->GetCentralSector());
    trolls->ProcessTurn();
    EXPECT_EQ(w.parameters.health, 5) << "never above the maximum";
}

TEST_F(VorlinTurn, ACarriedRebirthFindRevivesAtTheHouseLevelAndStays) {
    for (FindKinds revival : {FindKinds::RebirthRing, FindKinds::TreeSeed}) {
        SCOPED_TRACE(static_cast<int>(revival));
        // Starts the Vorlins afresh, so the second revival find isn't tested on a Warrior that the
        // first one brought back.
        trolls->SetupBaseTrolls();
        ITroll& w = Warrior();
        // House and Vorlin are both at level 3, where the maximum is 5 health. The sum in the
        // health check below, 2 + 5 = 7, is therefore cut to 5.
        SetHouse(TrollTypes::WARRIOR, 3);
        w.SetLevel(3);
        Give(w, revival);
        // A find that plays no part in the revival: it shows that the bag survives the death, and
        // later that its attack is counted again.
        Give(w, FindKinds::Cudgel);
        Out(w);
        Kill(w);
        ASSERT_TRUE(w.parameters.isDead);
        // Death moves the Vorlin to the village at once but hides it there; it is shown again when
        // the turn revives it.
        EXPECT_EQ(w.walker->GetSector(), MapManager::Instance->sectorsStructure->GetCentralSector());
        EXPECT_FALSE(w.walker->isShown);
        EXPECT_TRUE(w.inventory.HasFind(FindKinds::Cudgel)) << "death keeps the bag";
        trolls->ProcessTurn();
        EXPECT_FALSE(w.parameters.isDead);
        EXPECT_TRUE(w.walker->isShown);
        EXPECT_EQ(w.parameters.level, 3);
        // Level-0 health plus 5, held at the maximum, then the village's point of the turn.
        EXPECT_EQ(w.parameters.health, std::min(w.parameters.healthMax, 2 + 5));
        EXPECT_TRUE(w.inventory.HasFind(revival));
        EXPECT_TRUE(w.inventory.HasFind(FindKinds::Cudgel));
        EXPECT_EQ(w.parameters.attackWeapon, Table().GetSFindWeapon(FindKinds::Cudgel)->GetAttack(TrollTypes::WARRIOR));
        EXPECT_EQ(w.parameters.power, w.parameters.powerBase) << "its own end of turn follows: full steps next turn";
    }
    // Without such a find the dead stay dead.
    trolls->SetupBaseTrolls();
    Kill(Scout());
    trolls->ProcessTurn();
    EXPECT_TRUE(Scout().parameters.isDead);
}

TEST_F(VorlinTurn, TheWeeklyResurrectionFollowsTheDifficulty) {
    struct Case {
        DifKinds dif;
        bool revives;
    };
    for (const Case& c : {Case{DifKinds::Easy, true}, Case{DifKinds::Norm, true}, Case{DifKinds::Hard, false}}) {
        SCOPED_TRACE(static_cast<int>(c.dif));
        DifficultManager::Instance->Select(c.dif);
        trolls->SetupBaseTrolls();
        SetHouse(TrollTypes::FINDER, 2);
        Finder().SetLevel(2);
        Out(Finder());
        Kill(Finder());
        Kill(Princess());
        // Called without a turn around it, so the revived Finder stands in the village with 0
        // steps. Full steps come from an end of turn that follows.
        trolls->ProcessResurrection();
        EXPECT_EQ(!Finder().parameters.isDead, c.revives);
        EXPECT_EQ(!Princess().parameters.isDead, c.revives);
        EXPECT_FALSE(Warrior().parameters.isDead) << "the living are untouched";
        if (c.revives) {
            EXPECT_EQ(Finder().parameters.level, 2);
            EXPECT_EQ(Finder().parameters.power, 0);
            EXPECT_EQ(Finder().walker->GetSector(), MapManager::Instance->sectorsStructure->GetCentralSector());
        }
    }
}

TEST_F(VorlinTurn, AVorlinIsSteppedWhenItsHouseIsOffOrItCannotAct) {
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        SetHouse(k, 0);
    // The third argument switches the house off; its level stays 0.
    SetHouse(TrollTypes::PRINCESS, 0, false);
    trolls->ProcessTurn();
    EXPECT_FALSE(trolls->IsAllVorlinsStepped());
    // Three separate reasons to count as stepped: no steps left, a web, and ice.
    Finder().parameters.power = 0;
    Warrior().parameters.Web();
    Scout().parameters.Froze();
    EXPECT_TRUE(trolls->IsAllVorlinsStepped()) << "the Princess's house is off, whatever her steps";
    // Turning the house on is the one change here, so the false result comes from the Princess,
    // who still has her steps. Her death then settles it the other way.
    SetHouse(TrollTypes::PRINCESS, 0, true);
    EXPECT_FALSE(trolls->IsAllVorlinsStepped());
    Kill(Princess());
    EXPECT_TRUE(trolls->IsAllVorlinsStepped());
}

TEST_F(VorlinTurn, ADeathOnAChangingSectorCancelsTheChange) {
    ITroll& f = Finder();
    Sector& s = Out(f);
    // The change starts under the Vorlin already standing there, so one ProcessTurn shows the
    // drain and the death after it shows the cancelling.
    s.changeSurfaceProcessor.StartChange(SurfaceTypes::Field);
    trolls->ProcessTurn();
    EXPECT_EQ(f.parameters.power, 0) << "a changing sector drains the steps";
    Kill(f);
    EXPECT_FALSE(s.changeSurfaceProcessor.isChanging);
    EXPECT_EQ(s.walkPlace->walker.get(), nullptr) << "the dead Vorlin went back to the village";
}

namespace {

class VorlinTurnInGame : public test::GameFixture {};

}  // namespace

TEST_F(VorlinTurnInGame, TheClocksTurnRefillsStepsAndTheWeekBringsTheDeadBack) {
    Launch();
    StartToNewGame();
    TrollsManager& m = *TrollsManager::Instance;
    // The casts give both pointers one type; a braced list of two different types would not
    // compile in this loop.
    for (ITroll* t : {static_cast<ITroll*>(m.finder.get()), static_cast<ITroll*>(m.scout.get())})
        EXPECT_EQ(t->parameters.power, t->parameters.powerBase) << "the new game's first turn filled the steps";
    m.scout->parameters.power = 0;
    m.warrior->Hurt(m.warrior->parameters.health, true);
    ASSERT_TRUE(m.warrior->parameters.isDead);
    EndTurn();
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::PlayerTurn);
    EXPECT_EQ(m.scout->parameters.power, m.scout->parameters.powerBase);
    // One turn isn't enough for a Vorlin without a revival find. The loop below ends turns until
    // dayOfWeek is 1 again.
    EXPECT_TRUE(m.warrior->parameters.isDead);
    while (WorldManager::Instance->worldTime.dayOfWeek != 1) EndTurn();
    EXPECT_FALSE(m.warrior->parameters.isDead) << "the week's wrap on the Easy preset";
    // The resurrection alone leaves 0 steps, so full steps here mean that the refill ran after it.
    EXPECT_EQ(m.warrior->parameters.power, m.warrior->parameters.powerBase) << "refilled by the end of that turn";
}
