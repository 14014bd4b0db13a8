// The rows of the item table, in the order the queries walk them.
#include <stdexcept>
#include <string>

#include "items/FindsAssets.h"
#include "items/FindsDictionary.h"

namespace {

using K = FindKinds;
using T = FindTypes;
using A = ActionTypes;
using V = TrollTypes;

constexpr bool kQuest = true;
// Marks finds that have no place on the magic shelf; -10 lies outside the shelf numbers 7 to 14.
constexpr int kNoShelf = sFind::kNoShelf;

// The name part of a kind's text keys: the kind's own name but for three kinds.
std::string TextKeyStem(FindKinds kind) {
    // Question borrows the texts of None, so both kinds show the same name and descriptions. For
    // StoneOfHealing the key begins FIND_StoneOfHealth, while its picture still uses the kind's
    // own name.
    switch (kind) {
        case K::StoneOfHealing: return "StoneOfHealth";
        case K::PrincessArmor: return "ArmorPrincess";
        case K::Question: return "None";
        default: return std::string(FindKindName(kind));
    }
}

LocalStrings TextKey(FindKinds kind, const char* suffix) {
    std::string name = "FIND_" + TextKeyStem(kind) + suffix;
    auto key = ParseLocalStrings(name);
    // A missing key stops the table from being built, so a new kind needs its _n, _d and _s keys
    // in LocalStrings first.
    if (!key) throw std::logic_error("no text key " + name);
    return *key;
}

}  // namespace

void FindsDictionary::AddTypes() {
    // The position of a name becomes the number of its category, so the list must keep the order
    // of FindTypes. A new category needs its name here too: a slot left out at the end is
    // zero-filled and takes the key numbered 0.
    const LocalStrings names[kFindTypesCount] = {
        LocalStrings::FINDKIND_FOOD,   LocalStrings::FINDKIND_RESOURCE,   LocalStrings::FINDKIND_WEAPON,
        LocalStrings::FINDKIND_MATERIALS, LocalStrings::FINDKIND_INSTRUMENT, LocalStrings::FINDKIND_POTION,
        LocalStrings::FINDKIND_ATTIRES, LocalStrings::FINDKIND_PEARL,    LocalStrings::FINDKIND_NONE};
    for (int i = 0; i < kFindTypesCount; ++i) findTypes_.Add(static_cast<FindTypes>(i), names[i]);
}

void FindsDictionary::AddFinds(const FindsAssets& assets) {
    // Arguments in the record's order: kind, category, quest, minLevel, cost, shelf, action.
    auto add = [&](K kind, T type, bool isQuest, int minLevel, int cost, int shelf, A action) {
        // The kind is passed twice, as the table's key and as the record's own findKind. The
        // suffixes _n, _d and _s fill lName, lDescription and lShortDescription.
        mapFinds_.Add(kind, kind, type, isQuest, minLevel, cost, shelf, action, assets.GetSprite(kind),
                      TextKey(kind, "_n"), TextKey(kind, "_d"), TextKey(kind, "_s"));
    };
    add(K::Acorn, T::FOOD, false, 0, 2, kNoShelf, A::Hand);
    add(K::Water, T::FOOD, false, 0, 0, kNoShelf, A::Hand);
    add(K::Blueberry, T::FOOD, false, 0, 1, kNoShelf, A::Hand);
    add(K::Cowberry, T::FOOD, false, 0, 1, kNoShelf, A::Hand);
    // Gathered with A::Fish, which the instrument table gives to FishingRod; the fish itself in
    // turn enables A::Tame there.
    add(K::Fish, T::FOOD, false, 0, 3, kNoShelf, A::Fish);
    add(K::SeaBuckthorn, T::FOOD, false, 0, 1, kNoShelf, A::Hand);
    add(K::Spice, T::FOOD, false, 0, 5, kNoShelf, A::Hand);
    add(K::Candy, T::FOOD, false, 16, 2, kNoShelf, A::Hand);
    add(K::IceBerry, T::FOOD, false, 16, 2, kNoShelf, A::Hand);

    // A::Mine leads GetInstrumentForAction to Pickax, and A::Hack in the rows below leads it to
    // StoneAxe.
    add(K::Quartz, T::RESOURCE, false, 0, 15, kNoShelf, A::Mine);
    add(K::GoldenOre, T::RESOURCE, false, 0, 3, kNoShelf, A::Mine);
    add(K::Grass, T::RESOURCE, false, 0, 1, kNoShelf, A::Hand);
    add(K::IronOre, T::RESOURCE, false, 0, 2, kNoShelf, A::Mine);
    add(K::Flower, T::RESOURCE, false, 0, 5, kNoShelf, A::Hand);
    add(K::Root, T::RESOURCE, false, 0, 5, kNoShelf, A::Hack);
    add(K::Sapphire, T::RESOURCE, false, 0, 5, kNoShelf, A::Mine);
    add(K::Stone, T::RESOURCE, false, 0, 1, kNoShelf, A::Hand);
    add(K::Wood, T::RESOURCE, false, 0, 2, kNoShelf, A::Hack);
    add(K::Sand, T::RESOURCE, false, 0, 4, kNoShelf, A::Hand);
    add(K::Pearl, T::RESOURCE, kQuest, 0, 1000, kNoShelf, A::Hand);
    add(K::SunStone, T::RESOURCE, kQuest, 30, 1000, kNoShelf, A::Hand);
    add(K::Ice, T::RESOURCE, false, 16, 1, kNoShelf, A::Mine);
    add(K::FireIce, T::RESOURCE, kQuest, 16, 1, kNoShelf, A::Mine);
    add(K::TreeSeed, T::RESOURCE, kQuest, 28, 20, kNoShelf, A::Hand);

    add(K::Pickax, T::INSTRUMENT, false, 0, 4, kNoShelf, A::Hand);
    add(K::StoneAxe, T::INSTRUMENT, false, 0, 3, kNoShelf, A::Hand);
    add(K::FishingRod, T::INSTRUMENT, false, 0, 4, kNoShelf, A::Hand);
    add(K::Torch, T::INSTRUMENT, false, 0, 4, kNoShelf, A::Hand);
    add(K::Loupe, T::INSTRUMENT, false, 0, 4, kNoShelf, A::Hand);
    // The category does not decide the features: Boots are listed as an instrument but have no
    // instrument row, only one in AddMods.
    add(K::Boots, T::INSTRUMENT, false, 0, 9, 8, A::Hand);
    add(K::SpyGlass, T::INSTRUMENT, false, 0, 4, kNoShelf, A::Hand);
    add(K::StoneOfHealing, T::INSTRUMENT, false, 0, 8, kNoShelf, A::Hand);
    add(K::Scroll, T::INSTRUMENT, kQuest, 27, 8, kNoShelf, A::Hand);
    add(K::TorchCrystal, T::INSTRUMENT, false, 0, 5, kNoShelf, A::Hand);
    add(K::RebirthRing, T::INSTRUMENT, false, 13, 100, 13, A::Hand);
    add(K::RangerCoat, T::INSTRUMENT, false, 13, 100, 14, A::Hand);

    add(K::Rope, T::MATERIALS, false, 0, 3, kNoShelf, A::Hand);
    add(K::Glass, T::MATERIALS, false, 0, 4, kNoShelf, A::Hand);
    add(K::GoldBar, T::MATERIALS, false, 0, 5, kNoShelf, A::Hand);
    add(K::IronBar, T::MATERIALS, false, 0, 3, kNoShelf, A::Hand);
    add(K::Board, T::MATERIALS, false, 0, 3, kNoShelf, A::Hand);
    add(K::GoldenCoin, T::MATERIALS, false, 0, 9, kNoShelf, A::Hand);
    // No instrument row has A::None, so GetInstrumentForAction finds nothing for Garbage and
    // returns None.
    add(K::Garbage, T::MATERIALS, false, 0, 1, kNoShelf, A::None);
    add(K::InkOfEternity, T::MATERIALS, kQuest, 16, 6, kNoShelf, A::Hand);
    add(K::SpiderBlood, T::MATERIALS, kQuest, 16, 1, kNoShelf, A::Hand);

    // The jams are potions by category, yet they also have food rows; of the three, only
    // CowberryJam has no row in AddPotions.
    add(K::SeaBuckthornJam, T::POTION, false, 0, 3, kNoShelf, A::Hand);
    add(K::BlueberryJam, T::POTION, false, 0, 3, kNoShelf, A::Hand);
    add(K::CowberryJam, T::POTION, false, 0, 3, kNoShelf, A::Hand);
    add(K::PotionAttack, T::POTION, false, 0, 6, kNoShelf, A::Hand);
    add(K::PotionDefend, T::POTION, false, 0, 6, kNoShelf, A::Hand);
    add(K::PotionHealth, T::POTION, false, 0, 6, kNoShelf, A::Hand);

    add(K::Cudgel, T::WEAPON, false, 0, 2, kNoShelf, A::Hand);
    add(K::Sling, T::WEAPON, false, 0, 2, kNoShelf, A::Hand);
    add(K::ShieldWooden, T::WEAPON, false, 0, 5, kNoShelf, A::Hand);
    add(K::ShieldSteel, T::WEAPON, false, 0, 8, kNoShelf, A::Hand);
    add(K::SwordSteel, T::WEAPON, false, 0, 8, kNoShelf, A::Hand);
    add(K::Bow, T::WEAPON, false, 0, 5, kNoShelf, A::Hand);
    add(K::BowSaphire, T::WEAPON, false, 10, 6, kNoShelf, A::Hand);
    add(K::ShieldSapphire, T::WEAPON, false, 0, 6, kNoShelf, A::Hand);
    add(K::SwordSaphire, T::WEAPON, false, 0, 6, kNoShelf, A::Hand);
    // Shelf numbers run across categories, each used once in this table: 7 here, 8 for Boots, 9 to
    // 12 for the Paid rows, 13 and 14 for RebirthRing and RangerCoat.
    add(K::WinterSpiderCoat, T::WEAPON, kQuest, 16, 200, 7, A::Hand);
    add(K::QuartzBomb, T::WEAPON, false, 21, 6, kNoShelf, A::Hand);
    add(K::Crossbow, T::WEAPON, false, 28, 9, kNoShelf, A::Hand);
    add(K::MagicWand, T::WEAPON, false, 24, 8, kNoShelf, A::Hand);
    add(K::SunMagigWand, T::WEAPON, kQuest, 30, 9, kNoShelf, A::Hand);
    add(K::QuartzAxe, T::WEAPON, kQuest, 29, 30, kNoShelf, A::Hand);
    add(K::Trap, T::WEAPON, false, 24, 2, kNoShelf, A::Hand);
    add(K::Armor, T::WEAPON, false, 29, 5, kNoShelf, A::Hand);
    add(K::Mace, T::WEAPON, false, 27, 6, kNoShelf, A::Hand);
    add(K::PrincessArmor, T::WEAPON, false, 24, 6, kNoShelf, A::Hand);
    add(K::PaidCroxySpear, T::WEAPON, false, 11, 100, 12, A::Hand);
    add(K::PaidKradichGun, T::WEAPON, false, 11, 100, 9, A::Hand);
    add(K::PaidSquashyArmor, T::WEAPON, false, 11, 100, 11, A::Hand);
    add(K::PaidGordyArmor, T::WEAPON, false, 25, 100, 10, A::Hand);

    add(K::GoldenNecklace, T::ATTIRES, false, 9, 3, kNoShelf, A::Hand);
    add(K::GoldenNecklaceWithSapphire, T::ATTIRES, false, 10, 4, kNoShelf, A::Hand);
    // This row gives None a record, so a lookup by None succeeds; its picture name is empty, and
    // its NONE category keeps it out of GetFindKinds.
    add(K::None, T::NONE, false, 0, 0, kNoShelf, A::Hand);
    add(K::Question, T::NONE, false, 60, 0, kNoShelf, A::Hand);
    // The book comes last, after the two rows of no category.
    add(K::Book, T::ATTIRES, kQuest, 14, 3, kNoShelf, A::Hand);
}

// A food row is what makes FindsFactory add the eating feature, whatever the category: TreeSeed is
// a resource and StoneOfHealing an instrument.
void FindsDictionary::AddFoods() {
    // health, power, antidote
    auto add = [&](K kind, int health, int power, bool isAntidote) { mapFindsEat_.Add(kind, health, power, isAntidote); };
    add(K::Acorn, 0, 1, false);
    add(K::Water, 0, 1, false);
    add(K::Blueberry, 0, 1, false);
    // Health and power are both 0 here; the jam's effect is the attack of 2 in its potion row.
    add(K::BlueberryJam, 0, 0, false);
    add(K::Cowberry, 1, 1, false);
    add(K::CowberryJam, 2, 1, false);
    add(K::Fish, 0, 1, false);
    add(K::SeaBuckthorn, 0, 1, false);
    add(K::SeaBuckthornJam, 0, 0, false);
    add(K::IceBerry, 1, 0, false);
    // PotionHealth is a potion by category but works through this row alone: it has none in
    // AddPotions.
    add(K::PotionHealth, 8, 5, true);
    add(K::Candy, 3, 0, true);
    add(K::StoneOfHealing, 2, 0, true);
    add(K::TreeSeed, 2, 0, true);
}

void FindsDictionary::AddInstruments() {
    // No instrument breaks.
    auto add = [&](K kind, A action) { mapFindsInstruments_.Add(kind, action, 0.0f); };
    add(K::StoneAxe, A::Hack);
    add(K::Pickax, A::Mine);
    add(K::FishingRod, A::Fish);
    add(K::Torch, A::Torch);
    add(K::TorchCrystal, A::Torch);
    add(K::Bow, A::Bow);
    add(K::BowSaphire, A::Bow);
    add(K::Crossbow, A::Bow);
    add(K::Sling, A::Bow);
    add(K::Fish, A::Tame);
    add(K::QuartzBomb, A::Bomb);
    add(K::Cudgel, A::Attack);
    add(K::SwordSteel, A::Attack);
    add(K::SwordSaphire, A::Attack);
    add(K::StoneOfHealing, A::Hill);
    add(K::ShieldSteel, A::HeavyArmor);
    add(K::ShieldSapphire, A::HeavyArmor);
    add(K::Armor, A::HeavyArmor);
    add(K::PrincessArmor, A::PrincessArmor);
    // SunMagigWand stands before MagicWand, so it is what GetInstrumentForAction returns for
    // A::Fireball; swapping the rows would change that.
    add(K::SunMagigWand, A::Fireball);
    add(K::QuartzAxe, A::Attack);
    add(K::Trap, A::Trap);
    add(K::Scroll, A::Terramorph);
    add(K::MagicWand, A::Fireball);
    add(K::Mace, A::Attack);
    add(K::PaidKradichGun, A::Bow);
    add(K::PaidCroxySpear, A::Attack);
    add(K::PaidGordyArmor, A::PrincessArmor);
    add(K::PaidSquashyArmor, A::FinderArmor);
    add(K::RangerCoat, A::ScoutActions);
}

void FindsDictionary::AddPotions() {
    // defend, attack
    mapFindsPotions_.Add(K::PotionDefend, 3, 0);
    mapFindsPotions_.Add(K::PotionAttack, 0, 3);
    // The strength grows with each crafting step: defence is 1 for SeaBuckthorn, 2 for its jam and
    // 3 for PotionDefend. Blueberry, BlueberryJam and PotionAttack do the same for attack.
    mapFindsPotions_.Add(K::SeaBuckthorn, 1, 0);
    mapFindsPotions_.Add(K::SeaBuckthornJam, 2, 0);
    mapFindsPotions_.Add(K::Blueberry, 0, 1);
    mapFindsPotions_.Add(K::BlueberryJam, 0, 2);
}

void FindsDictionary::AddSeeds() {
    // Seed rows are added with a key and no values; being in the table is what gives the find its
    // seed feature. Apart from Flower and Root, these kinds have food rows too.
    for (K kind : {K::Acorn, K::Cowberry, K::Flower, K::Root, K::SeaBuckthorn, K::Blueberry, K::IceBerry})
        mapFindsSeeds_.Add(kind);
}

void FindsDictionary::AddWeapons() {
    // Written attack first, as the table reads; the record takes defence first.
    auto add = [&](K kind, int attack, int defend, int explosion, V trollType) {
        // Bow, written 2, 0, is stored as defend 0 and attack 2. Both are int, so a mix-up in this
        // order would compile unnoticed.
        mapFindsWeapons_.Add(kind, defend, attack, explosion, trollType);
    };
    add(K::Bow, 2, 0, 0, V::SCOUT);
    add(K::Sling, 1, 0, 0, V::SCOUT);
    add(K::BowSaphire, 3, 0, 0, V::SCOUT);
    add(K::Cudgel, 1, 0, 0, V::WARRIOR);
    add(K::ShieldSapphire, 0, 3, 0, V::WARRIOR);
    add(K::ShieldSteel, 0, 2, 0, V::WARRIOR);
    add(K::SwordSteel, 2, 0, 0, V::WARRIOR);
    add(K::SwordSaphire, 3, 0, 0, V::WARRIOR);
    // ShieldWooden has a weapon row but no instrument row, so it enables no action, unlike
    // ShieldSteel with A::HeavyArmor.
    add(K::ShieldWooden, 0, 1, 0, V::NONE);
    add(K::PrincessArmor, 0, 3, 0, V::PRINCESS);
    add(K::WinterSpiderCoat, 0, 3, 0, V::NONE);
    // Attack and defence are 0: the whole strength is in the explosion, 20 here and 15 for Trap.
    add(K::QuartzBomb, 0, 0, 20, V::FINDER);
    add(K::Crossbow, 6, 0, 0, V::SCOUT);
    add(K::MagicWand, 1, 0, 0, V::PRINCESS);
    add(K::SunMagigWand, 4, 0, 0, V::PRINCESS);
    add(K::QuartzAxe, 6, 0, 0, V::WARRIOR);
    add(K::Trap, 0, 0, 15, V::PRINCESS);
    add(K::Armor, 0, 5, 0, V::WARRIOR);
    add(K::Mace, 4, 0, 0, V::WARRIOR);
    add(K::PaidGordyArmor, 0, 6, 0, V::PRINCESS);
    add(K::PaidSquashyArmor, 0, 6, 0, V::FINDER);
    add(K::PaidKradichGun, 8, 0, 0, V::SCOUT);
    add(K::PaidCroxySpear, 8, 0, 0, V::WARRIOR);
    // RangerCoat is an instrument by category; this row adds the weapon feature to the
    // A::ScoutActions it has from AddInstruments.
    add(K::RangerCoat, 0, 5, 0, V::NONE);
}

void FindsDictionary::AddMods() {
    // step, treasure bonus
    mapFindsMods_.Add(K::Boots, 1, 0);
    // SpyGlass is crafted from Loupe but has no feature row of its own, so the bonus of 5 stays
    // with Loupe.
    mapFindsMods_.Add(K::Loupe, 0, 5);
}
