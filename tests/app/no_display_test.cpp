// The windowed program on a machine with no display: one clear message and a failing exit, never
// an invisible game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

TEST(NoDisplay, TheGameEndsWithOneClearMessage) {
    // A console with a graphics card could really open the game there.
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
    auto dir = std::filesystem::temp_directory_path() / ("vorlins-nodisplay-" + std::to_string(::getpid()));
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy "
                      "VORLINS_DATA_DIR='" + dir.string() + "' timeout 30 " + VORLINS_GAME_PATH + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    int status = pclose(pipe);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find("vorlins: no display found"), std::string::npos) << out;
}
