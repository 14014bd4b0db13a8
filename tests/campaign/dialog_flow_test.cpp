// Level 1's scene dialog through the real game: opened by the village screen, stepped line by
// line, its commands at their moments, then the close, the task, the saves and the button.
#include "campaign/CampaignGame.h"
#include "frame/flow/GameManager.h"
#include "localisation/LSM.h"
#include "textquest/screens/TQScreen.h"

namespace {

class DialogFlow : public test::CampaignGame {};

}  // namespace

TEST_F(DialogFlow, LevelOnesDialogRunsItsCommandsAndHandsTheGameBack) {
    Launch();
    StartToNewGame();
    ASSERT_NE(Window(), nullptr) << "the village screen opens level 1's dialog";
    auto dialog = Levels().curLevel->dialog;
    ASSERT_EQ(Window()->dialog, dialog);
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
    EXPECT_TRUE(DialogManager::Instance->isActiveDialog);
    EXPECT_EQ(dialog->curMessage, 1) << "the first line shows with the window";
    // Lines count from 1, as curMessage does, so ran(3) reads messages[2].
    auto ran = [&](int line) { return dialog->messages[line - 1]->isFinishScript; };

    Tap();
    Tap();  // line 3, left, command after 1.2 s
    engine->RunFor(1.0);
    EXPECT_FALSE(ran(3));
    engine->RunFor(0.3);
    EXPECT_TRUE(ran(3)) << "its delay passed";
    Tap();  // line 4, right, 1.2 s
    Tap();  // line 5 on the left stops the right side's wait
    engine->RunFor(2);
    EXPECT_FALSE(ran(4)) << "the other side spoke before its delay";
    EXPECT_TRUE(ran(5)) << "line 5's own delay passed";
    Tap();  // line 6, right
    EXPECT_TRUE(ran(4)) << "its side's next line runs it";
    for (int line = 7; line <= 11; ++line) Tap();
    EXPECT_EQ(dialog->curMessage, 11);
    EXPECT_FALSE(ran(11)) << "a 120 s command waits";
    EXPECT_EQ(Window()->partyLeft.sceneDialogMessage, dialog->messages[10].get()) << "odd lines on the left";

    // An earlier save may have left this file. With it gone, finding it again can only mean that
    // something wrote it after this point.
    std::filesystem::remove(Main());
    Tap();  // no line left: the close
    EXPECT_TRUE(ran(11)) << "the close runs it";
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::PlayerTurn);
    EXPECT_TRUE(Levels().curLevel->isDialogShowed);
    ASSERT_TRUE(TaskShown());
    EXPECT_EQ(TaskHeader(), LSM::S(LocalStrings::MESSAGE_Task));
    EXPECT_EQ(TaskText(), LSM::S(LocalStrings::LEVELTARGET_1));
    EXPECT_TRUE(DialogManager::Instance->isActiveDialog) << "the window is still fading";
    EXPECT_FALSE(std::filesystem::exists(Main())) << "the close leaves the save to the after-dialog step";

    // With no time run since the close, the 0.8 s below end before the save is due and the next
    // 0.3 s reach 1.1 s, just past it.
    Tap();
    Tap();
    engine->RunFor(0.8);
    EXPECT_FALSE(std::filesystem::exists(Main())) << "taps during the fade close nothing twice";
    engine->RunFor(0.3);
    ASSERT_TRUE(std::filesystem::exists(Main())) << "the after-dialog step saves a second later";
    EXPECT_TRUE(test::ReadSaveTree(Main()).level->isDialogShowed);
    ASSERT_TRUE(engine->RunUntil([] { return !DialogManager::Instance->isActiveDialog; }, 2));
    EXPECT_EQ(Window(), nullptr) << "the fade's end destroys the window";

    CloseTask();
    ASSERT_FALSE(TaskShown());
    Hud().ShowCurrentDialog();
    EXPECT_TRUE(TaskShown()) << "the dialog button shows the task again";
    EXPECT_EQ(Window(), nullptr) << "and no dialog";
    EXPECT_FALSE(Levels().IsNewTask());
}

TEST_F(DialogFlow, ReopeningTheDialogPlaysItAgainWithItsCommands) {
    StartPastFirstDialog();
    auto level = Levels().curLevel;
    // With the flag cleared the HUD's button opens the dialog again; with it set, as at the end of
    // the test above, it shows the task.
    level->isDialogShowed = false;
    Hud().ShowCurrentDialog();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(level->dialog->curMessage, 1);
    for (const auto& m : level->dialog->messages) EXPECT_FALSE(m->isFinishScript) << "every command armed again";
    FinishSceneDialog();
    // A line without a script has nothing to finish and its flag stays false, so the flag must
    // match whether there is a script.
    for (const auto& m : level->dialog->messages) EXPECT_EQ(m->isFinishScript, m->script != nullptr);
}

TEST_F(DialogFlow, NoDialogOpensWhileAMessageOrTheEnemiesTurnHoldsTheGame) {
    StartPastFirstDialog();
    Levels().curLevel->isDialogShowed = false;
    Hud().OpenModalDialog("h", "d", nullptr, true);
    Hud().ShowCurrentDialog();
    EXPECT_EQ(Window(), nullptr) << "a message box is open";
    CloseTask();
    // The state is set by hand, so no enemy moves and nothing but the state can hold the dialog
    // back.
    GameManager::Instance->gameState = GameStates::EnemyTurn;
    Hud().ShowCurrentDialog();
    EXPECT_EQ(Window(), nullptr) << "the enemies' turn";
    GameManager::Instance->gameState = GameStates::PlayerTurn;
    Hud().ShowCurrentDialog();
    EXPECT_NE(Window(), nullptr);
}

TEST_F(DialogFlow, TheQuestLevelOpensTheBookInPlaceOfTheTask) {
    StartPastFirstDialog();
    // SetupLevel counts levels from 0, so 17 sets up level 18.
    Levels().SetupLevel(17);
    Hud().ShowCurrentDialog();
    ASSERT_NE(Window(), nullptr);
    FinishSceneDialog();
    EXPECT_FALSE(TaskShown());
    auto* sm = ScreenManager::Instance;
    EXPECT_TRUE(engine->RunUntil([&] { return sm->currentScreen == sm->tqScreen; }, 10)) << "the book opens its screen";
}

TEST_F(DialogFlow, TheLastStoryLevelShowsNoTask) {
    StartPastFirstDialog();
    Levels().SetupLevel(32);
    Hud().ShowCurrentDialog();
    ASSERT_NE(Window(), nullptr);
    FinishSceneDialog();
    EXPECT_TRUE(Levels().curLevel->isDialogShowed);
    EXPECT_FALSE(TaskShown());
}
