// The level chain through the real game: a finishing report, the next level's set-up, the save
// and the dialog; the after-dialog step's level (D19) and a new game's switches (D20).
#include <stdexcept>
#include <vector>

#include "campaign/CampaignGame.h"
#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "map/screens/MapScreen.h"
#include "village/screens/VillageScreen.h"

namespace {

// A target reached by one chosen report, remembering every report it was given.
struct ScriptedTarget : ILevelTarget {
    // The one report that reaches the target; other reports are just logged.
    LevelTargetActions finishing;
    // Not owned: it points at a vector of the fixture, which has to stay alive as long as reports
    // can arrive.
    std::vector<LevelTargetActions>* log;
    ScriptedTarget(LevelTargetActions f, std::vector<LevelTargetActions>* l) : finishing(f), log(l) {}
    void CheckTarget(LevelTargetActions action) override {
        // Logged before the comparison, so the finishing report is in the log as well.
        log->push_back(action);
        if (action == finishing) isReached = true;
    }
    // Clears the flag and leaves the log, so reports heard before a reset can still be checked.
    void Reset() override { isReached = false; }
};

// A set-up that counts its after-dialog steps.
struct CountingSetup : ILevelSetup {
    // Points at a local of the test, which reads the count after handing the set-up over to the
    // table.
    int* afterDialog;
    explicit CountingSetup(int* n) : afterDialog(n) {}
    // The base step is not called, so a run leaves nothing behind but the count.
    void SetupEnemiesAfterDialog() override { ++*afterDialog; }
};

class LevelFlow : public test::CampaignGame {
protected:
    // Named by level number from 1: log2 belongs to the entry at index 1, log3 to the one at index
    // 2.
    std::vector<LevelTargetActions> log2, log3;

    Level& Entry(int i) { return *Levels().dictionary->levels[i]; }
    // Level 2 current, its target finished by `EndTurn`, level 3's by `TakeRes`.
    void OnLevelTwoWithScriptedTargets() {
        StartPastFirstDialog();
        Entry(1).target = std::make_unique<ScriptedTarget>(LevelTargetActions::EndTurn, &log2);
        Entry(2).target = std::make_unique<ScriptedTarget>(LevelTargetActions::TakeRes, &log3);
        // The targets are swapped in first, so the level starts with the scripted one already in
        // place.
        Levels().SetupLevel(1);
        // Marks the dialog as read without playing it, so the tests can report actions straight
        // away.
        Entry(1).isDialogShowed = true;
    }
};

}  // namespace

TEST_F(LevelFlow, AFinishingReportSetsUpTheNextLevelSavesAndOpensItsDialog) {
    OnLevelTwoWithScriptedTargets();
    // The start of the game may have left a main file; with it gone, the file found below must
    // come from the finishing report.
    std::filesystem::remove(Main());
    const int sounds = PlaysOf("NewLevel");
    Levels().ProcessAction(LevelTargetActions::ResearchSector);
    EXPECT_EQ(Levels().curLevel->num, 1) << "a report that does not finish changes no level";
    Levels().ProcessAction(LevelTargetActions::EndTurn);
    EXPECT_EQ(PlaysOf("NewLevel"), sounds + 1);
    ASSERT_EQ(Levels().curLevel->num, 2);
    EXPECT_FALSE(Levels().curLevel->isDialogShowed);
    ASSERT_TRUE(std::filesystem::exists(Main()));
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 2) << "saved on the new level";
    EXPECT_NE(Window(), nullptr) << "level 3 opens its dialog at once on the player's turn";
    EXPECT_TRUE(Entry(1).target->isReached) << "the finished level keeps its state";
}

TEST_F(LevelFlow, ASecondReportOfTheSameActionReachesTheNewTarget) {
    OnLevelTwoWithScriptedTargets();
    // Replaces the target finished by EndTurn with one finished by ChopLogs, then sets the level
    // up again on it.
    Entry(1).target = std::make_unique<ScriptedTarget>(LevelTargetActions::ChopLogs, &log2);
    Levels().SetupLevel(1);
    Levels().ProcessAction(LevelTargetActions::ChopLogs);
    Levels().ProcessAction(LevelTargetActions::TakeRes);
    // The two logs together show that the finished target does not hear the second report and the
    // new one does not hear the first.
    EXPECT_EQ(log2, (std::vector<LevelTargetActions>{LevelTargetActions::ChopLogs}));
    EXPECT_EQ(log3, (std::vector<LevelTargetActions>{LevelTargetActions::TakeRes}));
    EXPECT_EQ(Levels().curLevel->num, 3) << "the second report finished level 3 too";
}

TEST_F(LevelFlow, AFinishOutsideThePlayersTurnOpensTheDialogAtTheNextVillageScreen) {
    OnLevelTwoWithScriptedTargets();
    // The state is forced rather than played: what matters is that the report arrives while it is
    // not the player's turn.
    GameManager::Instance->gameState = GameStates::EnemyTurn;
    Levels().ProcessAction(LevelTargetActions::EndTurn);
    ASSERT_EQ(Levels().curLevel->num, 2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Levels().IsNeedToAutoOpenDialog());
    GameManager::Instance->gameState = GameStates::PlayerTurn;
    auto* sm = ScreenManager::Instance;
    // Going to the map first makes the village screen open anew, and that opening is what brings
    // up the dialog.
    sm->OpenScreen(sm->mapScreen);
    sm->OpenScreen(sm->villageScreen);
    EXPECT_NE(Window(), nullptr);
}

TEST_F(LevelFlow, AFinishUnderAnOpenMessageLeavesTheDialogForLater) {
    OnLevelTwoWithScriptedTargets();
    // The message is already up when the finishing report comes, so the level changes but its
    // dialog has to wait behind the badge.
    Hud().OpenModalDialog("h", "d", nullptr, true);
    Levels().ProcessAction(LevelTargetActions::EndTurn);
    ASSERT_EQ(Levels().curLevel->num, 2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Levels().IsNewTask());
}

TEST_F(LevelFlow, TheTableEndsAtItsLastEntry) {
    StartPastFirstDialog();
    // The table has 34 entries, so index 33 is the last.
    Levels().SetupLevel(33);
    auto last = Levels().curLevel;
    ASSERT_EQ(last->num, 33);
    // Three requests beyond the ends: the level after 33, index 34 and index -1. Each must leave
    // the current level as it was.
    Levels().SetupNextLevel();
    Levels().SetupLevel(34);
    Levels().SetupLevel(-1);
    EXPECT_EQ(Levels().curLevel, last);
    EXPECT_FALSE(Levels().IsNewTask()) << "level 34 has no dialog";
    EXPECT_FALSE(Levels().IsNeedToAutoOpenDialog());
    Hud().ShowCurrentDialog();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(TaskShown()) << "neither a dialog nor a task";
    for (int a = 0; a <= 30; ++a) Levels().ProcessAction(static_cast<LevelTargetActions>(a));
    EXPECT_EQ(Levels().curLevel, last);
}

TEST_F(LevelFlow, TheAfterDialogStepBelongsToItsLevel) {
    // D19: the level changes within the second; the step of the level that closed its dialog is
    // dropped, and the new level's step does not run in its place.
    StartPastFirstDialog();
    // One counter per level tells a step that was dropped from a step that ran on the wrong level.
    int first = 0, second = 0;
    Entry(0).levelSetup = std::make_unique<CountingSetup>(&first);
    Entry(1).levelSetup = std::make_unique<CountingSetup>(&second);
    Entry(0).target = std::make_unique<ScriptedTarget>(LevelTargetActions::GoToSector, &log2);
    Levels().SetupLevel(0);
    Hud().ShowCurrentDialog();
    TapThroughDialog();
    CloseTask();
    // Reported before the engine runs any further, so the after-dialog step of the first level is
    // still pending when the level changes.
    Levels().ProcessAction(LevelTargetActions::GoToSector);
    ASSERT_EQ(Levels().curLevel->num, 1);
    // Changing the level has saved the game, so that file is removed; a new one after the wait
    // would mean a step had run.
    std::filesystem::remove(Main());
    // The next test finds the step between 0.9 and 1.1 seconds, so 1.5 is well past it.
    engine->RunFor(1.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(std::filesystem::exists(Main())) << "nothing saved";
}

TEST_F(LevelFlow, TheAfterDialogStepRunsOnItsOwnLevel) {
    StartPastFirstDialog();
    int first = 0;
    Entry(0).levelSetup = std::make_unique<CountingSetup>(&first);
    Levels().SetupLevel(0);
    Hud().ShowCurrentDialog();
    TapThroughDialog();
    // Brackets the delay: nothing yet after 0.9 seconds, one run once the total is 1.1.
    engine->RunFor(0.9);
    EXPECT_EQ(first, 0);
    engine->RunFor(0.2);
    EXPECT_EQ(first, 1);
}

TEST_F(LevelFlow, ANewGameStartsEveryLevelFromItsOwnSwitches) {
    // D20: a switch a dialog script turned on stays with that game.
    StartPastFirstDialog();
    Levels().SetupLevel(1);
    // These switches are written into the set-up object of level 2, which stays in the table when
    // a new game starts in the same run. Without a reset they would carry over.
    Levels().SwitchClock(true);
    Levels().SwitchBook(true);
    ASSERT_TRUE(Levels().IsAvClock());
    Hud().OpenMainMenu();
    StartNewGameFromMenu();
    ASSERT_EQ(Levels().curLevel->num, 0);
    EXPECT_FALSE(Entry(1).levelSetup->isAvButtonClock);
    EXPECT_FALSE(Entry(1).levelSetup->isAvButtonRecipes);
    EXPECT_FALSE(Levels().IsAvClock()) << "level 1 starts without the clock";
}

namespace {

// A set-up whose village step throws, to show that a failing step does not stop the change of
// level and that its text reaches the log.
struct ThrowingSetup : ILevelSetup {
    void SetupVillageBuildings() override { throw std::runtime_error("no such building"); }
};

}  // namespace

TEST_F(LevelFlow, AFailingSetUpIsLoggedAndTheGameGoesOn) {
    OnLevelTwoWithScriptedTargets();
    Entry(2).levelSetup = std::make_unique<ThrowingSetup>();
    // An empty log means the message found below was written by this change of level.
    eng::Log::Clear();
    std::filesystem::remove(Main());
    Levels().ProcessAction(LevelTargetActions::EndTurn);
    // The message counts levels from 1, so the entry at index 2 is logged as level 3.
    EXPECT_TRUE(eng::Log::Contains("level 3 set-up failed: no such building"));
    EXPECT_EQ(Levels().curLevel->num, 2);
    EXPECT_TRUE(std::filesystem::exists(Main())) << "saved all the same";
    EXPECT_NE(GameManager::Instance->gameState, GameStates::EnemyTurn);
}
