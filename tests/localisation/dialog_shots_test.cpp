// Level 1's dialog played from the first screen by the runner's script, in both languages and
// both sizes: a picture at every line that shows something (the three houses, the map), to look
// at beside the line that announces it, and the task after the dialog, each checked as a player
// would look at it.
#include <string>

#include "support/GameFixture.h"
#include "support/Pictures.h"

namespace {

class StoryShots : public test::GameFixture {};

}  // namespace

TEST_F(StoryShots, LevelOnesCommandLinesInBothLanguagesAndSizes) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
        for (const char* lang : {"en", "ru"}) {
            const std::string name = "level1-dialog-" + std::to_string(w) + "x" + std::to_string(h) + "-" + lang;
            SCOPED_TRACE(name);
            std::filesystem::remove_all(dataDir);
            std::filesystem::create_directories(dataDir);
            Launch(eng::Backend::Software, w, h, lang);
            test::PlayPictureScript(*engine, "localisation/scripts/level1_dialog_commands.txt", dataDir, name,
                                    {{"line3_finders_house.png", kSceneDialog},
                                     {"line4_scouts_house.png", kSceneDialog},
                                     {"line5_warriors_house.png", kSceneDialog},
                                     {"line11_map.png", kSceneDialog},
                                     {"after_close.png", std::string(kModalBox) + "/Box"}});
        }
}
