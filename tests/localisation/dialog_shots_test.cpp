// Level 1's dialog in the real window through the scripted runner, in both languages and both
// sizes: with VORLINS_SHOTS_DIR set, a picture at every line that shows something (the three
// houses, the map), to look at beside the line that announces it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameFixture.h"
#include "support/Runner.h"

namespace {

class StoryShots : public test::GameFixture {};

}  // namespace

TEST_F(StoryShots, LevelOnesCommandLinesInBothLanguagesAndSizes) {
    const char* dir = std::getenv("VORLINS_SHOTS_DIR");
    if (!dir) GTEST_SKIP() << "set VORLINS_SHOTS_DIR to write the pictures";
    for (const char* size : {"1280x720", "1920x1080"})
        for (const char* lang : {"en", "ru"}) {
            const std::string name = std::string("level1-dialog-") + size + "-" + lang;
            const std::filesystem::path out = std::filesystem::path(dir) / name;
            std::filesystem::create_directories(out);
            std::filesystem::remove_all(dataDir);
            std::filesystem::create_directories(dataDir);
            std::string log;
            ASSERT_EQ(test::RunScript(dataDir, kDeviceId, "localisation/scripts/level1_dialog_commands.txt", out, size,
                                      lang, log),
                      0)
                << name << "\n" << log;
            for (const char* shot : {"line3_finders_house.png", "line4_scouts_house.png", "line5_warriors_house.png",
                                     "line11_map.png", "after_close.png"})
                EXPECT_GT(std::filesystem::file_size(out / shot), 10000u) << name << " " << shot;
        }
}
