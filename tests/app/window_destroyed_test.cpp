// The game's window destroyed by another X client (as xkill does, with no close request): the game
// saves, as on a close, and ends with status 0. Played in a real window on a virtual X server;
// skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/screen_rect.h"
#include "frame/flow/GameManager.h"
#include "save/lGameState.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool Installed(const char* program) { return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0; }

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

// Starts a program with its output to `log`; -1 when it cannot start.
pid_t Spawn(std::vector<std::string> args, const std::filesystem::path& log) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[256];
        while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
        pclose(pipe);
    }
    return out;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WindowDestroyed : public test::GameFixture {
protected:
    pid_t server = -1, game = -1;
    std::string display;

    void TearDown() override {
        for (pid_t* pid : {&game, &server}) {
            if (*pid <= 0) continue;
            kill(*pid, SIGKILL);
            waitpid(*pid, nullptr, 0);
        }
        GameFixture::TearDown();
    }

    // A virtual X server on a free display number.
    bool StartServer() {
        for (int n = 90 + ::getpid() % 400, tries = 0; tries < 20; ++n, ++tries) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            display = ":" + std::to_string(n);
            server = Spawn({"Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, dataDir / "xvfb.log");
            if (server > 0 && WaitFor([&] { return Xdo("getmouselocation").find("x:") != std::string::npos; }, 10s))
                return true;
            if (server > 0) kill(server, SIGKILL), waitpid(server, nullptr, 0);
            server = -1;
        }
        return false;
    }

    std::string Xdo(const std::string& args) { return Output("DISPLAY=" + display + " xdotool " + args + " 2>/dev/null"); }

    // Where the game's window shows an object, worked out by the same game run headless at the
    // window's size.
    eng::Vec2 PointOf(const std::string& path) {
        eng::GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        auto r = o ? eng::ScreenRectOf(*o) : std::nullopt;
        EXPECT_TRUE(r) << path;
        return r ? r->Center() : eng::Vec2{};
    }
};

TEST_F(WindowDestroyed, TheGameSavesAndEndsCleanly) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    ASSERT_TRUE(StartServer()) << ReadText(dataDir / "xvfb.log");

    // A game in its turn, saved; and where the taps that continue it land.
    Launch();
    const eng::Vec2 preload = PointOf("PreLoad/ButtonLow");
    StartToNewGame();
    FinishSceneDialog();
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    const eng::Vec2 resume = PointOf("Canvas/MainMenu/Buttons2/ButtonContinue");
    const auto mainFile = dataDir / "lbmeiwwc";
    const int day = test::ReadSaveTree(mainFile).daySinceBegin;
    engine.reset();

    const auto log = dataDir / "game.log";
    game = Spawn({"env", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "VORLINS_DEBUG=1",
                  "VORLINS_DATA_DIR=" + dataDir.string(), std::string("VORLINS_DEVICE_ID=") + kDeviceId, VORLINS_GAME_PATH},
                 log);
    ASSERT_GT(game, 0);
    std::string window;
    ASSERT_TRUE(WaitFor([&] { return !(window = Xdo("search --pid " + std::to_string(game))).empty(); }, 60s))
        << ReadText(log);
    window = window.substr(0, window.find('\n'));
    const auto tap = [&](eng::Vec2 p) {
        Xdo("mousemove --window " + window + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) + " click 1");
    };
    // The loader takes a tap once it shows; the menu is there after the loader's time (as the
    // scripts wait for it), and its continue goes back to the turn.
    ASSERT_TRUE(WaitFor([&] { tap(preload); return ReadText(log).find("graphics quality") != std::string::npos; }, 60s))
        << ReadText(log);
    std::this_thread::sleep_for(10s);
    tap(resume);
    std::this_thread::sleep_for(3s);
    const auto before = std::filesystem::file_time_type::clock::now() - 1h;
    std::filesystem::last_write_time(mainFile, before);

    Xdo("windowkill " + window);
    int status = -1;
    const bool ended = WaitFor([&] { return waitpid(game, &status, WNOHANG) == game; }, 60s);
    if (ended) game = -1;
    ASSERT_TRUE(ended) << "the game went on without its window\n" << ReadText(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << ReadText(log);
    EXPECT_GT(std::filesystem::last_write_time(mainFile), before) << "no save at the end\n" << ReadText(log);
    Launch();  // the saved game is read through an engine
    EXPECT_EQ(test::ReadSaveTree(mainFile).daySinceBegin, day);
}

}  // namespace
