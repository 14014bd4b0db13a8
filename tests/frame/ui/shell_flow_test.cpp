// The shell end to end through the scripted runner: first screen, main menu, difficulty dialog,
// a new game, the back key, and screenshots of the menu in both languages as test output.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "frame/flow/GameManager.h"
#include "support/GameFixture.h"
#include "support/Runner.h"

namespace {

using test::ReadTree;

// Works in two ways: a scripted run leaves tree dumps and pictures in a folder to be checked, and
// the fixture can then launch the game itself on the same data.
class ShellFlow : public test::GameFixture {
protected:
    // Passes on the fixture's dataDir, so a game saved by the runner is there for a later Launch.
    // The result is 0 on success, and log explains a failure.
    int RunScript(const char* script, const std::filesystem::path& out, const char* size, const char* lang, std::string& log) {
        return test::RunScript(dataDir, kDeviceId, std::string("frame/scripts/") + script, out, size, lang, log);
    }
};

// A plain character pointer, so it is wrapped in std::string wherever a child path is added to it.
const char* kDialog = "Canvas/Interface/DifSettingsPlace/DifficultyLevelDialog";

TEST_F(ShellFlow, NewGameFromTheMenuThenBackAndOutThroughTheBackKey) {
    auto out = test::ScreensFolder("menu-1280x720");
    std::string log;
    // Stops the test on failure, because everything below reads files this run writes.
    ASSERT_EQ(RunScript("main_menu_flow.txt", out, "1280x720", "en", log), 0) << log;

    auto menu = ReadTree(out / "menu.txt");
    EXPECT_EQ(menu["Canvas/MainMenu"].state, "active");
    EXPECT_EQ(menu["Canvas/MainMenu/Buttons1"].state, "active") << "no game yet: the one-button block";
    EXPECT_EQ(menu["Canvas/MainMenu/Buttons2"].state, "inactive");
    EXPECT_EQ(menu["Canvas/MainMenu/Buttons1/ButtonNewGame/Text"].text, "New Game");
    EXPECT_EQ(menu["Canvas/LoadingScreen"].state, "inactive");
    // Absence is asked with count, since indexing a map would add the missing path with empty
    // values.
    EXPECT_EQ(menu.count("PreLoad"), 0u) << "the first screen is gone";

    auto dialog = ReadTree(out / "difficulty.txt");
    EXPECT_EQ(dialog[kDialog].state, "active");
    EXPECT_EQ(dialog[std::string(kDialog) + "/Panel/ButtonConfirm"].state, "active") << "new-game mode";
    EXPECT_EQ(dialog[std::string(kDialog) + "/Panel/Options"].state, "inactive");
    // rfind with position 0 tests only the beginning of the text, so the rest of the description
    // may change freely.
    EXPECT_EQ(dialog[std::string(kDialog) + "/Panel/Description"].text.rfind("Fewer monsters", 0), 0u)
        << "Easy is selected on a fresh start";

    auto village = ReadTree(out / "village.txt");
    EXPECT_EQ(village["Canvas/Village"].state, "active");
    EXPECT_EQ(village.count(kDialog), 0u) << "the dialog is destroyed when it closes";
    EXPECT_EQ(village["Canvas/Interface/ButtonMenu"].state, "active");

    auto inGame = ReadTree(out / "menu_in_game.txt");
    EXPECT_EQ(inGame["Canvas/MainMenu"].state, "active");
    EXPECT_EQ(inGame["Canvas/MainMenu/Buttons1"].state, "inactive");
    EXPECT_EQ(inGame["Canvas/MainMenu/Buttons2"].state, "active") << "a game runs: the two-button block";

    auto continued = ReadTree(out / "continued.txt");
    EXPECT_EQ(continued["Canvas/Map"].state, "active") << "continue returns to the screen the menu came from";
    EXPECT_EQ(continued["Canvas/MainMenu"].state, "inactive");

    auto russian = ReadTree(out / "menu_ru.txt");
    EXPECT_EQ(russian["Canvas/MainMenu/Buttons2/ButtonContinue/Text"].text, "Далее");
    EXPECT_EQ(russian["Canvas/Interface/ModalDialog"].state, "inactive") << "the credits box closed";
    // The script would write this dump after quitting; no file means the run had really ended by
    // then.
    EXPECT_FALSE(std::filesystem::exists(out / "after_quit.txt")) << "the back key on the main menu quits";
    // The size floor catches an almost empty picture without comparing pixels, and file_size
    // throws if the picture was not written at all.
    for (const char* shot : {"menu_en.png", "difficulty_en.png", "menu_ru.png", "authors_ru.png"})
        EXPECT_GT(std::filesystem::file_size(out / shot), 10000u) << shot;

    // The game the runner started was saved: a new run continues it.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "lbmeiwwc"));
    Launch();
    StartToMainMenu();
    // Checked before continuing, so the active game can only come from the save that start-up
    // found.
    EXPECT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_TRUE(IsOpen("Canvas/MainMenu/Buttons2"));
    ContinueFromMenu();
    EXPECT_TRUE(IsOpen("Canvas/Village")) << "after start-up, continuing opens the village";
}

TEST_F(ShellFlow, TheMenuAndItsSettingsInFullHdInBothLanguages) {
    // A folder of its own, because both tests write pictures with the same names, such as
    // menu_en.png.
    auto out = test::ScreensFolder("menu-1920x1080");
    std::string log;
    ASSERT_EQ(RunScript("main_menu_shots.txt", out, "1920x1080", "en", log), 0) << log;
    for (const char* shot : {"menu_en.png", "settings_en.png", "menu_ru.png", "settings_ru.png"})
        EXPECT_GT(std::filesystem::file_size(out / shot), 10000u) << shot;
    auto tree = ReadTree(out / "settings_ru.txt");
    // Settings mode is the reverse of new-game mode in the same dialog: Options is shown and
    // ButtonConfirm hidden.
    EXPECT_EQ(tree[std::string(kDialog) + "/Panel/Options"].state, "active") << "settings mode shows the option";
    EXPECT_EQ(tree[std::string(kDialog) + "/Panel/ButtonConfirm"].state, "inactive");
    EXPECT_EQ(tree[std::string(kDialog) + "/Panel/Description"].text.rfind("Чудища приходят вдвое", 0), 0u)
        << "the Hard preset's text at once";
    EXPECT_EQ(tree["Canvas/MainMenu/Buttons1/ButtonNewGame/Text"].text, "Новая игра");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "lbmeiwwc")) << "settings alone start no game";
}

}  // namespace
