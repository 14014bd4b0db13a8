// A new player's way into the Scout's house by the runner's script, from the first screen: the
// description only at the first opening, the house page with its perks, a perk's text, the
// upgrade page, and the ways back; in both languages at both sizes, each picture checked as a
// player would look at it (written into village_flow/<lang>-<size>/ when VORLINS_SHOTS_DIR is set).
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"
#include "support/Pictures.h"
#include "support/Runner.h"

namespace {

using test::ReadTree;

// One run of the script. The language also decides which texts can be compared word for word.
struct FlowRun {
    const char* lang;
    int w, h;
};

class VillageFlow : public test::GameFixture, public ::testing::WithParamInterface<FlowRun> {};

// Full paths from the scene's root, used both to name what a picture shows and as keys into the
// saved trees.
const std::string kHouse = "Canvas/BuildingScouts";
const std::string kBox = "Canvas/Interface/ModalDialog/Box";

// The script plays the whole visit first and leaves a text dump of the scene tree for its steps in
// the out folder. The checks afterwards read those dumps, so they see each moment as it was, not
// the state the game ended in.
TEST_P(VillageFlow, TheScoutsHouseFromANewGame) {
    const FlowRun r = GetParam();
    const std::string name = std::string(r.lang) + "-" + std::to_string(r.w) + "x" + std::to_string(r.h);
    // The name holds language and size, such as village-flow-en-1280x720, so the four runs never
    // share a folder.
    const std::filesystem::path out = test::FreshFolder("village-flow-" + name);
    Launch(eng::Backend::Software, r.w, r.h, r.lang);
    // Each picture is paired with the object it is about: the modal box while a description is up,
    // otherwise the screen itself.
    test::PlayPictureScript(*engine, "village/scripts/village_flow.txt", out, std::filesystem::path("village_flow") / name,
                            {{"village_first.png", kSceneDialog},
                             {"village_task.png", kBox},
                             {"village.png", "Canvas/Village"},
                             {"scouts_description.png", kBox},
                             {"scouts_house.png", kHouse},
                             {"scouts_perk.png", kBox},
                             {"scouts_upgrade.png", kHouse},
                             {"scouts_second.png", kHouse},
                             {"back_to_village.png", "Canvas/Village"}});

    auto village = ReadTree(out / "village.txt");
    EXPECT_EQ(village["Canvas/Village"].state, "active");
    EXPECT_EQ(village["Canvas/Village/Buildings/SCOUTS"].state, "active") << "level 1 shows the Scout's house";
    EXPECT_EQ(village[kBox].state, "inactive");

    auto described = ReadTree(out / "scouts_description.txt");
    EXPECT_EQ(described[kHouse].state, "active");
    EXPECT_EQ(described[kBox].state, "active") << "the first opening describes the house";
    // The box is compared with the house's own title rather than with a fixed word, so the check
    // holds in both languages.
    EXPECT_EQ(described[kBox + "/Header"].text, described[kHouse + "/Title"].text);

    auto house = ReadTree(out / "scouts_house.txt");
    EXPECT_EQ(house[kBox].state, "inactive");
    // Bag and Out are the two faces of the citizen panel; exactly one of them should be active.
    EXPECT_EQ(house[kHouse + "/Citizen/Bag"].state, "active") << "the Scout is at home";
    EXPECT_EQ(house[kHouse + "/Citizen/Out"].state, "inactive");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(house[kHouse + "/Citizen/Perks/Perk" + std::to_string(i)].state, "active") << i;
    EXPECT_EQ(house[kHouse + "/Info/ButtonUpgrade"].state, "active");

    auto perk = ReadTree(out / "scouts_perk.txt");
    EXPECT_EQ(perk[kBox].state, "active");
    EXPECT_FALSE(perk[kBox + "/Description"].text.empty());
    // Only the English run compares the title word for word. The Russian run relies on the
    // description not being empty.
    if (std::string(r.lang) == "en") {
        EXPECT_EQ(perk[kBox + "/Header"].text, "Distance attack") << "the third perk is the bow";
    }

    auto upgrade = ReadTree(out / "scouts_upgrade.txt");
    EXPECT_EQ(upgrade[kHouse + "/UpgradePage"].state, "active");
    // The upgrade page takes the place of the citizen page, and the button for going back to it
    // appears.
    EXPECT_EQ(upgrade[kHouse + "/Citizen"].state, "inactive");
    EXPECT_EQ(upgrade[kHouse + "/Info/ButtonMainPage"].state, "active");

    auto second = ReadTree(out / "scouts_second.txt");
    EXPECT_EQ(second[kHouse].state, "active");
    EXPECT_EQ(second[kBox].state, "inactive") << "no second description";
    // The last look at this house was its upgrade page, so this shows that opening it again resets
    // the page.
    EXPECT_EQ(second[kHouse + "/Citizen"].state, "active") << "the house opens on its own page again";

    auto back = ReadTree(out / "back_to_village.txt");
    EXPECT_EQ(back["Canvas/Village"].state, "active") << "the back key returns to the village";
    EXPECT_EQ(back[kHouse].state, "inactive");
    // A failed EXPECT doesn't end the test, so the folder is removed even when a check above has
    // failed.
    std::filesystem::remove_all(out);
}

// Test names may hold only letters, digits and underscores, so they are built as en_1280 instead
// of reusing the folder's name. Width alone is enough to tell the sizes apart.
INSTANTIATE_TEST_SUITE_P(Sizes, VillageFlow,
                         ::testing::Values(FlowRun{"en", 1280, 720}, FlowRun{"ru", 1280, 720}, FlowRun{"en", 1920, 1080},
                                           FlowRun{"ru", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.lang) + "_" + std::to_string(info.param.w); });

}  // namespace
