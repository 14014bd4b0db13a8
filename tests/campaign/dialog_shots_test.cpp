// Pictures of level 1's scene dialog and its task through the scripted runner, in both languages
// and at both screen sizes, written only when VORLINS_SHOTS_DIR names a folder (the runner's
// software frames are slow).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameFixture.h"
#include "support/Runner.h"

namespace {

class SceneDialogShots : public test::GameFixture {};

}  // namespace

TEST_F(SceneDialogShots, TheWindowInBothSizesAndLanguages) {
    const char* dir = std::getenv("VORLINS_SHOTS_DIR");
    if (!dir) GTEST_SKIP() << "set VORLINS_SHOTS_DIR to write the pictures";
    for (const char* size : {"1280x720", "1920x1080"})
        for (const char* lang : {"en", "ru"}) {
            const std::string name = std::string(size) + "-" + lang;
            const auto out = std::filesystem::path(dir) / "scene-dialog" / name;
            std::filesystem::create_directories(out);
            std::filesystem::remove_all(dataDir);
            std::filesystem::create_directories(dataDir);
            std::string log;
            ASSERT_EQ(test::RunScript(dataDir, kDeviceId, "campaign/scripts/scene_dialog_shots.txt", out, size, lang, log),
                      0)
                << name << "\n" << log;
            for (const char* shot : {"dialog_line1.png", "dialog_line2.png", "dialog_line3_slide.png", "dialog_line3.png", "dialog_line6.png",
                                      "dialog_line11.png", "task.png"})
                EXPECT_GT(std::filesystem::file_size(out / shot), 10000u) << name << " " << shot;
        }
}
