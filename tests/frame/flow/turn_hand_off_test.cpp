// Whole turns played headless through the one end-of-turn entry, reading the saved files after each.
#include <gtest/gtest.h>

#include "frame/flow/GameManager.h"
#include "frame/flow/TurnHandOff.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"
#include "map/WorldManager.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"

namespace {

// Both saves lie in the fixture's data folder, the backup under the main file's name with a 1
// added.
class TurnHandOffFlow : public test::GameFixture {
protected:
    std::filesystem::path Main() { return dataDir / "lbmeiwwc"; }
    std::filesystem::path Backup() { return dataDir / "lbmeiwwc1"; }
};

TEST_F(TurnHandOffFlow, ThreeTurnsEachWriteTheBackupOfTheOldDayAndTheMainFileOfTheNew) {
    Launch();
    StartToNewGame();
    ASSERT_TRUE(IsOpen("Canvas/Village"));
    auto& sm = *ScreenManager::Instance;
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // Read before the turn ends, because the hand-off moves the day on by one. If it is day 5
        // here, the backup must say 5 while the main file and the running world say 6.
        const int day = WorldManager::Instance->worldTime.daySinceBegin;
        EndTurn();
        ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 60)) << "the turn never came back";
        EXPECT_EQ(sm.currentScreen, static_cast<DialogScreen*>(sm.mapScreen)) << "the turn ends on the map";
        // The count runs over the whole test, so it equals the turn number only if each turn
        // clicks exactly once. The moon's moves below are counted the same way.
        EXPECT_EQ(PlaysOf("ButtonNextTurn"), turn);
        EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, day + 1);
        EXPECT_EQ(test::ReadSaveTree(Backup()).daySinceBegin, day) << "the backup holds the state the player ended the turn in";
        EXPECT_EQ(test::ReadSaveTree(Main()).daySinceBegin, day + 1) << "the main file holds the turn handed back";
        EXPECT_EQ(sm.interfaceBlock->clock.moonMoves, turn);
    }
}

TEST_F(TurnHandOffFlow, OutsideThePlayersTurnNothingHappens) {
    Launch();
    StartToNewGame();
    // One real turn is ended first so that a backup exists. Its full text and the day are the
    // reference the two refused calls are compared with.
    EndTurn();
    const std::string backup = test::ReadSaveXml(Backup());
    const int day = WorldManager::Instance->worldTime.daySinceBegin;
    // The state is set by hand and no frame runs between the calls and the checks, so what is
    // compared is what the calls themselves do at once.
    GameManager::Instance->gameState = GameStates::EnemyTurn;
    TurnHandOff::EndPlayerTurn();
    GameManager::Instance->gameState = GameStates::SceneDialog;
    TurnHandOff::EndPlayerTurn();
    EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, day);
    EXPECT_EQ(test::ReadSaveXml(Backup()), backup);
    EXPECT_TRUE(eng::Log::Contains("a turn can only be ended in the player's turn"));
}

}  // namespace
