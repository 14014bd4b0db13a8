/*
 * Checks the recipe book: how a list of components becomes a lookup key, what the table holds, and
 * when a recipe may be crafted. A key is built from the sorted components, so lookups do not
 * depend on the order in which they are laid, but they do reorder the caller's list. Crafting then
 * also depends on the campaign state, which SetCampaign sets as level, book and workshop level.
 * Tests that expect a craft to succeed call it first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "ItemsWorld.h"

using K = FindKinds;

namespace {

// Reduces recipes to their results in the order received, so comparisons check the order as well
// as the content.
std::vector<FindKinds> Results(const std::vector<const FindRecipe*>& recipes) {
    std::vector<FindKinds> out;
    for (const FindRecipe* r : recipes) out.push_back(r->newKind);
    return out;
}

}  // namespace

// GetCode both returns the key and sorts its argument in place by enum number, not by name:
// Cudgel, IronBar becomes IronBar, Cudgel and gives "IronBarCudgel". Duplicates stay, and an empty
// list gives an empty key.
TEST(ItemsRecipeCode, SortsTheGivenListByNumberAndJoinsTheNames) {
    struct Case {
        std::vector<FindKinds> given;
        std::vector<FindKinds> sorted;
        std::string code;
    };
    const Case cases[] = {
        {{K::Cudgel, K::IronBar}, {K::IronBar, K::Cudgel}, "IronBarCudgel"},
        {{K::IronBar, K::Cudgel}, {K::IronBar, K::Cudgel}, "IronBarCudgel"},
        {{K::Wood, K::Wood}, {K::Wood, K::Wood}, "WoodWood"},
        {{K::Ice}, {K::Ice}, "Ice"},
        {{K::RangerCoat, K::Acorn, K::None}, {K::Acorn, K::None, K::RangerCoat}, "AcornNoneRangerCoat"},
        {{}, {}, ""},
    };
    for (const Case& c : cases) {
        // The cases are const and GetCode reorders its argument, so it works on a copy.
        std::vector<FindKinds> list = c.given;
        EXPECT_EQ(FindRecipe::GetCode(list), c.code);
        EXPECT_EQ(list, c.sorted) << Names(list);
    }
    // The constructor sorts its components too, so a recipe's stored key matches one made from a
    // list laid in either order.
    FindRecipe r(2, {K::Spice, K::BlueberryJam}, K::PotionAttack);
    EXPECT_EQ(r.findKinds, (std::vector<FindKinds>{K::BlueberryJam, K::Spice}));
    EXPECT_EQ(r.code, "BlueberryJamSpice");
    EXPECT_EQ(r.level, 2);
}

// Since no two recipes share a result, looking a recipe up by its result has one answer at most.
TEST_F(ItemsWorld, FortyRecipesOnePerResultWithDistinctKeys) {
    const auto& all = recipes().recipes();
    EXPECT_EQ(all.size(), 40u);
    std::set<FindKinds> results;
    std::map<int, int> perLevel;
    for (const auto& [code, r] : all) {
        EXPECT_EQ(code, r.code);
        // insert reports false in second when the result was already seen, which exposes a
        // duplicate.
        EXPECT_TRUE(results.insert(r.newKind).second) << FindKindName(r.newKind);
        EXPECT_TRUE(r.findKinds.size() == 1 || r.findKinds.size() == 2) << code;
        EXPECT_TRUE(std::is_sorted(r.findKinds.begin(), r.findKinds.end(),
                                   [](K a, K b) { return static_cast<int>(a) < static_cast<int>(b); }))
            << code;
        ++perLevel[r.level];
    }
    // The levels add up to the whole table: 13 + 15 + 12 = 40.
    EXPECT_EQ(perLevel, (std::map<int, int>{{1, 13}, {2, 15}, {3, 12}}));
    EXPECT_EQ(all.begin()->second.newKind, K::BlueberryJam);
    EXPECT_EQ((all.end() - 1)->second.newKind, K::QuartzBomb);
}

// A find without a recipe yields level 0 and a null recipe. The components are listed in sorted
// order, as the recipe stores them.
TEST_F(ItemsWorld, RecipesByResult) {
    struct Case {
        FindKinds result;
        bool has;
        int level;
        std::vector<FindKinds> components;
    };
    const Case cases[] = {
        {K::Pickax, true, 1, {K::IronBar, K::Cudgel}},
        {K::Water, true, 2, {K::Ice}},
        {K::Cudgel, true, 1, {K::Wood}},
        {K::Board, true, 1, {K::Wood, K::Wood}},
        {K::InkOfEternity, true, 3, {K::SpiderBlood, K::FireIce}},
        {K::PrincessArmor, true, 3, {K::GoldenNecklace, K::ShieldSteel}},
        {K::Quartz, false, 0, {}},
        {K::Book, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(FindKindName(c.result)));
        EXPECT_EQ(recipes().HasRecipe(c.result), c.has);
        EXPECT_EQ(recipes().GetLevelForRecipe(c.result), c.level);
        const FindRecipe* r = recipes().GetRecipe(c.result);
        // Both lookups must return the same pointer, not merely equal recipes.
        EXPECT_EQ(r, recipes().GetRecipeForFind(c.result));
        if (c.has) {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->findKinds, c.components);
            EXPECT_EQ(r->newKind, c.result);
        } else {
            EXPECT_EQ(r, nullptr);
        }
    }
}

// The number of equal components matters: one Wood makes a Cudgel, two make a Board, and three
// match nothing.
TEST_F(ItemsWorld, GetRecipeByComponentsSortsTheCallersList) {
    std::vector<FindKinds> laid = {K::Cudgel, K::IronBar};
    const FindRecipe* r = recipes().GetRecipe(laid);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->newKind, K::Pickax);
    EXPECT_EQ(laid, (std::vector<FindKinds>{K::IronBar, K::Cudgel}));
    // The vector type is spelled out because a bare {K::Wood} would pick the overload that looks a
    // recipe up by its result.
    EXPECT_EQ(recipes().GetRecipe(std::vector<FindKinds>{K::Wood})->newKind, K::Cudgel);
    EXPECT_EQ(recipes().GetRecipe(std::vector<FindKinds>{K::Wood, K::Wood})->newKind, K::Board);
    EXPECT_EQ(recipes().GetRecipe(std::vector<FindKinds>{K::Wood, K::Wood, K::Wood}), nullptr);
    EXPECT_EQ(recipes().GetRecipe(std::vector<FindKinds>{}), nullptr);
}

TEST_F(ItemsWorld, RecipesForAComponentUpToALevel) {
    struct Case {
        FindKinds component;
        int level;
        std::vector<FindKinds> results;
    };
    // Neighbouring levels show that the limit is inclusive: Ice at 15 gives only Water, while at
    // 16 Candy joins it. A newly allowed result takes its place in the fixed order, so Candy comes
    // before Water.
    const Case cases[] = {
        {K::Cudgel, 0, {K::Pickax, K::StoneAxe, K::Torch, K::Loupe, K::SpyGlass}},
        {K::Sapphire, 23, {K::GoldenNecklaceWithSapphire, K::TorchCrystal, K::ShieldSapphire, K::SwordSaphire}},
        {K::Sapphire, 24, {K::GoldenNecklaceWithSapphire, K::TorchCrystal, K::ShieldSapphire, K::SwordSaphire, K::MagicWand}},
        {K::Sapphire, 9, {K::TorchCrystal, K::ShieldSapphire, K::SwordSaphire}},
        // Two Wood make a Board; the recipe is listed once.
        {K::Wood, 0, {K::FishingRod, K::Board, K::Cudgel}},
        {K::Ice, 15, {K::Water}},
        {K::Ice, 16, {K::Candy, K::Water}},
        {K::Quartz, 20, {K::StoneOfHealing}},
        {K::Quartz, 21, {K::StoneOfHealing, K::QuartzBomb}},
        {K::Book, 100, {}},
    };
    for (const Case& c : cases) {
        auto got = Results(recipes().GetRecipesForComponent(c.component, c.level));
        EXPECT_EQ(got, c.results) << FindKindName(c.component) << " @" << c.level << ": " << Names(got);
    }
}

// Each workshop level adds its own recipes to those below it: 13, then 13 + 15 = 28, then 28 + 12
// = 40.
TEST_F(ItemsWorld, RecipesPerWorkshopLevel) {
    // With the book on late in the campaign only the workshop's level decides.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 13}, {2, 28}, {3, 40}};
    for (auto [workshop, craftable] : cases) {
        SetCampaign(33, true, workshop);
        int n = 0;
        for (const auto& [code, r] : recipes().recipes()) {
            // IsRecipe sorts the list it is given, and the recipe is const here, so it gets a
            // copy.
            std::vector<FindKinds> list = r.findKinds;
            n += recipes().IsRecipe(list);
            EXPECT_EQ(recipes().IsReachedLevel(r.newKind), workshop >= r.level) << code;
        }
        EXPECT_EQ(n, craftable) << "workshop " << workshop;
    }
}

// The recipe book has to follow WorldManager::Instance as it changes. A workshop level remembered
// from the first world, 3, would wrongly allow Candy in the second, where it stands at 1.
TEST_F(ItemsWorld, WithTheWorldGoneTheWorkshopCountsAsUnbuiltAndANewWorldIsAsked) {
    // Ice + IceBerry make Candy: workshop level 2, minLevel 16.
    SetCampaign(33, true, 3);
    ASSERT_TRUE(recipes().IsRecipe({K::Ice, K::IceBerry}));
    eng::Destroy(WorldManager::Instance->gameObject());
    // The step lets the destruction take effect, after which Instance reads null.
    engine.Step();
    ASSERT_EQ(WorldManager::Instance, nullptr);
    EXPECT_FALSE(recipes().IsReachedLevel(K::Candy));
    EXPECT_FALSE(recipes().IsRecipe({K::Ice, K::IceBerry}));
    SetCampaign(33, true, 1);
    EXPECT_FALSE(recipes().IsReachedLevel(K::Candy)) << "the new world's workshop stands at 1";
    // Raising the workshop to 2 meets Candy's level exactly, so the same components are accepted.
    WorldManager::Instance->village.SetupBuilding(BuildingTypes::WORKSHOP, 2, false);
    EXPECT_TRUE(recipes().IsRecipe({K::Ice, K::IceBerry}));
}

// Each refused row leaves one condition unmet while the others hold, so a failure points at a
// single check. The IronOre rows differ in level, 23 against 24, and the second passes with the
// workshop at 1.
TEST_F(ItemsWorld, IsRecipeRefusesInOrderAndAcceptsOtherwise) {
    // Ice + IceBerry make Candy: workshop level 2, minLevel 16.
    struct Case {
        const char* what;
        std::vector<FindKinds> laid;
        int level;
        bool book;
        int workshop;
        bool crafts;
    };
    const Case cases[] = {
        {"unknown key with everything else allowed", {K::Wood, K::Wood, K::Wood}, 33, true, 3, false},
        {"no components", {}, 33, true, 3, false},
        {"book off", {K::IceBerry, K::Ice}, 33, false, 3, false},
        {"workshop below the recipe", {K::IceBerry, K::Ice}, 33, true, 1, false},
        {"level below the result's minLevel", {K::IceBerry, K::Ice}, 15, true, 2, false},
        {"every condition met", {K::IceBerry, K::Ice}, 16, true, 2, true},
        {"one Wood", {K::Wood}, 0, true, 1, true},
        {"trap before its level", {K::IronOre}, 23, true, 3, false},
        {"trap on its level", {K::IronOre}, 24, true, 1, true},
    };
    for (const Case& c : cases) {
        SetCampaign(c.level, c.book, c.workshop);
        std::vector<FindKinds> list = c.laid;
        EXPECT_EQ(recipes().IsRecipe(list), c.crafts) << c.what;
        // The caller's list must come back sorted even when the recipe is refused, for instance
        // with the book off.
        std::vector<FindKinds> sorted = c.laid;
        std::sort(sorted.begin(), sorted.end(), [](K a, K b) { return static_cast<int>(a) < static_cast<int>(b); });
        EXPECT_EQ(list, sorted) << c.what;
    }
}

// The same two components are tried before any campaign is set, with one set, and after the
// current level is reset. Only the middle call succeeds, so a null curLevel means a refusal, not a
// crash.
TEST_F(ItemsWorld, WithoutACurrentLevelNothingIsCrafted) {
    EXPECT_FALSE(recipes().IsRecipe({K::Water, K::Blueberry}));
    SetCampaign(0, true, 1);
    EXPECT_TRUE(recipes().IsRecipe({K::Blueberry, K::Water}));
    LevelManager::Instance->curLevel.reset();
    EXPECT_FALSE(recipes().IsRecipe({K::Blueberry, K::Water}));
}

// IsReachedLevel compares the workshop with the recipe's level. Quartz has no recipe and so counts
// as level 0, which even a workshop at 0 reaches, while Cudgel needs 1.
TEST_F(ItemsWorld, WorkshopAtLevelOneCraftsJamButNotGlass) {
    SetCampaign(0, true, 1);
    EXPECT_TRUE(recipes().IsRecipe({K::Water, K::Blueberry}));
    EXPECT_FALSE(recipes().IsRecipe({K::Sand, K::Sand}));
    EXPECT_FALSE(recipes().IsReachedLevel(K::Glass));
    EXPECT_TRUE(recipes().IsReachedLevel(K::Wood));
    EXPECT_TRUE(recipes().IsReachedLevel(K::Quartz));
    SetCampaign(0, true, 0);
    EXPECT_TRUE(recipes().IsReachedLevel(K::Quartz));
    EXPECT_FALSE(recipes().IsReachedLevel(K::Cudgel));
}
