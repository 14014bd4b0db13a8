// Level 1's commands through the real game: each line's command switches on exactly its own
// marker (three houses, then the map button), and the close's save holds them all.
#include "campaign/CampaignGame.h"
#include "map/WorldManager.h"
#include "village/Building.h"

namespace {

class DialogScriptsL1 : public test::CampaignGame {
protected:
    struct Markers {
        bool finders, scouts, barracks, map;
        bool operator==(const Markers&) const = default;
    };
    bool Home(BuildingTypes b) { return WorldManager::Instance->village.GetBuilding(b).isTrollAtHomeMarker; }
    Markers Now() {
        return {Home(BuildingTypes::FINDERS), Home(BuildingTypes::SCOUTS), Home(BuildingTypes::BARRACKS),
                Hud().IsMapButtonAttention()};
    }
    int OtherMarkers() {
        int n = 0;
        for (BuildingTypes b : {BuildingTypes::WORKSHOP, BuildingTypes::FARM, BuildingTypes::MARKET, BuildingTypes::WALL,
                                BuildingTypes::TREE, BuildingTypes::PRINCESS})
            n += Home(b);
        return n;
    }
};

}  // namespace

TEST_F(DialogScriptsL1, EachLineSwitchesOnItsMarkerAndTheSaveKeepsThem) {
    Launch();
    StartToNewGame();
    ASSERT_NE(Window(), nullptr);
    // After each tap (and the line's 1.2 s), the markers on show; line 1 is on screen already.
    const Markers after[] = {
        {false, false, false, false},  // line 2
        {true, false, false, false},   // line 3: the Finder's house
        {true, true, false, false},    // line 4: the Scout's house
        {true, true, true, false},     // line 5: the barracks
        {true, true, true, false},     // 6
        {true, true, true, false},     // 7
        {true, true, true, false},     // 8
        {true, true, true, false},     // 9
        {true, true, true, false},     // 10
        {true, true, true, false},     // 11: its command waits two minutes or the close
    };
    EXPECT_EQ(Now(), (Markers{false, false, false, false}));
    for (int line = 2; line <= 11; ++line) {
        Tap();
        engine->RunFor(1.3);
        EXPECT_EQ(Now(), after[line - 2]) << "after line " << line;
    }
    EXPECT_EQ(OtherMarkers(), 0);
    std::filesystem::remove(Main());
    Tap();
    EXPECT_EQ(Now(), (Markers{true, true, true, true})) << "the close runs line 11's command";
    engine->RunFor(1.1);  // the after-dialog step, which saves
    ASSERT_TRUE(std::filesystem::exists(Main()));
    const lGameState saved = test::ReadSaveTree(Main());
    ASSERT_TRUE(saved.lInterface);
    EXPECT_TRUE(saved.lInterface->isMapButtonAttention);
    // In the village's saved order: FINDERS, BARRACKS, SCOUTS, ...
    ASSERT_GE(saved.buildings.size(), 3u);
    EXPECT_TRUE(saved.buildings[0].isAvTrollAtHomeMarker);
    EXPECT_TRUE(saved.buildings[1].isAvTrollAtHomeMarker);
    EXPECT_TRUE(saved.buildings[2].isAvTrollAtHomeMarker);
    for (size_t i = 3; i < saved.buildings.size(); ++i) EXPECT_FALSE(saved.buildings[i].isAvTrollAtHomeMarker) << i;
}

TEST_F(DialogScriptsL1, TheMapMarkerComesAfterTwoMinutesWhenThePlayerWaits) {
    Launch();
    StartToNewGame();
    for (int line = 2; line <= 11; ++line) Tap();
    engine->RunFor(119);
    EXPECT_FALSE(Hud().IsMapButtonAttention());
    engine->RunFor(1.5);
    EXPECT_TRUE(Hud().IsMapButtonAttention());
}
