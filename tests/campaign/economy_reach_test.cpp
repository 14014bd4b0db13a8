// The economy held open: on every level each find its target or its buildings ask for can be
// earned from what the game gives there (the level's find tables, laid finds and map events, the
// market at the level it can reach, the recipes at the workshop's level, the quests, the magic
// shelf and what earlier levels left), by a Vorlin kind that may take or use it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/EconomyReach.h"
#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "frame/services/DialogManager.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/WeatherManager.h"
#include "village/BuildingMarketLogic.h"

namespace {

using K = FindKinds;

class EconomyReach : public ::testing::Test {
protected:
    eng::Engine engine;
    economy::Tables tables;

    void SetUp() override {
        RegisterItemTemplates(engine.templates());
        auto* finds = engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>();
        finds->Initialize();
        engine.scene().CreateObject("DialogManager")->AddComponent<DialogManager>()->Initialize();
        engine.scene().CreateObject("LevelManager")->AddComponent<LevelManager>()->Initialize();
        engine.scene().CreateObject("WeatherManager")->AddComponent<WeatherManager>()->Initialize();
        tables.finds = finds->dictionary;
        tables.recipes = finds->recipes;
        tables.marketOffers = BuildingMarketLogic().marketOffers;
        for (int level = 1; level <= 33; ++level) {
            ILevelSetup& setup = *LevelManager::Instance->dictionary->levels[static_cast<size_t>(level - 1)]->levelSetup;
            setup.SetupMapFinds();
            setup.SetupMapEvents();
            tables.setups[static_cast<size_t>(level)] = &setup;
        }
    }

    static std::vector<std::string> Holes(const std::vector<economy::LevelReach>& walk) {
        std::vector<std::string> all;
        for (const economy::LevelReach& l : walk) all.insert(all.end(), l.holes.begin(), l.holes.end());
        return all;
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

TEST_F(EconomyReach, EveryLevelsTargetAndBuildingsCanBeEarned) {
    const std::vector<economy::LevelReach> walk = economy::Walk(tables);
    ASSERT_EQ(walk.size(), 33u);
    const std::vector<std::string> holes = Holes(walk);
    EXPECT_TRUE(holes.empty()) << Lines(holes);
    // The links the early levels hang on: the workshop built of bought wood and a board, the
    // first axe crafted, the houses' iron bars bought before a pickax can be made.
    EXPECT_EQ(walk[2].buildings.at(BuildingTypes::WORKSHOP), 1);
    EXPECT_TRUE(walk[3].held.count(K::StoneAxe));
    EXPECT_TRUE(walk[7].held.count(K::IronBar));
}

// The closure itself: a shelf without the goods the first levels need shows the hole at the
// level that first needs them, naming the missing link.
TEST_F(EconomyReach, AShelfWithoutTheFirstGoodsLeavesTheLevelThatNeedsThemShut) {
    struct Case {
        const char* what;
        std::vector<K> offers;
        const char* firstHole;
    };
    const Case cases[] = {
        {"rope and a board first", {K::Rope, K::Board, K::IronBar, K::Glass, K::GoldBar, K::Sapphire}, "level 3: workshop at 1"},
        {"no iron bars", {K::Wood, K::Board, K::Rope, K::Glass, K::GoldBar, K::Sapphire}, "level 8: Warrior's house at 2"},
    };
    for (const Case& c : cases) {
        tables.marketOffers = c.offers;
        const std::vector<std::string> holes = Holes(economy::Walk(tables));
        ASSERT_FALSE(holes.empty()) << c.what;
        EXPECT_EQ(holes.front().rfind(c.firstHole, 0), 0u) << c.what << ":\n" << Lines(holes);
    }
}

}  // namespace
