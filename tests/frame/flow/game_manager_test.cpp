/*
 * Plays through the game's start, turns, pauses and closing, and judges them by the save files
 * they leave and by what a second launch loads. The fixture drives the game; the helpers here
 * read, decipher and search the main file and its backup. Calling Launch again within a test
 * stands for a new run of the program over the same data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "frame/flow/GameManager.h"
#include "frame/ui/ScreenManager.h"
#include "map/WorldManager.h"
#include "save/SaveProcessor.h"
#include "support/GameFixture.h"
#include "units/TrollsManager.h"

namespace {

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns what the command prints, or nothing if it cannot be started. The exit status is not
// reported, so callers judge by the output.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    pclose(pipe);
    return out;
}

// The saved XML of a ciphered file, deciphered by our own code.
std::string Decipher(const std::filesystem::path& file) { return SaveProcessor::DecryptData(ReadFile(file)); }

int DayIn(const std::string& xml) {
    auto at = xml.find("daySinceBegin=\"");
    // 15 is the length of the searched text with its opening quote, and stoi stops at the closing
    // one: daySinceBegin="12" gives 12. A missing attribute gives -1, which no real day matches.
    return at == std::string::npos ? -1 : std::stoi(xml.substr(at + 15));
}

class GameManagerFlow : public test::GameFixture {
protected:
    std::filesystem::path Main() { return dataDir / "lbmeiwwc"; }
    std::filesystem::path Backup() { return dataDir / "lbmeiwwc1"; }
};

TEST_F(GameManagerFlow, NewGameWritesOneLineOfBase64ThatTheStandardToolsDecipher) {
    Launch();
    StartToNewGame();
    EXPECT_TRUE(IsOpen("Canvas/Village"));
    std::string text = ReadFile(Main());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n"), std::string::npos);

    // The key is the first 16 bytes of the device id without its dashes.
    std::string key = std::string(kDeviceId);
    key.erase(std::remove(key.begin(), key.end(), '-'), key.end());
    key = key.substr(0, 16);
    // openssl takes the key as hex digits, two for each byte, so 16 bytes become 32 digits. The
    // bytes are read as unsigned so that none is widened to a negative number and printed longer.
    std::string hex;
    for (unsigned char c : key) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    // Deciphers with tools that share no code with the game; the last check then holds the game's
    // own result against theirs.
    std::string xml = Shell("base64 -d '" + Main().string() + "' | openssl enc -d -aes-128-ecb -K " + hex);
    ASSERT_FALSE(xml.empty()) << "the command-line tools could not decipher the file";
    EXPECT_NE(xml.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u);
    EXPECT_NE(xml.find("<GameState"), std::string::npos);
    EXPECT_NE(xml.find("isActiveGame=\"true\""), std::string::npos);
    EXPECT_EQ(xml, Decipher(Main()));
}

TEST_F(GameManagerFlow, AnEmptyTurnWritesTheBackupWithTheOldDayThenTheMainFileWithTheNew) {
    Launch();
    StartToNewGame();
    int before = WorldManager::Instance->worldTime.daySinceBegin;
    EndTurn();
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::PlayerTurn) << "nothing for the enemies to do: back within the call";
    EXPECT_EQ(DayIn(Decipher(Backup())), before);
    EXPECT_EQ(DayIn(Decipher(Main())), before + 1);
    // Equal times are allowed, as both files can be written within one tick of the file clock.
    EXPECT_LE(std::filesystem::last_write_time(Backup()), std::filesystem::last_write_time(Main()));
    EXPECT_EQ(ScreenManager::Instance->interfaceBlock->clock.moonMoves, 1);
}

TEST_F(GameManagerFlow, PauseSavesOnlyInThePlayersTurn) {
    Launch();
    StartToNewGame();
    FinishSceneDialog();
    auto& gm = *GameManager::Instance;
    auto& platform = engine->platform();
    // Starting the game has already written this file; with it gone, its existence shows that a
    // new save was made.
    std::filesystem::remove(Main());

    gm.gameState = GameStates::EnemyTurn;
    platform.NotifyPause(true);
    platform.NotifyPause(false);
    EXPECT_FALSE(std::filesystem::exists(Main())) << "never during the enemies' turn";

    gm.gameState = GameStates::SceneDialog;
    platform.NotifyPause(true);
    platform.NotifyPause(false);
    EXPECT_FALSE(std::filesystem::exists(Main())) << "never during a scene dialog";

    gm.gameState = GameStates::PlayerTurn;
    platform.NotifyPause(true);
    EXPECT_TRUE(std::filesystem::exists(Main()));
    std::filesystem::remove(Main());
    platform.NotifyPause(false);
    EXPECT_TRUE(std::filesystem::exists(Main())) << "resuming saves again";

    gm.FinishGame();
    // Removed after FinishGame, so the check sees only what the pause and the direct calls below
    // would write.
    std::filesystem::remove(Main());
    platform.NotifyPause(true);
    gm.Save();
    gm.SaveBackup();
    EXPECT_FALSE(std::filesystem::exists(Main())) << "no game, no save";
}

TEST_F(GameManagerFlow, ClosingTheWindowDuringPlayKeepsTheMove) {
    Launch();
    StartToNewGame();
    FinishSceneDialog();  // no save is made while a scene dialog is open
    ITroll* finder = TrollsManager::Instance->GetTroll(TrollTypes::FINDER);
    finder->Hurt(1, false);
    // Read after the blow, so the test does not depend on how much of it counts. No turn ends
    // after this, so only closing the window can save the new value.
    const int health = finder->parameters.health;
    engine->platform().CloseWindow();  // what the window's close button sends
    EXPECT_TRUE(engine->platform().QuitRequested());
    Launch();
    StartToMainMenu();
    // The troll is fetched anew, since the pointer above belongs to the run before the second
    // Launch.
    EXPECT_EQ(TrollsManager::Instance->GetTroll(TrollTypes::FINDER)->parameters.health, health);
}

TEST_F(GameManagerFlow, ANewRunContinuesTheSavedGame) {
    Launch();
    StartToNewGame();
    EndTurn();
    EndTurn();
    Launch();  // the program started again
    StartToMainMenu();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    // A new game begins on day 1, and two ended turns make it day 3.
    EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 3);
    ContinueFromMenu();
    EXPECT_TRUE(IsOpen("Canvas/Village"));
}

TEST_F(GameManagerFlow, ADamagedMainFileFallsBackToTheBackupAndIsLeftAsItWas) {
    Launch();
    StartToNewGame();
    EndTurn();  // backup: day 1, main: day 2
    // 40 characters of base64 hold 30 bytes, which is not a whole number of 16-byte cipher blocks.
    std::string damaged = ReadFile(Main()).substr(0, 40) + "\n";
    { std::ofstream(Main(), std::ios::trunc) << damaged; }
    Launch();
    StartToMainMenu();
    EXPECT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 1) << "the backup's state";
    // Loading from the backup must not rewrite the main file: its bytes are still the damaged
    // ones.
    EXPECT_EQ(ReadFile(Main()), damaged);
}

}  // namespace
