/*
 * Holds the crafting recipes and answers what can be made, from what and when. Lookups by
 * components go through FindRecipe::GetCode, so the order in which finds are laid out does not
 * matter; lookups by result or by a single component walk the map in insertion order. Initialize
 * has to run first, since the result levels come from the dictionary it stores. The recipe
 * pointers handed out point into the map.
 */
#include "items/FindRecipes.h"

#include <algorithm>
#include <utility>

#include "frame/base/IVillageLevels.h"
#include "frame/base/ICurrentLevel.h"
#include "items/FindsDictionary.h"

namespace {

// The workshop's level now; 0 before the world exists.
int WorkshopLevel() { return VillageLevels::Of(BuildingTypes::WORKSHOP); }

}  // namespace

void FindRecipes::Initialize(const FindsDictionary& dictionary) {
    dictionary_ = &dictionary;
    // Only the rows are built once; the dictionary pointer is taken again on each call.
    if (!recipes_.empty()) return;
    using K = FindKinds;
    AddRecipe(1, {K::Water, K::Blueberry}, K::BlueberryJam);
    AddRecipe(1, {K::Water, K::Cowberry}, K::CowberryJam);
    AddRecipe(1, {K::Water, K::SeaBuckthorn}, K::SeaBuckthornJam);
    AddRecipe(2, {K::Ice, K::IceBerry}, K::Candy);
    AddRecipe(2, {K::GoldBar, K::Rope}, K::GoldenNecklace);
    AddRecipe(3, {K::GoldenNecklace, K::Sapphire}, K::GoldenNecklaceWithSapphire);
    AddRecipe(1, {K::IronBar, K::Cudgel}, K::Pickax);
    AddRecipe(1, {K::Stone, K::Cudgel}, K::StoneAxe);
    AddRecipe(2, {K::Rope, K::Wood}, K::FishingRod);
    AddRecipe(2, {K::Grass, K::Cudgel}, K::Torch);
    AddRecipe(2, {K::Cudgel, K::Glass}, K::Loupe);
    AddRecipe(3, {K::Cudgel, K::Loupe}, K::SpyGlass);
    AddRecipe(3, {K::PotionHealth, K::Quartz}, K::StoneOfHealing);
    AddRecipe(3, {K::Torch, K::Sapphire}, K::TorchCrystal);
    // A kind listed twice means two are needed: the code is WoodWood, distinct from the Wood of
    // the Cudgel recipe below.
    AddRecipe(1, {K::Wood, K::Wood}, K::Board);
    AddRecipe(1, {K::GoldenOre, K::GoldenOre}, K::GoldBar);
    AddRecipe(2, {K::GoldBar, K::GoldBar}, K::GoldenCoin);
    AddRecipe(1, {K::IronOre, K::IronOre}, K::IronBar);
    AddRecipe(1, {K::Grass, K::Grass}, K::Rope);
    AddRecipe(2, {K::Flower, K::Root}, K::Spice);
    AddRecipe(2, {K::Sand, K::Sand}, K::Glass);
    AddRecipe(2, {K::Ice}, K::Water);
    AddRecipe(2, {K::BlueberryJam, K::Spice}, K::PotionAttack);
    AddRecipe(2, {K::SeaBuckthornJam, K::Spice}, K::PotionDefend);
    AddRecipe(2, {K::CowberryJam, K::Spice}, K::PotionHealth);
    AddRecipe(3, {K::SpiderBlood, K::FireIce}, K::InkOfEternity);
    AddRecipe(1, {K::Rope, K::Stone}, K::Sling);
    AddRecipe(2, {K::FishingRod, K::Rope}, K::Bow);
    AddRecipe(3, {K::GoldenNecklaceWithSapphire, K::Bow}, K::BowSaphire);
    AddRecipe(1, {K::Wood}, K::Cudgel);
    AddRecipe(3, {K::Sapphire, K::ShieldSteel}, K::ShieldSapphire);
    AddRecipe(3, {K::Sapphire, K::SwordSteel}, K::SwordSaphire);
    AddRecipe(2, {K::Board, K::IronBar}, K::ShieldSteel);
    AddRecipe(2, {K::IronBar, K::IronBar}, K::SwordSteel);
    AddRecipe(1, {K::Board, K::Board}, K::ShieldWooden);
    AddRecipe(3, {K::GoldBar, K::Sapphire}, K::MagicWand);
    AddRecipe(3, {K::SunStone, K::MagicWand}, K::SunMagigWand);
    AddRecipe(3, {K::GoldenNecklace, K::ShieldSteel}, K::PrincessArmor);
    // Trap needs only workshop level 1, yet its own minLevel is 24, so IsRecipe refuses it until
    // the level's number is 24.
    AddRecipe(1, {K::IronOre}, K::Trap);
    AddRecipe(3, {K::Quartz}, K::QuartzBomb);
}

void FindRecipes::AddRecipe(int level, std::vector<FindKinds> findKinds, FindKinds newKind) {
    FindRecipe recipe(level, std::move(findKinds), newKind);
    // Copied out first, because the recipe is moved into the map in the same call that takes the
    // key.
    std::string code = recipe.code;
    recipes_.Add(code, std::move(recipe));
}

bool FindRecipes::IsRecipe(std::vector<FindKinds>& findKinds) const {
    const FindRecipe* recipe = recipes_.Get(FindRecipe::GetCode(findKinds));
    if (!recipe) return false;
    if (!CurrentLevel::IsAvBookOfRecipes()) return false;
    if (WorkshopLevel() < recipe->level) return false;
    // Without a current level there is no number to compare, so the answer is false.
    const ILevelRules* level = CurrentLevel::Get();
    return level && level->Number() >= ResultMinLevel(*recipe);
}

const FindRecipe* FindRecipes::GetRecipe(std::vector<FindKinds>& findKinds) const {
    return recipes_.Get(FindRecipe::GetCode(findKinds));
}

const FindRecipe* FindRecipes::GetRecipe(FindKinds findKind) const {
    for (const auto& [code, recipe] : recipes_)
        if (recipe.newKind == findKind) return &recipe;
    return nullptr;
}

int FindRecipes::GetLevelForRecipe(FindKinds findKind) const {
    const FindRecipe* recipe = GetRecipe(findKind);
    return recipe ? recipe->level : 0;
}

// A kind that no recipe makes has level 0, so it counts as reached even at workshop level 0.
bool FindRecipes::IsReachedLevel(FindKinds findKind) const { return WorkshopLevel() >= GetLevelForRecipe(findKind); }

// For Ice and minLevel 0 only the Water recipe comes back; for 16 the Candy recipe comes first,
// then Water.
std::vector<const FindRecipe*> FindRecipes::GetRecipesForComponent(FindKinds component, int minLevel) const {
    std::vector<const FindRecipe*> found;
    for (const auto& [code, recipe] : recipes_) {
        if (ResultMinLevel(recipe) > minLevel) continue;
        if (std::find(recipe.findKinds.begin(), recipe.findKinds.end(), component) != recipe.findKinds.end())
            found.push_back(&recipe);
    }
    return found;
}

// Only the result's level counts, not the components': Ice has minLevel 16, but Ice into Water
// gives 0. An unknown result also gives 0 and so holds nothing back.
int FindRecipes::ResultMinLevel(const FindRecipe& recipe) const {
    const sFind* result = dictionary_ ? dictionary_->GetSFind(recipe.newKind) : nullptr;
    return result ? result->minLevel : 0;
}
