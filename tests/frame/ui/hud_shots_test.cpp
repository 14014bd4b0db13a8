// The HUD played through the scripted runner on a new game's save: village and map with the HUD,
// the clock's confirmation, the turn and the moon, the shelf, in both languages at two sizes.
// Only when VORLINS_SHOTS_DIR names a folder (software frames are slow); the pictures go to its
// hud/<lang>-<size>/ folders.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "campaign/LevelManager.h"
#include "frame/services/DifficultManager.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"
#include "units/TrollsManager.h"
#include "village/Building.h"

namespace {

std::map<std::string, std::string> States(const std::filesystem::path& file) {
    std::map<std::string, std::string> tree;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream s(line);
        std::string path, state;
        std::getline(s, path, '\t');
        std::getline(s, state, '\t');
        tree[path] = state;
    }
    return tree;
}

struct Shot {
    const char* lang;
    const char* size;
};

class HudShots : public test::GameFixture, public ::testing::WithParamInterface<Shot> {
protected:
    // A new game whose level shows the clock and the book, with the Finder holding steps, saved.
    void PrepareSave() {
        Launch();
        StartToNewGame();
        FinishSceneDialog();
        ITroll& finder = *TrollsManager::Instance->finder;
        finder.GetBuilding()->isOn = true;
        finder.parameters.power = 2;
        DifficultManager::Instance->isCheckVorlinsTurns = true;
        GameManager::Instance->Save();
        auto file = dataDir / "lbmeiwwc";
        lGameState tree = test::ReadSaveTree(file);
        ASSERT_TRUE(tree.level);
        tree.level->isAvButtonClock = true;
        tree.level->isAvButtonRecipes = true;
        tree.buildings.at(0).isAvailable = true;  // the Finders' house
        test::WriteSaveTree(file, tree);
        engine.reset();
    }
    int Run(const std::filesystem::path& out, const std::string& size, const std::string& lang, std::string& log) {
        std::string cmd = std::string(VORLINS_RUNNER_PATH) + " --quiet --size " + size + " --lang " + lang + " --data '" +
                          dataDir.string() + "' --out '" + out.string() + "' --device-id " + kDeviceId + " '" +
                          VORLINS_TESTS_DIR + "/frame/scripts/hud_flow.txt' 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) return -1;
        char buf[512];
        while (fgets(buf, sizeof buf, pipe)) log += buf;
        return pclose(pipe);
    }
};

TEST_P(HudShots, ClockTurnAndShelfThroughTheRunner) {
    const char* dir = std::getenv("VORLINS_SHOTS_DIR");
    if (!dir) GTEST_SKIP() << "set VORLINS_SHOTS_DIR to write the pictures";
    const std::string lang = GetParam().lang, size = GetParam().size;
    PrepareSave();
    auto out = std::filesystem::path(dir) / "hud" / (lang + "-" + size);
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::string log;
    ASSERT_EQ(Run(out, size, lang, log), 0) << log;
    for (const char* shot : {"village.png", "map.png", "confirm.png", "after_turn.png", "shelf.png", "shelf_taken.png"})
        EXPECT_GT(std::filesystem::file_size(out / shot), 10000u) << shot;
    EXPECT_EQ(States(out / "village.txt")["Canvas/Interface/Clock"], "active");
    EXPECT_EQ(States(out / "confirm.txt")["Canvas/Interface/ModalDialog"], "active") << "a Vorlin holds steps: it asks";
    EXPECT_EQ(States(out / "moon_tap.txt")["Canvas/Interface/ModalDialog"], "inactive") << "a tap while the moon moves";
    Launch();
    lGameState saved = test::ReadSaveTree(dataDir / "lbmeiwwc");
    EXPECT_EQ(saved.daySinceBegin, 2) << "the main save holds the new day";
    EXPECT_EQ(saved.dayOfWeek, 2);
    ASSERT_TRUE(saved.villageCells);
    EXPECT_EQ(saved.villageCells->inventory[0], static_cast<int>(FindKinds::PaidGordyArmor)) << "the shelf's gift, saved";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudShots,
                         ::testing::Values(Shot{"en", "1280x720"}, Shot{"ru", "1280x720"}, Shot{"en", "1920x1080"},
                                           Shot{"ru", "1920x1080"}),
                         [](const auto& info) { return std::string(info.param.lang) + "_" + std::string(info.param.size).substr(0, 4); });

}  // namespace
