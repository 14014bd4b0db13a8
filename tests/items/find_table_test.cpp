/*
 * Pins the contents of the finds dictionary: the kind numbers and names, one row per kind, the
 * categories, and the feature records beside them. Expected values are written out by hand, and
 * many lists are compared in the order in which the tables iterate. That order is part of what is
 * tested, as lookups by category, by action and for the first instrument follow it. A new or moved
 * row therefore changes counts and lists in several tests at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ItemsWorld.h"
#include "localisation/kinds/LocalStrings.h"

using K = FindKinds;
using T = FindTypes;
using A = ActionTypes;
using V = TrollTypes;

namespace {

// Returns the kinds as the map iterates them, which is the order of the rows and not of the
// numbers.
std::vector<FindKinds> TableOrder(const FindsDictionary& d) {
    std::vector<FindKinds> kinds;
    for (const auto& [kind, find] : d.mapFinds()) kinds.push_back(kind);
    return kinds;
}

}  // namespace

// Saved games hold these numbers, so a kind must keep its own. A new kind put in between would
// shift those after it.
TEST(ItemsKinds, NumbersAreTheSavedOnesAndTheGapNamesNoKind) {
    EXPECT_EQ(static_cast<int>(K::None), 42);
    EXPECT_EQ(static_cast<int>(K::Question), 58);
    EXPECT_EQ(static_cast<int>(K::RebirthRing), 77);
    EXPECT_EQ(static_cast<int>(K::RangerCoat), 88);
    // The ten numbers from 78 to 87 are invalid and give an empty name, not an error.
    for (int n = 78; n <= 87; ++n) {
        EXPECT_FALSE(IsValidFindKind(n)) << n;
        EXPECT_TRUE(FindKindName(static_cast<FindKinds>(n)).empty()) << n;
    }
    EXPECT_TRUE(IsValidFindKind(88));
    // A set drops repeats, so two kinds with the same name would leave fewer than 79.
    std::set<std::string_view> names;
    for (FindKinds k : kAllFindKinds) names.insert(FindKindName(k));
    EXPECT_EQ(names.size(), 79u);
    // The odd spellings are fixed on purpose: picture paths and text keys are built from these
    // names, so a corrected spelling would no longer find them.
    EXPECT_EQ(FindKindName(K::SunMagigWand), "SunMagigWand");
    EXPECT_EQ(FindKindName(K::SwordSaphire), "SwordSaphire");
}

TEST_F(ItemsWorld, EveryKindAndCategoryHasItsRowAndNothingElseDoes) {
    const auto& d = dictionary();
    EXPECT_EQ(d.mapFinds().size(), 79u);
    for (FindKinds k : kAllFindKinds) {
        const sFind* f = d.GetSFind(k);
        ASSERT_NE(f, nullptr) << FindKindName(k);
        // The row repeats its own key, and the two must agree.
        EXPECT_EQ(f->findKind, k);
    }
    // A number without a row gives nullptr, so callers can ask without checking it first.
    EXPECT_EQ(d.GetSFind(static_cast<FindKinds>(80)), nullptr);
    for (int t = 0; t < kFindTypesCount; ++t) {
        const sFindType* type = d.GetSType(static_cast<FindTypes>(t));
        ASSERT_NE(type, nullptr);
        // The category names must stand together in the text keys, in the order of the categories:
        // category t has the key of FINDKIND_FOOD plus t.
        EXPECT_EQ(KeyIndex(type->name), KeyIndex(LocalStrings::FINDKIND_FOOD) + t);
    }
    EXPECT_EQ(d.GetSType(static_cast<FindTypes>(9)), nullptr);
    // A kind can have a row in several of these tables, as Fish has among food and instruments, so
    // the six sizes add up to 83 and not to the 79 kinds.
    EXPECT_EQ(d.mapFindsEat().size(), 14u);
    EXPECT_EQ(d.mapFindsSeeds().size(), 7u);
    EXPECT_EQ(d.mapFindsWeapons().size(), 24u);
    EXPECT_EQ(d.mapFindsPotions().size(), 6u);
    EXPECT_EQ(d.mapFindsInstruments().size(), 30u);
    EXPECT_EQ(d.mapFindsMods().size(), 2u);
}

TEST_F(ItemsWorld, CategoriesHoldTheirCountsAndNoneHoldsTheTwoMarkers) {
    std::map<FindTypes, std::vector<FindKinds>> byType;
    for (const auto& [kind, find] : dictionary().mapFinds()) byType[find.type].push_back(kind);
    // The nine counts add up to 79, so each kind is accounted for in one category.
    const std::map<FindTypes, size_t> counts = {{T::FOOD, 9},       {T::RESOURCE, 15}, {T::WEAPON, 23},
                                                {T::MATERIALS, 9},  {T::INSTRUMENT, 12}, {T::POTION, 6},
                                                {T::ATTIRES, 3},    {T::PEARL, 0},      {T::NONE, 2}};
    // Asking for PEARL, which no row has, makes an empty list in the map, so its size reads as 0.
    for (auto [type, n] : counts) EXPECT_EQ(byType[type].size(), n) << static_cast<int>(type);
    EXPECT_EQ(byType[T::NONE], (std::vector<FindKinds>{K::None, K::Question}));
    // The category PEARL is empty although a kind called Pearl exists; that one is a resource.
    EXPECT_EQ(dictionary().GetSFind(K::Pearl)->type, T::RESOURCE);
}

TEST_F(ItemsWorld, TableOrderIsNotNumberOrderAndTheBookComesLast) {
    std::vector<FindKinds> order = TableOrder(dictionary());
    ASSERT_EQ(order.size(), 79u);
    EXPECT_EQ(std::vector<FindKinds>(order.begin(), order.begin() + 5),
              (std::vector<FindKinds>{K::Acorn, K::Water, K::Blueberry, K::Cowberry, K::Fish}));
    // None has the number 42, yet stands third from the end, which shows that the table is not
    // sorted by number.
    EXPECT_EQ(std::vector<FindKinds>(order.end() - 3, order.end()),
              (std::vector<FindKinds>{K::None, K::Question, K::Book}));
}

TEST_F(ItemsWorld, SpecialFindsAndQuestFindsAreTheMarkedRows) {
    std::vector<std::pair<FindKinds, int>> shelf;
    std::vector<FindKinds> quests;
    for (const auto& [kind, find] : dictionary().mapFinds()) {
        // kNoShelf marks a row without a place on the shelf; the other rows count as special
        // finds.
        if (find.shelfNumber != sFind::kNoShelf) shelf.emplace_back(kind, find.shelfNumber);
        if (find.isQuest) quests.push_back(kind);
    }
    // Listed in row order, not by shelf number, so the numbers run 8, 13, 14, 7 and so on.
    // Together they cover 7 to 14 once each.
    const std::vector<std::pair<FindKinds, int>> expectedShelf = {
        {K::Boots, 8},           {K::RebirthRing, 13},    {K::RangerCoat, 14},       {K::WinterSpiderCoat, 7},
        {K::PaidCroxySpear, 12}, {K::PaidKradichGun, 9},  {K::PaidSquashyArmor, 11}, {K::PaidGordyArmor, 10}};
    EXPECT_EQ(shelf, expectedShelf);
    // The quest mark does not depend on category: the list mixes resources, weapons, instruments
    // and an attire. These are the finds that may not be dropped.
    EXPECT_EQ(quests, (std::vector<FindKinds>{K::Pearl, K::SunStone, K::FireIce, K::TreeSeed, K::Scroll,
                                               K::InkOfEternity, K::SpiderBlood, K::WinterSpiderCoat,
                                               K::SunMagigWand, K::QuartzAxe, K::Book}))
        << Names(quests);
}

TEST_F(ItemsWorld, RowsCarryTheirValues) {
    struct Case {
        FindKinds kind;
        FindTypes type;
        int minLevel, cost;
        ActionTypes action;
    };
    // A sample across the categories, with the less usual values: cost 0 for Water, action None
    // for Garbage, and minimum levels up to the 60 of Question.
    const Case cases[] = {
        {K::Acorn, T::FOOD, 0, 2, A::Hand},           {K::Water, T::FOOD, 0, 0, A::Hand},
        {K::Fish, T::FOOD, 0, 3, A::Fish},            {K::Candy, T::FOOD, 16, 2, A::Hand},
        {K::Quartz, T::RESOURCE, 0, 15, A::Mine},     {K::Root, T::RESOURCE, 0, 5, A::Hack},
        {K::Pearl, T::RESOURCE, 0, 1000, A::Hand},    {K::SunStone, T::RESOURCE, 30, 1000, A::Hand},
        {K::TreeSeed, T::RESOURCE, 28, 20, A::Hand},  {K::Boots, T::INSTRUMENT, 0, 9, A::Hand},
        {K::Scroll, T::INSTRUMENT, 27, 8, A::Hand},   {K::RangerCoat, T::INSTRUMENT, 13, 100, A::Hand},
        {K::Garbage, T::MATERIALS, 0, 1, A::None},    {K::GoldenCoin, T::MATERIALS, 0, 9, A::Hand},
        {K::PotionHealth, T::POTION, 0, 6, A::Hand},  {K::WinterSpiderCoat, T::WEAPON, 16, 200, A::Hand},
        {K::PaidGordyArmor, T::WEAPON, 25, 100, A::Hand}, {K::GoldenNecklace, T::ATTIRES, 9, 3, A::Hand},
        {K::Question, T::NONE, 60, 0, A::Hand},       {K::Book, T::ATTIRES, 14, 3, A::Hand},
    };
    for (const Case& c : cases) {
        const sFind& f = *dictionary().GetSFind(c.kind);
        SCOPED_TRACE(std::string(FindKindName(c.kind)));
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(f.minLevel, c.minLevel);
        EXPECT_EQ(f.cost, c.cost);
        EXPECT_EQ(f.action, c.action);
    }
}

TEST_F(ItemsWorld, TextKeysFollowTheKindNameButForThreeRows) {
    // The three rows whose texts are not keyed by their own kind name. Question uses the keys of
    // None, so two rows share the same three texts.
    const std::map<FindKinds, std::string> stems = {
        {K::StoneOfHealing, "StoneOfHealth"}, {K::PrincessArmor, "ArmorPrincess"}, {K::Question, "None"}};
    for (const auto& [kind, find] : dictionary().mapFinds()) {
        auto it = stems.find(kind);
        // PrincessArmor gives the stem "FIND_ArmorPrincess" and Acorn "FIND_Acorn"; the endings
        // _n, _d and _s select name, description and short description.
        std::string stem = "FIND_" + (it != stems.end() ? it->second : std::string(FindKindName(kind)));
        EXPECT_EQ(KeyName(find.lName), stem + "_n");
        EXPECT_EQ(KeyName(find.lDescription), stem + "_d");
        EXPECT_EQ(KeyName(find.lShortDescription), stem + "_s");
    }
}

TEST_F(ItemsWorld, EveryKindButNoneHasItsPicture) {
    for (const auto& [kind, find] : dictionary().mapFinds()) {
        std::string expected = kind == K::None ? "" : "Finds/" + std::string(FindKindName(kind));
        EXPECT_EQ(find.mainSprite, expected);
        // The manager must give the same path as the row.
        EXPECT_EQ(manager->GetFindSprite(kind), expected);
    }
    // An unknown number gives an empty path here, whereas creating a find from it throws.
    EXPECT_EQ(manager->GetFindSprite(static_cast<FindKinds>(80)), "");
}

TEST_F(ItemsWorld, KindsByCategoryAndLevel) {
    struct Case {
        FindTypes type;
        int level;
        std::vector<FindKinds> kinds;
    };
    // The minimum level is inclusive: Candy has 16, so it is absent at level 15 and present at 16.
    // Level -1 excludes even the rows with minimum 0. The lists keep row order.
    const Case cases[] = {
        {T::FOOD, 15, {K::Acorn, K::Water, K::Blueberry, K::Cowberry, K::Fish, K::SeaBuckthorn, K::Spice}},
        {T::FOOD, 16, {K::Acorn, K::Water, K::Blueberry, K::Cowberry, K::Fish, K::SeaBuckthorn, K::Spice, K::Candy, K::IceBerry}},
        {T::ATTIRES, 9, {K::GoldenNecklace}},
        {T::ATTIRES, 14, {K::GoldenNecklace, K::GoldenNecklaceWithSapphire, K::Book}},
        {T::POTION, 0, {K::SeaBuckthornJam, K::BlueberryJam, K::CowberryJam, K::PotionAttack, K::PotionDefend, K::PotionHealth}},
        {T::PEARL, 100, {}},
        {T::NONE, -1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictionary().GetFindKinds(c.type, c.level), c.kinds)
            << static_cast<int>(c.type) << " @" << c.level << ": " << Names(dictionary().GetFindKinds(c.type, c.level));

    // NONE as the argument stands for all categories and not for the category NONE. The 79 rows
    // less None and Question leave 77.
    std::vector<FindKinds> all = dictionary().GetFindKinds(T::NONE, 100);
    ASSERT_EQ(all.size(), 77u);
    EXPECT_EQ(std::vector<FindKinds>(all.begin(), all.begin() + 5),
              (std::vector<FindKinds>{K::Acorn, K::Water, K::Blueberry, K::Cowberry, K::Fish}));
    // Question stands just before Book in the table, so seeing GoldenNecklaceWithSapphire there
    // shows that both markers were skipped.
    EXPECT_EQ(std::vector<FindKinds>(all.end() - 2, all.end()), (std::vector<FindKinds>{K::GoldenNecklaceWithSapphire, K::Book}));
    // Question's minLevel 60 is no reason for its absence: category NONE is never listed.
    std::vector<FindKinds> late = dictionary().GetFindKinds(T::NONE, 1000);
    EXPECT_EQ(std::count(late.begin(), late.end(), K::Question), 0);
    EXPECT_EQ(std::count(late.begin(), late.end(), K::None), 0);
}

TEST_F(ItemsWorld, ResourcesForAnInstrument) {
    // Compared in row order. An action that no find needs, such as Bow, gives an empty list.
    const std::pair<ActionTypes, std::vector<FindKinds>> cases[] = {
        {A::Mine, {K::Quartz, K::GoldenOre, K::IronOre, K::Sapphire, K::Ice, K::FireIce}},
        {A::Hack, {K::Root, K::Wood}},
        {A::Fish, {K::Fish}},
        {A::None, {K::Garbage}},
        {A::Bow, {}},
    };
    for (const auto& [action, kinds] : cases)
        EXPECT_EQ(dictionary().GetResourcesForInstrument(action), kinds) << static_cast<int>(action);
    // The rest are gathered by hand: 79 less the 6 mined, 2 hacked, 1 fished and 1 without action
    // leaves 69, so no row has an action beyond these five.
    EXPECT_EQ(dictionary().GetResourcesForInstrument(A::Hand).size(), 79u - 6 - 2 - 1 - 1);
}

TEST_F(ItemsWorld, InstrumentForEveryActionIsTheFirstInstrumentRow) {
    // Several instruments can serve one action, and the answer is the one whose row comes first.
    // Moving a row in the table can therefore change which instrument is returned.
    const std::map<ActionTypes, FindKinds> expected = {
        {A::Hack, K::StoneAxe},        {A::Mine, K::Pickax},           {A::Fish, K::FishingRod},
        {A::Torch, K::Torch},          {A::Bow, K::Bow},               {A::Tame, K::Fish},
        {A::Bomb, K::QuartzBomb},      {A::Attack, K::Cudgel},         {A::Hill, K::StoneOfHealing},
        {A::HeavyArmor, K::ShieldSteel}, {A::PrincessArmor, K::PrincessArmor}, {A::Fireball, K::SunMagigWand},
        {A::Trap, K::Trap},            {A::Terramorph, K::Scroll},     {A::FinderArmor, K::PaidSquashyArmor},
        {A::ScoutActions, K::RangerCoat}};
    // Runs past both ends of the expected actions, so numbers that name no action are covered too;
    // these, and actions without an instrument, give None.
    for (int a = -1; a <= 25; ++a) {
        auto action = static_cast<ActionTypes>(a);
        auto it = expected.find(action);
        EXPECT_EQ(dictionary().GetInstrumentForAction(action), it == expected.end() ? K::None : it->second) << a;
    }
    for (const auto& [kind, instrument] : dictionary().mapFindsInstruments()) EXPECT_EQ(instrument.probBroke, 0.0f);
}

TEST_F(ItemsWorld, WeaponValuesGoToTheirUnitKindOnly) {
    struct Case {
        FindKinds weapon;
        TrollTypes unit;
        int attack, defence;
    };
    // Many weapons appear twice, once for the unit that may use them and once for another:
    // SwordSteel gives 2 attack to a warrior and 0 to a scout. The last six lines are for weapons
    // that serve any unit.
    const Case cases[] = {
        {K::SwordSteel, V::WARRIOR, 2, 0},     {K::SwordSteel, V::SCOUT, 0, 0},
        {K::ShieldSteel, V::WARRIOR, 0, 2},    {K::ShieldSteel, V::SCOUT, 0, 0},
        {K::Bow, V::SCOUT, 2, 0},              {K::Bow, V::WARRIOR, 0, 0},
        {K::Crossbow, V::SCOUT, 6, 0},         {K::MagicWand, V::PRINCESS, 1, 0},
        {K::MagicWand, V::FINDER, 0, 0},       {K::PrincessArmor, V::PRINCESS, 0, 3},
        {K::PaidGordyArmor, V::PRINCESS, 0, 6}, {K::PaidSquashyArmor, V::FINDER, 0, 6},
        {K::PaidSquashyArmor, V::PRINCESS, 0, 0}, {K::PaidKradichGun, V::SCOUT, 8, 0},
        {K::PaidCroxySpear, V::WARRIOR, 8, 0},
        {K::ShieldWooden, V::FINDER, 0, 1},    {K::ShieldWooden, V::PRINCESS, 0, 1},
        {K::WinterSpiderCoat, V::SCOUT, 0, 3}, {K::WinterSpiderCoat, V::PRINCESS, 0, 3},
        {K::RangerCoat, V::WARRIOR, 0, 5},     {K::RangerCoat, V::PRINCESS, 0, 5},
    };
    for (const Case& c : cases) {
        const sFindWeapon* w = dictionary().GetSFindWeapon(c.weapon);
        ASSERT_NE(w, nullptr) << FindKindName(c.weapon);
        // Both values are checked for each pair, so an attack value stored as defence would show
        // up.
        EXPECT_EQ(w->GetAttack(c.unit), c.attack) << FindKindName(c.weapon) << " for " << static_cast<int>(c.unit);
        EXPECT_EQ(w->GetDefence(c.unit), c.defence) << FindKindName(c.weapon) << " for " << static_cast<int>(c.unit);
    }
    // The unit NONE on a weapon means that it is for everyone. Only three rows have it, and their
    // values hold for each unit asked above.
    std::vector<FindKinds> everyone;
    for (const auto& [kind, w] : dictionary().mapFindsWeapons())
        if (w.trollType == V::NONE) everyone.push_back(kind);
    EXPECT_EQ(everyone, (std::vector<FindKinds>{K::ShieldWooden, K::WinterSpiderCoat, K::RangerCoat}));
    // Explosion is a value of its own, read without a unit.
    EXPECT_EQ(dictionary().GetSFindWeapon(K::QuartzBomb)->explosion, 20);
    EXPECT_EQ(dictionary().GetSFindWeapon(K::Trap)->explosion, 15);
    EXPECT_EQ(dictionary().GetSFindWeapon(K::Cudgel)->explosion, 0);
}

// The arguments are plain ints side by side, so swapping defence and attack would still compile.
// The different numbers 1, 2 and 3 show which field each one reaches, and potions follow the same
// order.
TEST(ItemsRecords, WeaponTakesDefenceBeforeAttack) {
    sFindWeapon w(1, 2, 3, V::SCOUT);
    EXPECT_EQ(w.defend, 1);
    EXPECT_EQ(w.attack, 2);
    EXPECT_EQ(w.explosion, 3);
    sFindPotion p(4, 5);
    EXPECT_EQ(p.defend, 4);
    EXPECT_EQ(p.attack, 5);
}

TEST_F(ItemsWorld, FeatureRecordsHoldTheirValuesAndMissingFeaturesAreNone) {
    const sFindEat& health = *dictionary().GetSFindEat(K::PotionHealth);
    EXPECT_EQ(health.health, 8);
    EXPECT_EQ(health.power, 5);
    EXPECT_TRUE(health.isAntidote);
    EXPECT_EQ(dictionary().GetSFindEat(K::CowberryJam)->health, 2);
    EXPECT_FALSE(dictionary().GetSFindEat(K::Acorn)->isAntidote);
    EXPECT_EQ(dictionary().GetSFindPotion(K::BlueberryJam)->attack, 2);
    EXPECT_EQ(dictionary().GetSFindPotion(K::SeaBuckthornJam)->defend, 2);
    EXPECT_EQ(dictionary().GetSFindMod(K::Boots)->step, 1);
    // A modifier fills only the values that it changes: Loupe leaves step at 0 and has 5 for
    // treasure.
    EXPECT_EQ(dictionary().GetSFindMod(K::Loupe)->step, 0);
    EXPECT_EQ(dictionary().GetSFindMod(K::Loupe)->treasure, 5);
    // The record's action is what the fish does as an instrument, Tame, and differs from the Fish
    // action in its own row, which is how it is obtained.
    EXPECT_EQ(dictionary().GetSFindInstrument(K::Fish)->action, A::Tame);

    // Category and features are separate: Spice is in the category FOOD but has no eating record,
    // and PotionHealth is in POTION but is eaten and has no potion record.
    EXPECT_EQ(dictionary().GetSFindEat(K::Spice), nullptr);
    EXPECT_EQ(dictionary().GetSFindPotion(K::CowberryJam), nullptr);
    EXPECT_EQ(dictionary().GetSFindPotion(K::PotionHealth), nullptr);
    EXPECT_EQ(dictionary().GetSFindSeed(K::Wood), nullptr);
    EXPECT_NE(dictionary().GetSFindSeed(K::IceBerry), nullptr);
    EXPECT_EQ(dictionary().GetSFindInstrument(K::Loupe), nullptr);
}

// Finds keep pointers to their records, so a second build must leave the rows at the same
// addresses or finds already made would point at dead rows.
TEST_F(ItemsWorld, BuildingTwiceKeepsTheRecordsInPlace) {
    const sFind* acorn = dictionary().GetSFind(K::Acorn);
    const FindRecipe* jam = recipes().GetRecipe(K::BlueberryJam);
    // Fills the tables again on the same manager.
    manager->Initialize();
    EXPECT_EQ(dictionary().GetSFind(K::Acorn), acorn);
    EXPECT_EQ(recipes().GetRecipe(K::BlueberryJam), jam);
    // The sizes are unchanged, so the second build added no row twice.
    EXPECT_EQ(dictionary().mapFinds().size(), 79u);
    EXPECT_EQ(recipes().recipes().size(), 40u);
}
