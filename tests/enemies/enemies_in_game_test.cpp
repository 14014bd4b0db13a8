/*
 * Runs the enemy roster, the dens and their save data inside the whole launched game. Each test
 * launches, starts a new game and clears the roster first, so counts and slot numbers depend on
 * what the test itself places. Enemies and dens are then created through the walkers manager on
 * free sectors, and a turn, a death or a save is set off. Whatever takes time moves on while the
 * test runs the engine, so a check made straight after a call sees what that call did by itself.
 * The save tests launch a second time and compare the loaded roster with values kept from the
 * first run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "campaign/LevelManager.h"
#include "engine/log.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "support/GameFixture.h"
#include "units/TrollsManager.h"

namespace {

using K = EnemyKinds;

class EnemiesInGame : public test::GameFixture {
protected:
    EnemiesWalkersManager& roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
    WalkersManager& front() { return *MapManager::Instance->walkersManager; }
    // The first sectors of the map in scan order that nobody stands on, off the village.
    Sector& Free(int skip = 0) {
        // The tests are joined by && and `skip--` comes last, so it counts free sectors and not
        // scanned ones. The scan starts afresh on each call: once an enemy stands on the sector
        // returned, the next Free() gives the one after it.
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
            if (s->surface.surfaceType != SurfaceTypes::Village && !s->walkPlace->walker.get() && skip-- == 0) return *s;
        ADD_FAILURE() << "no free sector";
        // ADD_FAILURE does not leave the function, so some valid sector must still be returned.
        return *MapManager::Instance->sectorsStructure->GetAllSectors().front();
    }
};

}  // namespace

TEST_F(EnemiesInGame, AnEmptyMapHandsTheTurnBackWithinTheCall) {
    Launch();
    StartToNewGame();
    roster().ClearEnemiesAndDens();
    EndTurn();
    // No frame has run since EndTurn, so the state can be back at PlayerTurn here only if the
    // hand-back came inside that call.
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::PlayerTurn);

    // With two enemies the second's turn waits for the next frame, then the hand-back comes.
    front().CreateEnemy(&Free(), K::Spider);
    front().CreateEnemy(&Free(), K::Spider);
    front().CreateDen(&Free(), K::Ant);
    EndTurn();
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::EnemyTurn);
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 5));
    EXPECT_FALSE(roster().IsTurnRunning());
}

TEST_F(EnemiesInGame, TheSavedRosterHasOneSlotPerEntryAndLoadsBackEqual) {
    Launch();
    StartToNewGame();
    roster().ClearEnemiesAndDens();
    Enemy* first = front().CreateEnemy(&Free(), K::PeasantMale);
    Enemy* second = front().CreateEnemy(&Free(), K::Bee);
    Enemy* third = front().CreateEnemy(&Free(), K::Scorpion);
    Den* den = front().CreateDen(&Free(), K::Slug);
    first->properties.Slave();
    first->properties.SetMaster(*TrollsManager::Instance->scout);
    first->properties.power = -4;
    third->properties.Stop();
    third->properties.delayChangeSector = 6;
    third->properties.health = 3;
    // Set directly and without CheckDead, so the dead bee stays in the roster and still takes up
    // slot 1 when the save is built.
    second->properties.health = 0;
    den->properties.health = 7;

    const lEnemies& saved = *roster().GetSaveStructure();
    EXPECT_TRUE(saved.enemies[0].isActive);
    EXPECT_FALSE(saved.enemies[1].isActive) << "a dead entry leaves its own slot inactive";
    EXPECT_TRUE(saved.enemies[2].isActive);
    for (size_t i = 3; i < saved.enemies.size(); ++i) EXPECT_FALSE(saved.enemies[i].isActive) << i;
    EXPECT_EQ(saved.enemies[0].master, static_cast<int>(TrollTypes::SCOUT));
    EXPECT_EQ(saved.enemies[2].master, static_cast<int>(TrollTypes::NONE));
    EXPECT_EQ(saved.dens[0].kind, static_cast<int>(K::Slug));
    // Copied by value, because `saved` only refers to a structure the roster holds, and the
    // comparison comes after a relaunch.
    const lEnemies before = saved;
    // The coordinates are taken out now, so nothing of the first run has to be read after the
    // second launch.
    const SectorCoord firstAt = first->walker.GetSector()->position;
    const SectorCoord denAt = den->walker.GetSector()->position;
    GameManager::Instance->Save();

    Launch();  // the program started again
    StartToMainMenu();
    ContinueFromMenu();
    // Three enemies were made and the one at health 0 was saved inactive, so two come back: the
    // peasant as entry 0 and the scorpion as entry 1.
    ASSERT_EQ(roster().GetEnemiesCount(), 2);
    ASSERT_EQ(roster().GetDensCount(), 1);
    const EnemyProperties& follower = roster().GetEnemies()[0]->properties;
    EXPECT_EQ(follower.kind, K::PeasantMale);
    EXPECT_TRUE(follower.isSlave);
    EXPECT_EQ(follower.GetMaster(), TrollsManager::Instance->scout.get());
    EXPECT_EQ(follower.power, -4);
    const EnemyProperties& stopped = roster().GetEnemies()[1]->properties;
    EXPECT_TRUE(stopped.isStopped);
    EXPECT_EQ(stopped.delayChangeSector, 6);
    EXPECT_EQ(stopped.health, 3);
    EXPECT_EQ(roster().GetEnemies()[0]->walker.GetSector()->position.x, firstAt.x);
    EXPECT_EQ(roster().GetEnemies()[0]->walker.GetSector()->position.y, firstAt.y);
    EXPECT_EQ(roster().GetDens()[0]->walker.GetSector()->position.x, denAt.x);
    EXPECT_EQ(roster().GetDens()[0]->walker.GetSector()->position.y, denAt.y);
    EXPECT_EQ(roster().GetDens()[0]->properties.health, 7);
    EXPECT_EQ(roster().GetDens()[0]->properties.enemyKind, K::Slug);

    // Saved again, the live slots come out as they went in (the dead one's slot moved up).
    const lEnemies& again = *roster().GetSaveStructure();
    EXPECT_EQ(again.enemies[0], before.enemies[0]);
    EXPECT_EQ(again.enemies[1], before.enemies[2]);
    EXPECT_EQ(again.dens[0], before.dens[0]);
}

TEST_F(EnemiesInGame, AFortyFirstLiveEnemyIsLoggedAsNotSaved) {
    Launch();
    StartToNewGame();
    roster().ClearEnemiesAndDens();
    for (int i = 0; i < 41; ++i) front().CreateEnemy(&Free(), K::Spider);
    // Emptied just before the call, so the message found below must come from building this save.
    eng::Log::Clear();
    roster().GetSaveStructure();
    EXPECT_TRUE(eng::Log::Contains("1 live enemies beyond the 40 save slots are not saved"));
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ContinueFromMenu();
    // Of 41 live enemies 40 fit the slots, so the message says 1 and a reload finds 40.
    EXPECT_EQ(roster().GetEnemiesCount(), 40);
}

TEST_F(EnemiesInGame, AFallenDenLeavesAndCrashesATenthOfASecondLater) {
    Launch();
    StartToNewGame();
    roster().ClearEnemiesAndDens();
    Den* den = front().CreateDen(&Free(), K::Stump);
    Sector* at = den->walker.GetSector();
    den->walker.Hurt(99);
    den->walker.CheckDead();
    EXPECT_EQ(at->walkPlace->walker.get(), nullptr);
    EXPECT_EQ(roster().GetDensCount(), 0);
    EXPECT_EQ(PlaysOf("BuildingCrash"), 0) << "the crash comes after a tenth of a second";
    engine->RunFor(0.2);
    EXPECT_EQ(PlaysOf("BuildingCrash"), 1);
}

// The health is set to 0 without Hurt or CheckDead, so the den is still on the map when the turn
// starts and the turn itself has to remove it.
TEST_F(EnemiesInGame, ADenAtNoHealthIsSweptInTheEnemiesTurnWithoutAReport) {
    Launch();
    StartToNewGame();
    roster().ClearEnemiesAndDens();
    std::vector<LevelTargetActions> heard;
    LevelManager::Instance->listener = [&](LevelTargetActions a) { heard.push_back(a); };
    Den* den = front().CreateDen(&Free(), K::Ant);
    Sector* at = den->walker.GetSector();
    den->properties.health = 0;
    EndTurn();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 5));
    EXPECT_EQ(roster().GetDensCount(), 0);
    EXPECT_EQ(at->walkPlace->walker.get(), nullptr);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), LevelTargetActions::DenDestroed), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), LevelTargetActions::EndTurn), 1) << "handed back once";
    LevelManager::Instance->listener = nullptr;
}
