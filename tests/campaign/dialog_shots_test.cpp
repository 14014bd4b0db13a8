// Pictures of level 1's scene dialog and its task, played from the first screen by the runner's
// script, in both languages and at both screen sizes, each checked as a player would look at it.
#include <string>

#include "support/GameFixture.h"
#include "support/Pictures.h"

namespace {

class SceneDialogShots : public test::GameFixture {};

}  // namespace

TEST_F(SceneDialogShots, TheWindowInBothSizesAndLanguages) {
    const std::string box = std::string(kModalBox) + "/Box";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
        for (const char* lang : {"en", "ru"}) {
            const std::string name = std::to_string(w) + "x" + std::to_string(h) + "-" + lang;
            SCOPED_TRACE(name);
            std::filesystem::remove_all(dataDir);
            std::filesystem::create_directories(dataDir);
            Launch(eng::Backend::Software, w, h, lang);
            test::PlayPictureScript(*engine, "campaign/scripts/scene_dialog_shots.txt", dataDir,
                                    std::filesystem::path("scene-dialog") / name,
                                    {{"dialog_line1.png", kSceneDialog},
                                     {"dialog_line2.png", kSceneDialog},
                                     {"dialog_line3_slide.png", {kSceneDialog, std::string(kSceneDialog) + "/Left/Portrait"}},
                                     {"dialog_line3.png", kSceneDialog},
                                     {"dialog_line6.png", kSceneDialog},
                                     {"dialog_line11.png", kSceneDialog},
                                     {"task.png", box}});
        }
}
