// Saving onto a data folder that fills up or turns read-only in the middle of a game: the game
// plays on, the main menu's error label says why, the files already there stay as they were, and
// saving works again once the disk does. The folder is a small tmpfs of its own (mounting needs
// root, as on CI; elsewhere the test is skipped).
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "map/WorldManager.h"
#include "support/FileBytes.h"
#include "support/GameFixture.h"

namespace {

struct DiskFault {
    const char* name;
    const char* cause;  // what the error label must say
    void (*apply)(const std::filesystem::path& folder);
    void (*undo)(const std::filesystem::path& folder);
};

void FillUp(const std::filesystem::path& folder) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
}

void Empty(const std::filesystem::path& folder) { std::filesystem::remove(folder / "filler"); }

void ReadOnly(const std::filesystem::path& folder) {
    ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
}

void Writable(const std::filesystem::path& folder) {
    ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
}

class SaveDiskFaults : public test::GameFixture, public ::testing::WithParamInterface<DiskFault> {
protected:
    std::filesystem::path top, small;

    void SetUp() override {
        GameFixture::SetUp();
        top = dataDir;
        small = top / "small";
        std::filesystem::create_directories(small);
        // Room for the main file, the backup and one temporary file, with little to spare.
        if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        mounted = true;
        dataDir = small;
    }
    void TearDown() override {
        engine.reset();
        if (mounted) ::umount2(small.c_str(), MNT_DETACH);
        dataDir = top;
        GameFixture::TearDown();
    }
    void PlayATurn() {
        EndTurn();
        ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 120))
            << "the turn came back to the player";
    }

private:
    bool mounted = false;
};

TEST_P(SaveDiskFaults, TheGamePlaysOnAndTheFilesStayAsTheyWere) {
    const DiskFault& fault = GetParam();
    Launch();
    StartToNewGame();
    FinishSceneDialog();
    PlayATurn();
    const auto main = dataDir / "lbmeiwwc", backup = dataDir / "lbmeiwwc1";
    const std::string mainBefore = test::FileBytes(main), backupBefore = test::FileBytes(backup);
    ASSERT_FALSE(mainBefore.empty());
    ASSERT_FALSE(backupBefore.empty());
    const int day = WorldManager::Instance->worldTime.daySinceBegin;

    fault.apply(dataDir);
    eng::Log::Clear();
    PlayATurn();
    EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, day + 1) << "the game went on";
    EXPECT_TRUE(eng::Log::Contains("saving failed")) << fault.name;
    MainMenuScreen* menu = ScreenManager::Instance->mainMenuScreen;
    ASSERT_TRUE(menu && menu->errorLabel);
    EXPECT_NE(menu->errorLabel->text().find(fault.cause), std::string::npos) << menu->errorLabel->text();
    EXPECT_EQ(test::FileBytes(main), mainBefore) << fault.name << ": the main file is intact";
    EXPECT_EQ(test::FileBytes(backup), backupBefore) << fault.name << ": the backup is intact";
    EXPECT_FALSE(std::filesystem::exists(dataDir / "lbmeiwwc.tmp")) << "no half-written file is left";

    fault.undo(dataDir);
    PlayATurn();
    EXPECT_NE(test::FileBytes(main), mainBefore) << fault.name << ": saving works again";
    Launch();
    StartToMainMenu();
    ContinueFromMenu();
    EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, day + 2) << "the newest save is taken up";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveDiskFaults,
                         ::testing::Values(DiskFault{"full disk", "No space left on device", FillUp, Empty},
                                           DiskFault{"read-only", "Read-only file system", ReadOnly, Writable}),
                         [](const auto& info) { return std::string(info.param.name == std::string("full disk") ? "FullDisk" : "ReadOnly"); });

}  // namespace
