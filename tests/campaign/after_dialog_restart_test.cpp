// Every level whose dialog is followed by a step one second later, started again within that
// second and right after it. The close writes no file, so a program killed in the second comes
// back before the dialog; a window closed in it runs the step and saves first; and a start from
// any file the second leaves holds what the step placed and plays the next turn as a straight run.
#include <fstream>
#include <string>

#include "campaign/LateCampaignPlay.h"
#include "frame/flow/GameStateGathering.h"
#include "frame/ui/InterfaceTitles.h"
#include "save/SaveXml.h"
#include "support/FileBytes.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQScreen.h"

namespace {

// The rolls every run draws from the dialog on, and those of the ended turn.
constexpr uint64_t kDialogSeed = 4101;
constexpr uint64_t kTurnSeed = 4102;

class AfterDialogRestarts : public test::LateCampaignPlay, public ::testing::WithParamInterface<int> {
protected:
    std::string MainBytes() { return test::FileBytes(Main()); }
    // Whether the main file is still `bytes`, told without printing a whole ciphered file.
    ::testing::AssertionResult MainIs(const std::string& bytes) {
        if (MainBytes() == bytes) return ::testing::AssertionSuccess();
        const lGameState now = test::ReadSaveTree(Main());
        return ::testing::AssertionFailure() << "the main file was written: level " << now.level->numLevel + 1
                                             << ", dialog shown " << now.level->isDialogShowed;
    }
    void WriteMain(const std::string& bytes) { std::ofstream(Main(), std::ios::binary | std::ios::trunc) << bytes; }
    static std::string Xml(const lGameState& tree) {
        return GameStateToXml(ActiveSlotsOnly(tree), XmlLayout::Indented);
    }
    // What a save would write now, as text.
    static std::string Gathered() {
        lGameState now;
        GatherGameState(now);
        return Xml(now);
    }

    // Level n (1-based) set up after the first one, as its predecessor's end leaves it, and saved
    // before its dialog; the file's bytes.
    std::string SavedBeforeDialog(int n) {
        StartPastFirstDialog();
        Levels().SetupLevel(n - 1);
        // Away from the village, where the book adventure's step brings the band back.
        ITroll& finder = Of(TrollTypes::FINDER);
        for (Sector* s : Map().GetNeighbours(VillageSector()))
            if (s && !s->walkPlace->walker && s->surface.IsAvForVorlinMoving()) {
                finder.walker->SetSector(s);
                break;
            }
        GameManager::Instance->Save();
        return MainBytes();
    }
    // A new run of the program on `file`, carried on from the main menu; the dialog's rolls seeded.
    void StartFrom(const std::string& file) {
        WriteMain(file);
        Launch();
        StartToMainMenu();
        ASSERT_TRUE(GameManager::Instance->isActiveGame) << "the file was taken up";
        engine->gameRandom().Seed(kDialogSeed);
        ContinueFromMenu();
        engine->Step();
    }
    // The level's dialog, open by itself or through the HUD's button, read line by line until it
    // starts to close; its closing fade takes part of the second that follows.
    void ReadToTheClose() {
        if (GameManager::Instance->gameState != GameStates::SceneDialog) HudLink::ShowCurrentDialog();
        ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog) << "the level's dialog opens";
        for (int line = 0; line < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++line) {
            engine->RunFor(0.6);
            Tap();
        }
        ASSERT_NE(GameManager::Instance->gameState, GameStates::SceneDialog) << "the dialog did not close";
    }
    // What the game has right after its next ended turn, as the main file holds it; on the book
    // adventure's level, which takes no turns until the book closes, the open book instead.
    std::string NextTurnFile() {
        EXPECT_TRUE(engine->RunUntil([] { return !DialogManager::Instance->isActiveDialog; }, 5)) << "the fade ends";
        if (TQManager::Instance->isActiveQuest) {
            ScreenManager& sm = *ScreenManager::Instance;
            EXPECT_TRUE(engine->RunUntil([&] { return sm.currentScreen == static_cast<DialogScreen*>(sm.tqScreen); }, 8))
                << "the book adventure opens";
            return "the book";
        }
        CloseTask();
        engine->gameRandom().Seed(kTurnSeed);
        EndTurnAndWait();
        return Xml(test::ReadSaveTree(Main()));
    }
};

// Every level whose set-up places something a second after its dialog.
const int kLevelsWithAStep[] = {4, 5, 8, 12, 13, 14, 17, 18, 19, 20, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32};

TEST_P(AfterDialogRestarts, TheFilesOfTheSecondHoldTheStepOrComeBeforeTheDialog) {
    const int n = GetParam();
    const std::string beforeDialog = SavedBeforeDialog(n);

    // The straight run.
    StartFrom(beforeDialog);
    ASSERT_FALSE(Levels().curLevel->isDialogShowed);
    ReadToTheClose();
    EXPECT_TRUE(MainIs(beforeDialog)) << "the close writes no file of its own";
    engine->RunFor(0.4);
    // Killed now, the program starts again on the file it started from, before the dialog, and
    // plays on from there as this run does.
    EXPECT_TRUE(MainIs(beforeDialog)) << "nothing is written within the second";
    const std::string withoutStep = Gathered();
    engine->RunFor(0.7);
    const lGameState afterStep = test::ReadSaveTree(Main());
    EXPECT_TRUE(afterStep.level->isDialogShowed) << "saved as the step ran";
    EXPECT_EQ(Xml(afterStep), Gathered()) << "the file holds the game as the step left it";
    EXPECT_NE(Xml(afterStep), withoutStep) << "the step placed something";
    const std::string afterStepBytes = MainBytes();
    const std::string straight = NextTurnFile();

    // Started again right after the step.
    SCOPED_TRACE("started again after the step");
    StartFrom(afterStepBytes);
    // As text: a gathered tree shares its records with the game, which refills them at every save.
    const std::string loadedAfterStep = Gathered();
    EXPECT_EQ(NextTurnFile(), straight) << "it plays on as the straight run";

    // The window closed within the second: the step runs, and saves, before the program ends.
    SCOPED_TRACE("the window closed within the second");
    StartFrom(beforeDialog);
    ReadToTheClose();
    engine->RunFor(0.4);
    engine->platform().CloseWindow();
    EXPECT_EQ(FirstDifference(test::ReadSaveTree(Main()), afterStep), "") << "the file holds what the step placed";
    StartFrom(MainBytes());
    EXPECT_TRUE(Levels().curLevel->isDialogShowed);
    EXPECT_EQ(FirstDifferentLine(Gathered(), loadedAfterStep), "") << "the start takes up the step's placements";
    EXPECT_EQ(NextTurnFile(), straight) << "and plays on as the straight run";
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterDialogRestarts, ::testing::ValuesIn(kLevelsWithAStep),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// The closing dialog's step ends the game: in its second nothing is written, and the step's save,
// made before the end, carries on after the dialog without the titles.
TEST_F(AfterDialogRestarts, TheClosingDialogsSecondLeavesTheFileBeforeItOrAfterIt) {
    const std::string beforeDialog = SavedBeforeDialog(33);
    StartFrom(beforeDialog);
    ReadToTheClose();
    engine->RunFor(0.4);
    EXPECT_TRUE(MainIs(beforeDialog));
    engine->platform().CloseWindow();
    EXPECT_FALSE(GameManager::Instance->isActiveGame) << "the step ran as the window closed";
    const lGameState closed = test::ReadSaveTree(Main());
    EXPECT_TRUE(closed.isActiveGame);
    EXPECT_TRUE(closed.level->isDialogShowed);
    StartFrom(MainBytes());
    EXPECT_EQ(Levels().curLevel->num, 32);
    EXPECT_TRUE(Levels().curLevel->isDialogShowed);
    EXPECT_FALSE(Hud().titles->isTitles);
}

}  // namespace
