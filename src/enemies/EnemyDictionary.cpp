/*
 * Holds the game data of the enemies and dens as two tables keyed by kind. `Row` and `DenRow` turn
 * a line of positional values into a structure, and the two table builders store those structures
 * under their keys. The surface lists are shared between rows, and each row gets its own copy.
 * Names and descriptions are kept as string ids and turned into text only when asked for.
 */
#include "enemies/EnemyDictionary.h"

#include "localisation/LSM.h"

namespace {

using F = FindKinds;
using S = SurfaceTypes;
using K = EnemyKinds;
using L = LocalStrings;

// One bit per trait, joined with `|` in a row: `kPredator | kWeb | kGoToWeb` is 1 + 4 + 128 = 133.
enum Flag : unsigned {
    kPredator = 1u << 0,
    kDestroyer = 1u << 1,
    kWeb = 1u << 2,
    kTrader = 1u << 3,
    kLair = 1u << 4,
    kPoison = 1u << 5,
    kRanger = 1u << 6,
    kGoToWeb = 1u << 7,
};

// The five numbers of a row are power, attack, health, regeneration and AI radius, in that order.
// All are plain ints, so two swapped values still compile.
sEnemy Row(K kind, L name, L description, unsigned flags, int power, int attack, int health, int regeneration,
           int radius, std::vector<S> surfaces, std::vector<F> finds = {}, std::vector<K> childs = {}) {
    sEnemy r;
    r.kind = static_cast<int>(kind);
    r.power = power;
    r.attack = attack;
    r.health = health;
    // An enemy starts at full health; the maximum has no value of its own in the rows.
    r.healthMax = health;
    r.regeneration = regeneration;
    r.AIRadius = radius;
    // A set bit leaves a nonzero value, which counts as true: `kRanger` gives 64.
    r.isPredator = flags & kPredator;
    r.isDestroyer = flags & kDestroyer;
    r.isWeb = flags & kWeb;
    r.isTrader = flags & kTrader;
    r.isLair = flags & kLair;
    r.isPoison = flags & kPoison;
    r.isRanger = flags & kRanger;
    r.canGoToWeb = flags & kGoToWeb;
    r.findKinds = std::move(finds);
    r.surfaces = std::move(surfaces);
    r.childs = std::move(childs);
    r.name = name;
    r.description = description;
    return r;
}

// These lists are filled during static initialisation, so the tables must not be built from a
// static initialiser of another source file, where the lists may still be empty.
const std::vector<S> kAntBee = {S::Field, S::Forest, S::River, S::SnowAfterCataclysm, S::QuestAcademy, S::QuestCave,
                                S::QuestHole};
const std::vector<S> kScorpion = {S::Field,    S::Forest,       S::River,     S::Desert,   S::Mountains,
                                  S::Village,  S::Snow,         S::SnowAfterCataclysm,     S::QuestAcademy,
                                  S::QuestCave, S::QuestAcademy, S::QuestCave, S::QuestHole};
const std::vector<S> kSpider = {S::Field,        S::Forest,       S::Mountains, S::River,
                                S::SnowAfterCataclysm, S::QuestAcademy, S::QuestCave, S::QuestHole};
// The `kSpider` surfaces plus desert and snow. `kTraderLand` and `kSlug` hold the same ten in
// another order.
const std::vector<S> kBigSpiders = {S::Field, S::Forest, S::Mountains, S::River, S::SnowAfterCataclysm,
                                    S::Desert, S::Snow, S::QuestAcademy, S::QuestCave, S::QuestHole};
const std::vector<S> kLittleSpider = {S::Field, S::Forest, S::Mountains, S::River, S::Snow,
                                      S::SnowAfterCataclysm, S::QuestAcademy, S::QuestCave, S::QuestHole};
const std::vector<S> kTraderLand = {S::Field, S::Forest, S::Mountains, S::River, S::Desert,
                                S::SnowAfterCataclysm, S::QuestAcademy, S::QuestCave, S::QuestHole, S::Snow};
// The trader's surfaces plus `SnowFire`, the same set as `kWitch`.
const std::vector<S> kWizard = {S::Field, S::Forest, S::Mountains, S::River, S::Desert, S::SnowAfterCataclysm,
                                S::QuestAcademy, S::QuestCave, S::QuestHole, S::Snow, S::SnowFire};
const std::vector<S> kSlug = {S::Field, S::Forest, S::Mountains, S::River, S::Snow,
                              S::SnowAfterCataclysm, S::Desert, S::QuestAcademy, S::QuestCave, S::QuestHole};
const std::vector<S> kWitch = {S::Field,  S::Forest, S::Mountains, S::River, S::Snow, S::SnowFire,
                               S::SnowAfterCataclysm, S::Desert, S::QuestAcademy, S::QuestCave, S::QuestHole};
// Contains the village, as do `kScorpion` and `kStump`; the other lists leave it out.
const std::vector<S> kPeasant = {S::Village, S::Field, S::Forest, S::Mountains, S::Desert, S::River,
                                 S::Snow, S::SnowAfterCataclysm, S::QuestAcademy, S::QuestCave, S::QuestHole};
const std::vector<S> kStump = {S::Field, S::Forest, S::River, S::Desert, S::Mountains, S::Village,
                               S::Snow, S::SnowAfterCataclysm, S::QuestAcademy, S::QuestCave, S::QuestHole};

// The numbers are attack, health, generation probability and, after the spawned kind and the
// surface, the spawn limit.
sDen DenRow(L name, L description, int attack, int health, int prob, K spawns, S surface, int maxSpawnCount) {
    sDen r;
    r.attack = attack;
    r.health = health;
    r.generationProb = prob;
    r.enemyKind = spawns;
    r.surface = surface;
    r.maxSpawnCount = maxSpawnCount;
    r.name = name;
    r.description = description;
    return r;
}

}  // namespace

// The text is looked up at every call, so nothing translated is stored in the row.
std::string sEnemy::Name() const { return LSM::S(name); }
std::string sEnemy::Description() const { return LSM::S(description); }
std::string sDen::Name() const { return LSM::S(name); }
std::string sDen::Description() const { return LSM::S(description); }

void EnemyDictionary::Initialize() {
    InitializeDictionaryEnemies();
    InitializeDictionaryDens();
}

void EnemyDictionary::InitializeDictionaryEnemies() {
    // Needed for a rebuild: `emplace` does not replace an existing key, so old rows would stay.
    dictioanaryEnemies.clear();
    // The kind is stored as an int and cast back for the key. Reading it beside `std::move(row)`
    // is fine, as the move itself happens only when the entry is built.
    auto add = [this](sEnemy row) { dictioanaryEnemies.emplace(static_cast<K>(row.kind), std::move(row)); };
    // Read as power 1, attack 1, health 1, regeneration 0 and radius 3. It has no predator flag,
    // and the last list names what it looks for.
    add(Row(K::Ant, L::ENEMY_Ant_h, L::ENEMY_Ant_d, kGoToWeb, 1, 1, 1, 0, 3, kAntBee,
            {F::Blueberry, F::Cowberry, F::Flower, F::SeaBuckthorn, F::Fish, F::Acorn, F::Wood}));
    add(Row(K::Bee, L::ENEMY_Bee_h, L::ENEMY_Bee_d, kPredator | kGoToWeb, 2, 2, 2, 0, 3, kAntBee,
            {F::Blueberry, F::Cowberry, F::Flower, F::SeaBuckthorn}));
    // The only row with `kDestroyer`.
    add(Row(K::Scorpion, L::ENEMY_Scorpion_h, L::ENEMY_Scorpion_d, kPredator | kDestroyer | kGoToWeb, 1, 8, 10, 2, 3,
            kScorpion));
    add(Row(K::Spider, L::ENEMY_Spider_h, L::ENEMY_Spider_d, kPredator | kWeb | kGoToWeb, 1, 5, 6, 1, 3, kSpider));
    // A lair needs both the flag and a child kind: the flag makes its go step spend power without
    // walking, while the child list is what `EnemyChildsCreator` checks.
    add(Row(K::SnowSpider, L::ENEMY_SnowSpider_h, L::ENEMY_SnowSpider_d, kLair | kGoToWeb, 2, 9, 60, 1, 1, kBigSpiders,
            {}, {K::SnowSpiderLittle}));
    add(Row(K::ScorpionKing, L::ENEMY_ScorpionKing_h, L::ENEMY_ScorpionKing_d, kLair | kGoToWeb, 2, 10, 79, 1, 1,
            kBigSpiders, {}, {K::Scorpion}));
    // The runner goes by the snow spider's name.
    add(Row(K::SnowSpiderRunner, L::ENEMY_SnowSpider_h, L::ENEMY_SnowSpider_d, kPredator | kWeb | kGoToWeb, 2, 9, 30,
            1, 1, kBigSpiders));
    // Comes onto the map in two ways, as the child of the `SnowSpider` lair and from its own den.
    add(Row(K::SnowSpiderLittle, L::ENEMY_SnowSpiderLittle_h, L::ENEMY_SnowSpiderLittle_d,
            kPredator | kWeb | kGoToWeb, 2, 6, 9, 1, 3, kLittleSpider,
            {F::Blueberry, F::Cowberry, F::Flower, F::SeaBuckthorn, F::Fish, F::Acorn}));
    add(Row(K::Trader, L::ENEMY_Trader_h, L::ENEMY_Trader_d, kTrader | kGoToWeb, 3, 1, 1, 1, 2, kTraderLand));
    // Carries the trader flag too, but with 20 attack and 20 health against the trader's 1 and 1.
    add(Row(K::WizardEvil, L::ENEMY_EvilWizard_h, L::ENEMY_EvilWizard_d, kTrader | kGoToWeb, 1, 20, 20, 1, 2, kWizard));
    // The only row with `kPoison`, so it alone can leave poison on the sectors it walks off.
    add(Row(K::Slug, L::ENEMY_Slug_h, L::ENEMY_Slug_d, kPredator | kPoison | kGoToWeb, 2, 4, 5, 1, 3, kSlug));
    add(Row(K::Winterella, L::ENEMY_Winterella_h, L::ENEMY_Winterella_d, kPredator | kGoToWeb, 2, 10, 99, 3, 4, kWitch));
    // The dead witch keeps the witch's name.
    add(Row(K::WinterellaDead, L::ENEMY_Winterella_h, L::ENEMY_Winterella_d, kPredator | kGoToWeb, 2, 9, 59, 4, 3,
            kWitch));
    // The peasants alone may not enter a web or poison.
    add(Row(K::PeasantMale, L::ENEMY_PeasantMale_h, L::ENEMY_PeasantMale_d, 0, 2, 1, 1, 0, 3, kPeasant));
    add(Row(K::PeasantFemale, L::ENEMY_PeasantFemale_h, L::ENEMY_PeasantFemale_d, 0, 2, 1, 1, 0, 3, kPeasant));
    // The only row with `kRanger`. Its power is 3, and a throw costs 1.
    add(Row(K::Stump, L::ENEMY_Stump_h, L::ENEMY_Stump_d, kPredator | kRanger | kGoToWeb, 3, 8, 15, 2, 3, kStump));
}

void EnemyDictionary::InitializeDictionaryDens() {
    dictioanaryDens.clear();
    // The key is passed apart from the row because a den may send out another kind than the one it
    // is known by.
    auto add = [this](K kind, sDen row) { dictioanaryDens.emplace(kind, std::move(row)); };
    // Attack 2, health 10, probability 20, ants as spawn, forest as surface, limit 2. The stump's
    // den has the same surface, so a surface alone does not identify a den.
    add(K::Ant, DenRow(L::DEN_Ant_h, L::DEN_Ant_d, 2, 10, 20, K::Ant, S::Forest, 2));
    add(K::Bee, DenRow(L::DEN_Bee_h, L::DEN_Bee_d, 4, 15, 20, K::Bee, S::Field, 2));
    add(K::Scorpion, DenRow(L::DEN_Scorpion_h, L::DEN_Scorpion_d, 6, 40, 20, K::Scorpion, S::Desert, 1));
    add(K::Spider, DenRow(L::DEN_Spider_h, L::DEN_Spider_d, 6, 30, 35, K::Spider, S::Mountains, 2));
    // The snow spider's den sends out ordinary spiders.
    add(K::SnowSpider, DenRow(L::DEN_SnowSpider_h, L::DEN_SnowSpider_d, 6, 30, 20, K::Spider, S::Mountains, 1));
    add(K::SnowSpiderLittle,
        DenRow(L::DEN_SnowSpiderLittle_h, L::DEN_SnowSpiderLittle_d, 7, 40, 45, K::SnowSpiderLittle, S::Snow, 4));
    add(K::Slug, DenRow(L::DEN_Slug_h, L::DEN_Slug_d, 6, 30, 50, K::Slug, S::SnowAfterCataclysm, 4));
    // The toughest den, with attack 10 and health 99.
    add(K::Stump, DenRow(L::DEN_Stump_h, L::DEN_Stump_d, 10, 99, 30, K::Stump, S::Forest, 3));
}
