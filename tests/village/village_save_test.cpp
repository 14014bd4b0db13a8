// The village in the saved game: the nine records, their layout, the upgrade cells' repair rule,
// the Tree's pearl cells and what makes a file damaged.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "VillageGame.h"
#include "support/MainSaveFile.h"
#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "frame/flow/GameStateGathering.h"
#include "save/SaveDamaged.h"
#include "save/SaveProcessor.h"
#include "save/SaveXml.h"
#include "village/BuildingUpgradeTree.h"

namespace {

using villagetest::VillageGame;

// The number a cell is saved with when it asks for nothing, either because its find is placed or
// because there is no next step.
constexpr int kNone = 42;

// An upgrade page that answers true to PlayUpgrade but never refills the cells. It holds a
// building at the moment between the last find and the refill for as long as a test needs.
class HeldPage : public IBuildingUpgradePage {
public:
    void UpdateView() override {}
    bool PlayUpgrade() override { return true; }
};

// Copies the cells into a vector, so they can be compared with a written list in one go.
std::vector<UpgradeCell> Cells(const Building& b) {
    return {b.upgradeInventory.cells.begin(), b.upgradeInventory.cells.end()};
}

}  // namespace

class VillageSave : public VillageGame {
protected:
    // Builds the state in memory only; no file is touched, so a test can change a record before
    // loading it.
    lGameState Gather() {
        lGameState s;
        GatherGameState(s);
        return s;
    }
    // Saves and loads back in the same run, as a load from the menu does.
    void RoundTrip() {
        // The state is taken in full before the load starts to overwrite the village, and it lives
        // until the load returns.
        const lGameState s = Gather();
        GameManager::Instance->LoadFromSavedData(&s);
    }
    std::filesystem::path Main() const { return dataDir / "lbmeiwwc"; }
    // With WriteMain, lets a test read the file as records, change one field and write it back in
    // a form the game can still parse.
    lGameState ReadMain() { return test::ReadSaveTree(Main()); }
    void WriteMain(const lGameState& tree) { test::WriteSaveTree(Main(), tree); }
};

// Checks the XML itself, not just the round trip: a change of order or name on both the writing
// and the reading side would still round trip, but would no longer read older files.
TEST_F(VillageSave, NineRecordsInTheVillagesOrderWithTheirLayout) {
    using T = BuildingTypes;
    // Levels that tell the village's order from the kinds' numbers.
    const std::pair<T, int> levels[] = {{T::FINDERS, 4}, {T::BARRACKS, 3}, {T::SCOUTS, 2}, {T::WORKSHOP, 1}, {T::FARM, 0},
                                        {T::MARKET, 2},  {T::WALL, 1},     {T::TREE, 3},   {T::PRINCESS, 0}};
    // SetLevel leaves the upgrade cells as they were, so the refill must follow it for the saved
    // cells to match the level.
    for (auto [t, level] : levels) {
        B(t).SetLevel(level);
        B(t).SetupUpgradeCells();
    }
    B(T::SCOUTS).SwitchOn(true);
    B(T::SCOUTS).SwitchAttention(true);
    B(T::SCOUTS).SwitchTrollAtHomeMarker(true);
    B(T::SCOUTS).isLearnOpened = true;
    // At level 1 the wall asks for three stones, 32 each. Filling the middle one gives the mixed
    // record {32, 42, 32} checked below.
    ASSERT_TRUE(B(T::WALL).upgradeInventory.PlaceFind(1, *Make(FindKinds::Stone)));

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(GameStateToXml(Gather()).c_str()));
    const pugi::xml_node list = doc.child("GameState").child("buildings");
    std::vector<pugi::xml_node> records;
    for (pugi::xml_node b : list.children()) {
        EXPECT_STREQ(b.name(), "building");
        records.push_back(b);
    }
    // An ASSERT, since the records are read by fixed index from here on.
    ASSERT_EQ(records.size(), 9u);
    // The levels above, read in save order: Finder, Barracks, Scout, Workshop, Farm, Market, Wall,
    // Tree, Princess. Other tests rely on the same places, such as 5 for the Market and 7 for the
    // Tree.
    const int expectedLevels[] = {4, 3, 2, 1, 0, 2, 1, 3, 0};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(records[i].attribute("level").as_int(), expectedLevels[i]) << i;

    // The Scout's house: four attributes in order, then the description flag and three cells.
    const pugi::xml_node scouts = records[2];
    std::vector<std::string> attrs;
    for (pugi::xml_attribute a : scouts.attributes()) attrs.push_back(a.name());
    // Compared as a list, so the order of the attributes counts as well as their names.
    EXPECT_EQ(attrs, (std::vector<std::string>{"level", "isAvailable", "isAttention", "isAvTrollAtHomeMarker"}));
    EXPECT_STREQ(scouts.attribute("isAvailable").value(), "true");
    EXPECT_STREQ(scouts.attribute("isAttention").value(), "true");
    EXPECT_STREQ(scouts.attribute("isAvTrollAtHomeMarker").value(), "true");
    std::vector<std::string> children;
    for (pugi::xml_node c : scouts.children()) children.push_back(c.name());
    EXPECT_EQ(children, (std::vector<std::string>{"isLearnOpened", "UpgradeState"}));
    EXPECT_STREQ(scouts.child("isLearnOpened").text().get(), "true");

    // Reads the entries in document order, which is also the order of the cells.
    auto state = [](pugi::xml_node b) {
        std::vector<int> v;
        for (pugi::xml_node n : b.child("UpgradeState").children("int")) v.push_back(n.text().as_int());
        return v;
    };
    EXPECT_EQ(state(records[0]), (std::vector<int>{kNone, kNone, kNone})) << "the Finder's house at its top";
    EXPECT_EQ(state(records[2]), (std::vector<int>{43, 16, 19})) << "the Scout's step 2 to 3";
    EXPECT_EQ(state(records[6]), (std::vector<int>{32, kNone, 32})) << "the wall with one stone placed";
    // The Tree's entries are not find numbers: 1 is a free pearl cell and 0 a blocked one, so at
    // level 3 all three are 0.
    EXPECT_EQ(state(records[7]), (std::vector<int>{0, 0, 0})) << "the Tree's three pearls";

    // And it all comes back.
    const std::vector<lSavedBuilding> before = V().GetSaveBuildingsStructure();
    RoundTrip();
    EXPECT_EQ(V().GetSaveBuildingsStructure(), before);
    // A single None among the three is a placed find and comes back blocked. Only three at once
    // can mean that a refill was still due.
    EXPECT_EQ(Cells(B(T::WALL))[1], (UpgradeCell{FindKinds::None, true}));
    EXPECT_EQ(Cells(B(T::WALL))[0], (UpgradeCell{FindKinds::Stone, false}));
}

// The level rises with the third find, but the cells are refilled later. A save in between holds
// level 1 with {42, 42, 42}. As level 1 is not the highest, loading takes that as a missed refill
// and sets up the next step, {15, 43, 20}: Board, Glass, Rope.
TEST_F(VillageSave, ASaveBetweenTheLastFindAndTheRefillRestoresTheNextStep) {
    Building& scouts = B(BuildingTypes::SCOUTS);
    // Must be in place before the finds go in, so that the third one meets a page that takes over
    // the refill and never does it.
    scouts.upgradeView = engine->scene().CreateObject("HeldPage")->AddComponent<HeldPage>();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(scouts.upgradeInventory.PlaceFind(i, *Make(scouts.upgradeInventory.cells[i].requFind)));
    ASSERT_EQ(scouts.level, 1);
    ASSERT_TRUE(scouts.upgradeInventory.IsCellsFull()) << "the page's animation has not refilled them yet";
    EXPECT_EQ(scouts.GetSaveStructure().UpgradeState, (std::vector<int>{kNone, kNone, kNone}));
    RoundTrip();
    EXPECT_EQ(B(BuildingTypes::SCOUTS).level, 1);
    EXPECT_EQ(Cells(B(BuildingTypes::SCOUTS)),
              (std::vector<UpgradeCell>{{FindKinds::Board, false}, {FindKinds::Glass, false}, {FindKinds::Rope, false}}));
}

TEST_F(VillageSave, AtTheTopThreeNoneComeBackBlockedAndTheTreesPearlCellsRoundTrip) {
    B(BuildingTypes::MARKET).SetLevel(2);
    B(BuildingTypes::MARKET).SetupUpgradeCells();
    B(BuildingTypes::TREE).SetLevel(2);
    RoundTrip();
    // The same three None as in the test above, but the Market has no step after 2, so nothing is
    // refilled.
    for (const UpgradeCell& c : Cells(B(BuildingTypes::MARKET))) EXPECT_EQ(c, (UpgradeCell{FindKinds::None, true}));
    // The Tree keeps its pearl cells in its own upgrade object, not in the inventory the other
    // buildings use, hence the cast.
    const auto& pearls = static_cast<BuildingUpgradeTree&>(*B(BuildingTypes::TREE).upgrade).upgradeBlock;
    EXPECT_TRUE(pearls.cells[0].isBlocked);
    EXPECT_TRUE(pearls.cells[1].isBlocked);
    // At level 2 the first two pearls are in and only the third cell is still open.
    EXPECT_FALSE(pearls.cells[2].isBlocked);
    // The saved entries, not the level, decide the pearl cells.
    lGameState s = Gather();
    // By level alone the entries would be {0, 0, 1}; this differs in the first cell, so the
    // outcome shows which of the two was followed.
    s.buildings[7].UpgradeState = {1, 0, 1};
    GameManager::Instance->LoadFromSavedData(&s);
    const auto& again = static_cast<BuildingUpgradeTree&>(*B(BuildingTypes::TREE).upgrade).upgradeBlock;
    EXPECT_FALSE(again.cells[0].isBlocked);
    EXPECT_TRUE(again.cells[1].isBlocked);
    EXPECT_FALSE(again.cells[2].isBlocked);
}

// The house's level also sets its Vorlin's level. This must happen even when the record switches
// the house off, or the Scout would come back weaker than he was saved.
TEST_F(VillageSave, AHiddenHousesLevelStillReachesItsVorlin) {
    std::vector<lSavedBuilding> records = V().GetSaveBuildingsStructure();
    records[2].level = 3;  // the Scout's house
    records[2].isAvailable = false;
    V().SetupBuildings(records);
    EXPECT_FALSE(B(BuildingTypes::SCOUTS).isOn);
    EXPECT_EQ(Troll(TrollTypes::SCOUT).parameters.level, 3);
}

// Unlike RoundTrip, this goes through the file and a fresh launch, so nothing can survive merely
// by staying in memory.
TEST_F(VillageSave, TheVillageComesBackFromTheFileInANewRun) {
    B(BuildingTypes::WORKSHOP).SetLevel(2);
    B(BuildingTypes::WORKSHOP).SetupUpgradeCells();
    B(BuildingTypes::WORKSHOP).SwitchOn(true);
    // The Workshop's step from 2 asks for {43, 24, 30}; the third cell is the Sapphire.
    ASSERT_TRUE(B(BuildingTypes::WORKSHOP).upgradeInventory.PlaceFind(2, *Make(FindKinds::Sapphire)));
    B(BuildingTypes::FINDERS).SwitchTrollAtHomeMarker(true);
    GameManager::Instance->Save();
    // A copy by value, taken before the launch replaces the village it came from.
    const std::vector<lSavedBuilding> before = V().GetSaveBuildingsStructure();
    Launch();
    StartToMainMenu();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_EQ(V().GetSaveBuildingsStructure(), before);
    EXPECT_EQ(Troll(TrollTypes::FINDER).parameters.level, 0);
    EXPECT_EQ(Cells(B(BuildingTypes::WORKSHOP))[2], (UpgradeCell{FindKinds::None, true}));
}

// Each case makes a good save, spoils one thing in it and starts the game again. A refused file
// shows as no active game.
TEST_F(VillageSave, ARecordTheVillageNeverWritesDamagesTheFile) {
    struct Case {
        const char* name;
        // Left empty for the untouched case, which proves that rewriting the file does no harm by
        // itself. The same emptiness gives the expected result at the end of the loop.
        std::function<void(std::vector<lSavedBuilding>&)> damage;
    };
    // Each change goes just past a rule: nine records, levels from 0 to the building's own highest
    // (2 for the Market), entries that name a find, and only 0 or 1 for the Tree.
    const Case cases[] = {
        {"untouched", nullptr},
        {"eight buildings", [](auto& b) { b.pop_back(); }},
        {"ten buildings", [](auto& b) { b.push_back(b.back()); }},
        {"a level below 0", [](auto& b) { b[0].level = -1; }},
        {"the market at 3", [](auto& b) { b[5].level = 3; }},
        {"an upgrade entry that names no find", [](auto& b) { b[1].UpgradeState[0] = 78; }},
        {"a Tree entry other than 0 or 1", [](auto& b) { b[7].UpgradeState[2] = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left, so no earlier save or backup can be loaded in place of
        // the spoiled file.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Launch();
        StartToNewGame();
        lGameState tree = ReadMain();
        if (c.damage) c.damage(tree.buildings);
        WriteMain(tree);
        Launch();
        StartToMainMenu();
        EXPECT_EQ(GameManager::Instance->isActiveGame, !c.damage) << "damaged, and no backup to fall back on";
    }
    // Straight into the village, the whole array is checked before any building changes.
    std::vector<lSavedBuilding> records = V().GetSaveBuildingsStructure();
    // A valid change in the first record and a bad one in the last: if records were applied one by
    // one, the Finder's house would already be at 2 when the throw came.
    records[0].level = 2;
    records[8].level = 4;  // the Princess's house stops at 3
    EXPECT_THROW(V().SetupBuildings(records), SaveDamaged);
    EXPECT_EQ(B(BuildingTypes::FINDERS).level, 0);
}

TEST_F(VillageSave, ABuildingKindOutsideTheNineIsRefusedAndLogged) {
    eng::Log::Clear();
    // The kinds run from 0 to 8, so 9 and -1 are the nearest values outside on either side.
    EXPECT_THROW(V().GetBuilding(static_cast<BuildingTypes>(9)), std::out_of_range);
    EXPECT_THROW(V().GetBuilding(static_cast<BuildingTypes>(-1)), std::out_of_range);
    EXPECT_TRUE(eng::Log::Contains("no building of kind 9"));
}

// A find taken by a building with no next step would be used up for nothing. The cells here are
// free and the finds match them, so only the building's level can be the reason for refusing.
TEST_F(VillageSave, FreeCellsReadAtTheTopTakeNoFindSoNoneIsLost) {
    lGameState s = Gather();
    s.buildings[5].level = 2;  // the market at its top, with cells the game never leaves there
    s.buildings[5].UpgradeState = {15, 20, 33};
    s.buildings[7].level = 3;  // the Tree likewise
    s.buildings[7].UpgradeState = {1, 1, 1};
    GameManager::Instance->LoadFromSavedData(&s);
    ::Find* board = Make(FindKinds::Board);
    EXPECT_FALSE(B(BuildingTypes::MARKET).upgradeInventory.PlaceFind(0, *board));
    auto& pearls = static_cast<BuildingUpgradeTree&>(*B(BuildingTypes::TREE).upgrade).upgradeBlock;
    ::Find* pearl = Make(FindKinds::Pearl);
    EXPECT_FALSE(pearls.PlaceFind(0, *pearl));
    // One frame passes before the look, so a find given up for removal would have gone by then.
    engine->Step();
    EXPECT_NE(eng::Handle<::Find>(board).get(), nullptr);
    EXPECT_NE(eng::Handle<::Find>(pearl).get(), nullptr);
    // The refused pearl must not push the Tree past its highest level either.
    EXPECT_EQ(B(BuildingTypes::TREE).level, 3);
}
