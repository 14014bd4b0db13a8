// The map screen end to end through the scripted runner: a new game, the map, the selected
// Finder's buttons, a walk into the fog and the buttons back after it.
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "support/Runner.h"

namespace {

// Runs a script file through the whole game at 1280x720 in English, then checks the object trees
// and the picture it wrote to the output folder. The trees are read in the order of the walk: the
// map just opened, the walk under way, and the walk finished.
class MapFlow : public test::GameFixture {};

TEST_F(MapFlow, TheFinderWalksIntoTheFogAndItsButtonsComeBack) {
    auto out = test::ScreensFolder("map-1280x720");
    std::string log;
    // Must succeed before anything is read, since the files below come from this run; on failure
    // the log is printed.
    ASSERT_EQ(test::RunScript(dataDir, kDeviceId, "frame/scripts/map_flow.txt", out, "1280x720", "en", log), 0) << log;
    const std::string ne = "MapWorld/Sectors/SectorView0";
    auto open = test::ReadTree(out / "map_open.txt");
    EXPECT_EQ(open["MapWorld"].state, "active");
    EXPECT_EQ(open["Canvas/Map"].state, "active");
    EXPECT_EQ(open[ne + "/Actions/SectorActions/Button14"].state, "active") << "the walk into the fog is offered";
    EXPECT_EQ(open["MapWorld/Sectors/VillageView/WalkPlace/Warrior/FigureFINDER"].state, "active")
        << "the selected Finder stands alone at the village's centre";
    auto walking = test::ReadTree(out / "map_walking.txt");
    EXPECT_EQ(walking[ne + "/Actions/SectorActions/Button14"].state, "active") << "the pressed button wobbles on";
    EXPECT_EQ(walking[ne + "/Actions/SectorActions/Button0"].state, "inactive");
    auto walked = test::ReadTree(out / "map_walked.txt");
    EXPECT_EQ(walked[ne + "/WalkPlace/FigureFINDER"].state, "active") << "the Finder stands on its new sector";
    int shown = 0;
    // Counts active buttons on all sectors, because which ones are offered after the walk is left
    // open.
    for (const auto& [path, line] : walked)
        shown += path.find("/SectorActions/Button") != std::string::npos && line.state == "active";
    EXPECT_GT(shown, 0) << "its buttons are back";
    EXPECT_GT(std::filesystem::file_size(out / "map_walked.png"), 10000u);
}

}  // namespace
