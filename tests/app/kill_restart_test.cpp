// The game killed at random moments while it plays and saves, then started again: every start
// takes up the newest completed save (the main file, or the backup when the main one is gone),
// never a fresh game while a readable file exists, never a state older than the last save.
// The number of kills is VORLINS_KILLS (default 20; scripts/kill_test.sh runs more), the random
// moments come from VORLINS_KILL_SEED (default: a new seed, printed).
// In the sanitizer build the runs are sanitized too: a run that stops on a sanitizer report, or
// whose output holds one, fails the test, and a last run plays a turn to its end and must exit
// cleanly, leak check included.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "campaign/LevelManager.h"
#include "frame/flow/GameManager.h"
#include "save/lEnemies.h"
#include "save/lSavedLevel.h"
#include "save/SaveCipher.h"
#include "save/SaveFiles.h"
#include "save/SavedGameFile.h"
#include "save/lGameState.h"
#include "support/FileBytes.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"

extern char** environ;

namespace {

// Continue the saved game, then end turn after turn: the clock, its confirmation, and whatever
// dialog the turn brings. Taps on what is not on screen are passed over (--skip-missing).
std::string PlayScript() {
    std::string s = "tap-object PreLoad/ButtonLow\nwait 10\ntap-object Canvas/MainMenu/Buttons2/ButtonContinue\n"
                    "wait 1\n";
    for (int turn = 0; turn < 400; ++turn) {
        s += "tap-object Canvas/Interface/Clock/Dial\nwait 0.6\n"
             "tap-object Canvas/Interface/ModalDialog/Box/ButtonOk\nwait 2\n";
        for (int i = 0; i < 3; ++i) s += "tap-object Canvas/Interface/SceneDialogPlace/SceneDialog/Tap\nwait 0.2\n";
        s += "tap-object Canvas/Interface/ModalDialog/Box/ButtonClose\nwait 0.2\n";
    }
    return s;
}

// A sanitizer's report in a run's output, or nothing. A killed run never gets to the leak check,
// but any other report is printed the moment the fault happens.
std::string SanitizerReport(const std::string& out) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "Sanitizer:"}) {
        const size_t at = out.find(mark);
        if (at == std::string::npos) continue;
        const size_t line = out.rfind('\n', at);
        return out.substr(line == std::string::npos ? 0 : line + 1);
    }
    return {};
}

class SavesUnderKills : public test::GameFixture {
protected:
    std::filesystem::path MainFile() const { return dataDir / "lbmeiwwc"; }
    std::filesystem::path BackupFile() const { return dataDir / "lbmeiwwc1"; }
    // The day a saved-game file holds, or -1 when it is missing or cannot be read.
    static int SavedDay(const std::filesystem::path& file) {
        const auto tree = SavedTree(file);
        return tree ? tree->daySinceBegin : -1;
    }
    // The game a saved-game file holds, read without an engine; none when it cannot be read.
    static std::shared_ptr<lGameState> SavedTree(const std::filesystem::path& file) {
        try {
            return ReadCipheredSaveFile(ReadWholeFile(file, kMaxSaveFileBytes), SaveKeyText(kDeviceId));
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // A new game whose level shows the clock, so the script can end turns.
    void PrepareSave() {
        Launch();
        StartToNewGame();
        FinishSceneDialog();
        GameManager::Instance->Save();
        lGameState tree = test::ReadSaveTree(MainFile());
        ASSERT_TRUE(tree.level);
        tree.level->isAvButtonClock = true;
        test::WriteSaveTree(MainFile(), tree);
        engine.reset();
    }

    // Starts the runner on the script, its output going to `log`.
    pid_t Start(const std::filesystem::path& script, const std::filesystem::path& log) {
        const std::string runner = VORLINS_RUNNER_PATH, data = dataDir.string(), s = script.string();
        std::vector<std::string> args = {runner, "--skip-missing", "--size", "640x360", "--data", data,
                                         "--device-id", kDeviceId, s};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        pid_t pid = -1;
        if (posix_spawn(&pid, runner.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
};

TEST_F(SavesUnderKills, EveryRestartTakesUpTheNewestCompletedSave) {
    const char* kills = std::getenv("VORLINS_KILLS");
    const int wanted = kills ? std::atoi(kills) : 20;
    const char* seedText = std::getenv("VORLINS_KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("VORLINS_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    // From the very start to a few turns in: kills land in the loader, in the menu, in turns
    // and in the middle of writes.
    // A slow build (the sanitizers') may not reach a turn that soon: the range grows while no run
    // has got that far.
    int maxDelayMs = 3000;

    PrepareSave();
    const std::filesystem::path script = dataDir / "play.txt", log = dataDir / "run.log";
    std::ofstream(script) << PlayScript();

    const std::regex loaded(R"(\[debug\] (main|backup) save loaded \(day (\d+)\))");
    const int firstDay = SavedDay(MainFile());
    int killed = 0, runs = 0, loadsChecked = 0, lastMainDay = firstDay, highestDay = firstDay;
    ASSERT_GE(lastMainDay, 1) << "the prepared save reads back";
    while (killed < wanted && runs < 3 * wanted + 10) {
        ++runs;
        const int mainDay = SavedDay(MainFile()), backupDay = SavedDay(BackupFile());
        ASSERT_TRUE(mainDay >= 1 || backupDay >= 1) << "run " << runs << ": no readable saved game left";
        if (mainDay >= 1) {
            EXPECT_GE(mainDay, lastMainDay) << "run " << runs << ": the main file went back in time";
            lastMainDay = mainDay;
        }
        pid_t pid = Start(script, log);
        ASSERT_GT(pid, 0);
        if (runs % 5 == 0 && highestDay == firstDay && maxDelayMs < 30000) maxDelayMs *= 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, maxDelayMs)(random)));
        int status = 0;
        // A run that ended by itself before the kill is reaped here already.
        pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) {
            ::kill(pid, SIGKILL);
            ++killed;
            ended = waitpid(pid, &status, 0);
        }
        ASSERT_EQ(ended, pid);
        const std::string out = test::FileBytes(log);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            ADD_FAILURE() << "run " << runs << " ended by itself (status " << status << "):\n" << out;
        if (const std::string report = SanitizerReport(out); !report.empty())
            ADD_FAILURE() << "run " << runs << " reported:\n" << report;
        EXPECT_EQ(out.find("no readable saved game"), std::string::npos) << "run " << runs << ":\n" << out;
        std::smatch m;
        if (std::regex_search(out, m, loaded)) {
            // The start read the files as they were left: the main one when it was readable.
            ++loadsChecked;
            const std::string which = mainDay >= 1 ? "main" : "backup";
            EXPECT_EQ(m[1].str(), which) << "run " << runs << ":\n" << out;
            EXPECT_EQ(std::stoi(m[2].str()), mainDay >= 1 ? mainDay : backupDay) << "run " << runs;
        }
        highestDay = std::max(highestDay, SavedDay(MainFile()));
        if (HasFailure()) break;
    }
    EXPECT_EQ(killed, wanted) << runs << " runs";
    if (!HasFailure()) {
        // The last start goes on from what the kills left, plays a turn and quits: it must end
        // well, with nothing reported at its exit either.
        const std::filesystem::path last = dataDir / "last.txt";
        std::ofstream(last) << "tap-object PreLoad/ButtonLow\nwait 10\ntap-object Canvas/MainMenu/Buttons2/ButtonContinue\n"
                               "wait 1\ntap-object Canvas/Interface/Clock/Dial\nwait 0.6\n"
                               "tap-object Canvas/Interface/ModalDialog/Box/ButtonOk\nwait 2\nquit\n";
        const pid_t pid = Start(last, log);
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const std::string out = test::FileBytes(log);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the last run ended with status " << status << ":\n" << out;
        EXPECT_EQ(SanitizerReport(out), "");
        EXPECT_NE(out.find("save loaded"), std::string::npos) << "the last run took up a saved game:\n" << out;
    }
    EXPECT_GT(highestDay, firstDay) << "the runs played turns between the kills";
    EXPECT_GT(loadsChecked, 0) << "some runs lived long enough to load";
    std::printf("kills survived: %d of %d runs, %d loads checked, the game reached day %d\n", killed, runs,
                loadsChecked, highestDay);
}


// Kills landing around a dialog's close and the second after it, on level 5, whose after-dialog
// step places a den: every file a start finds comes before the dialog, byte for byte, or holds
// the dialog shown with the den; never the dialog shown without it.
TEST_F(SavesUnderKills, KillsAroundADialogsCloseNeverLeaveTheFileWithoutItsStep) {
    const char* kills = std::getenv("VORLINS_KILLS");
    const int wanted = std::max(4, (kills ? std::atoi(kills) : 20) / 2);
    const char* seedText = std::getenv("VORLINS_KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("VORLINS_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);

    Launch();
    StartToNewGame();
    FinishSceneDialog();
    engine->RunFor(1.1);
    LevelManager::Instance->SetupLevel(4);
    GameManager::Instance->Save();
    const std::string beforeDialog = test::FileBytes(MainFile());
    auto activeDens = [](const lGameState& tree) {
        int n = 0;
        for (const lDen& d : tree.enemies->dens) n += d.isActive;
        return n;
    };
    const int densBefore = activeDens(*SavedTree(MainFile()));
    engine.reset();

    // Continue, read the dialog that opens by itself, let its step pass, quit.
    std::string play = "tap-object PreLoad/ButtonLow\nwait 10\ntap-object Canvas/MainMenu/Buttons2/ButtonContinue\nwait 1\n";
    for (int i = 0; i < 40; ++i) play += "tap-object Canvas/Interface/SceneDialogPlace/SceneDialog/Tap\nwait 0.1\n";
    play += "wait 2\nquit\n";
    const std::filesystem::path script = dataDir / "dialog.txt", log = dataDir / "run.log";
    std::ofstream(script) << play;
    auto restore = [&] {
        std::ofstream(MainFile(), std::ios::binary | std::ios::trunc) << beforeDialog;
        std::filesystem::remove(BackupFile());
    };
    // When, in a whole run here, the step's save lands; the kills fall on the stretch before it,
    // which holds the dialog's last lines, its close and the second after, and just past it.
    restore();
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = Start(script, log);
    ASSERT_GT(pid, 0);
    int status = 0, stepMs = -1;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (stepMs < 0 && test::FileBytes(MainFile()) != beforeDialog)
            stepMs = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::FileBytes(log);
    ASSERT_GT(stepMs, 0) << "the run wrote the file";
    {
        const auto done = SavedTree(MainFile());
        ASSERT_TRUE(done && done->level);
        ASSERT_TRUE(done->level->isDialogShowed) << "the run read the dialog";
        ASSERT_GT(activeDens(*done), densBefore) << "and its step placed the den";
    }
    int untouched = 0, withStep = 0;
    for (int k = 0; k < wanted; ++k) {
        restore();
        pid = Start(script, log);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(stepMs * 6 / 10, stepMs * 11 / 10)(random)));
        ::kill(pid, SIGKILL);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (test::FileBytes(MainFile()) == beforeDialog) {
            ++untouched;
            continue;
        }
        const auto tree = SavedTree(MainFile());
        ASSERT_TRUE(tree && tree->level) << "kill " << k << ": the main file reads back";
        ASSERT_EQ(tree->level->numLevel, 4) << "kill " << k;
        EXPECT_TRUE(tree->level->isDialogShowed) << "kill " << k << ": a file written after the dialog began";
        EXPECT_GT(activeDens(*tree), densBefore) << "kill " << k << ": the dialog shown without the den";
        ++withStep;
    }
    std::printf("kills around the dialog: %d left the file before it, %d after its step (saved %d ms into a run)\n",
                untouched, withStep, stepMs);
}

}  // namespace
