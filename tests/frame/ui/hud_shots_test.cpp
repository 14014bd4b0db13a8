// The HUD played by the runner's script on a new game's save: village and map with the HUD, the
// clock's confirmation, the turn and the moon, the shelf, in both languages at two sizes, each
// picture checked as a player would look at it (written into hud/<lang>-<size>/ when
// VORLINS_SHOTS_DIR is set).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "campaign/LevelManager.h"
#include "frame/services/DifficultManager.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"
#include "support/Pictures.h"
#include "units/TrollsManager.h"
#include "village/Building.h"

namespace {

// Each line holds a path and a state separated by a tab; further fields are ignored and a repeated
// path keeps its last state. A file that cannot be opened gives an empty map, so a lookup yields
// "" and equals neither "active" nor "inactive".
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
    int w, h;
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
        // The file is edited after the game has saved it: the flags are set in the tree that was
        // read and written back, so the script's game can start from them.
        auto file = dataDir / "lbmeiwwc";
        lGameState tree = test::ReadSaveTree(file);
        ASSERT_TRUE(tree.level);
        tree.level->isAvButtonClock = true;
        tree.level->isAvButtonRecipes = true;
        tree.buildings.at(0).isAvailable = true;  // the Finders' house
        test::WriteSaveTree(file, tree);
        // Closes the game that wrote the file; the test then launches a new one for the script.
        engine.reset();
    }
};

TEST_P(HudShots, ClockTurnAndShelfThroughTheRunner) {
    const Shot shot = GetParam();
    // For example en-1280x720. It names both the folder of state trees and the one for pictures,
    // so the four runs do not share them.
    const std::string name = std::string(shot.lang) + "-" + std::to_string(shot.w) + "x" + std::to_string(shot.h);
    PrepareSave();
    const std::filesystem::path trees = test::FreshFolder(std::string("hud-trees-") + name);
    Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
    const std::string box = std::string(kModalBox) + "/Box";
    const std::string shelf = "Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop/Panel";
    test::PlayPictureScript(*engine, "frame/scripts/hud_flow.txt", trees, std::filesystem::path("hud") / name,
                            {{"village.png", "Canvas/Village"},
                             {"map.png", "Canvas/Map"},
                             {"confirm.png", box},
                             {"after_turn.png", "Canvas/Map"},
                             {"shelf.png", shelf},
                             {"shelf_taken.png", shelf},
                             {"cells.png", "Canvas/Map"}});
    EXPECT_EQ(States(trees / "village.txt")["Canvas/Interface/Clock"], "active");
    EXPECT_EQ(States(trees / "confirm.txt")["Canvas/Interface/ModalDialog"], "active") << "a Vorlin holds steps: it asks";
    EXPECT_EQ(States(trees / "moon_tap.txt")["Canvas/Interface/ModalDialog"], "inactive") << "a tap while the moon moves";
    std::filesystem::remove_all(trees);
    Launch();
    // Read from disk again, so the checks see what was really saved and not a state held in
    // memory.
    lGameState saved = test::ReadSaveTree(dataDir / "lbmeiwwc");
    EXPECT_EQ(saved.daySinceBegin, 2) << "the main save holds the new day";
    EXPECT_EQ(saved.dayOfWeek, 2);
    ASSERT_TRUE(saved.villageCells);
    EXPECT_EQ(saved.villageCells->inventory[0], static_cast<int>(FindKinds::PaidGordyArmor)) << "the shelf's gift, saved";
}

// GoogleTest allows only letters, digits and underscores in these names, hence en_1280 with an
// underscore. The width alone tells the two sizes apart; another size with a width already used
// would need its height in the name, as names must be unique.
INSTANTIATE_TEST_SUITE_P(Sizes, HudShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.lang) + "_" + std::to_string(info.param.w); });

}  // namespace
