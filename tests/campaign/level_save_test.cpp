// The level's record through the saved files of the real game: a round trip of every field, the
// auto-open switch written but not read, a short counter array and a file on the last level.
#include "campaign/CampaignGame.h"
#include "frame/flow/GameManager.h"

namespace {

// Sends the level's record through the save files and compares what a new run of the game makes of
// it. A test starts the game, changes the current level and saves, and some then edit the saved
// tree before Launch and StartToMainMenu load it again. Edits have to come before the relaunch to
// be seen. Level indexes count from 0, so 12 is level 13 and 33 the last one.
class LevelSave : public test::CampaignGame {};

}  // namespace

TEST_F(LevelSave, EveryFieldComesBackFromTheFile) {
    StartPastFirstDialog();
    Levels().SetupLevel(12);
    Level& l = *Levels().curLevel;
    l.isDialogShowed = true;
    // Two values because the target of level 13 keeps two counters.
    l.target->SetupTargetValues({4, 9});
    l.target->savedVorlins = 2;
    Levels().SwitchClock(false);
    GameManager::Instance->Save();
    const lSavedLevel written = *test::ReadSaveTree(Main()).level;
    EXPECT_EQ(written.numLevel, 12);
    EXPECT_EQ(written.targetValues, (std::vector<int>{4, 9}));

    Launch();
    StartToMainMenu();
    ASSERT_NE(Levels().curLevel, nullptr);
    EXPECT_EQ(*Levels().GetLevelForSave(), written);
    EXPECT_FALSE(Levels().IsAvClock());
}

TEST_F(LevelSave, TheAutoOpenSwitchIsWrittenButNotRead) {
    StartPastFirstDialog();
    Levels().SetupLevel(1);
    GameManager::Instance->Save();
    lGameState state = test::ReadSaveTree(Main());
    EXPECT_FALSE(state.level->isNeedToAutoOpenDialog) << "level 2 waits for the button";
    // Turned on in the file alone: if the load read it, the dialog would open by itself below.
    state.level->isNeedToAutoOpenDialog = true;
    test::WriteSaveTree(Main(), state);

    Launch();
    StartToMainMenu();
    ASSERT_EQ(Levels().curLevel->num, 1);
    EXPECT_FALSE(Levels().IsNeedToAutoOpenDialog());
    ContinueFromMenu();
    engine->RunFor(0.5);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Levels().IsNewTask()) << "the button's badge still calls for the dialog";
}

TEST_F(LevelSave, ACounterArrayShorterThanTheTargetReadsFallsBackToTheBackup) {
    StartPastFirstDialog();
    Levels().curLevel->target->SetupTargetValues({3});
    GameManager::Instance->Save();
    lGameState state = test::ReadSaveTree(Main());
    // The backup gets the good record before the counters are cleared, so the two files differ
    // only in that array. Level 1 keeps one counter, which makes an empty array too short.
    test::WriteSaveTree(Backup(), state);
    state.level->targetValues.clear();
    test::WriteSaveTree(Main(), state);

    Launch();
    StartToMainMenu();
    ASSERT_NE(Levels().curLevel, nullptr);
    EXPECT_EQ(Levels().curLevel->num, 0);
    EXPECT_EQ(Levels().curLevel->target->GetTargetValues(), (std::vector<int>{3})) << "the backup's counters";
}

TEST_F(LevelSave, AFileOnTheLastLevelLoadsAndPlays) {
    StartPastFirstDialog();
    lGameState state = test::ReadSaveTree(Main());
    state.level->numLevel = 33;
    state.level->isDialogShowed = false;
    // The target of level 34 keeps no counters, so an empty array is the full one here.
    state.level->targetValues.clear();
    test::WriteSaveTree(Main(), state);

    Launch();
    StartToMainMenu();
    ASSERT_EQ(Levels().curLevel->num, 33);
    ContinueFromMenu();
    engine->RunFor(0.5);
    EXPECT_EQ(Window(), nullptr) << "no dialog to open";
    Hud().ShowCurrentDialog();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(TaskShown());
    // Removed so that the file found later is one written by the end of the turn.
    std::filesystem::remove(Main());
    EndTurn();
    engine->RunFor(2);
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::PlayerTurn);
    ASSERT_TRUE(std::filesystem::exists(Main()));
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 33);
}
