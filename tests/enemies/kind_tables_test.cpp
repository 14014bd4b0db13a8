/*
 * Checks the enemy and den tables against literal copies written out here, then checks what the
 * game derives from them. Tests read rows through `roster()` and make walkers through `front()`,
 * so the same figures are seen both in the table and on a live enemy. The enemy rows are one
 * shared array: the row check, the surface check and the template check all loop over it, so a new
 * kind has to be added there to be covered by them. Language, difficulty preset and level are
 * global managers that the tests switch midway, which makes the order of steps inside those tests
 * matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EnemiesWorld.h"
#include "localisation/LSM.h"
#include "localisation/LangManager.h"

namespace {

using K = EnemyKinds;
using S = SurfaceTypes;
using L = LocalStrings;

class EnemyKindTables : public enemiestest::EnemiesWorld {};

// Filled by position, so the field order here must match the columns of the array below. The flags
// are written as 0 and 1, which convert to bool inside braces; any other constant would not
// compile.
struct EnemyRow {
    K kind;
    L name;
    // Read the Stump row as an example: 1, 0, 0, 0, 0, 0, 1, 1 makes it a predator and a ranger
    // that may enter webs, and 3, 8, 15, 2, 3 then fill power, attack, health, regeneration and
    // radius.
    bool predator, destroyer, web, trader, lair, poison, ranger, goToWeb;
    int power, attack, health, regeneration, radius;
    // `None` stands for an empty child list, any other kind for a list of exactly that one.
    K child;
};

// The enemy-kind table as the design gives it.
const EnemyRow kEnemyRows[] = {
    {K::Ant, L::ENEMY_Ant_h, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 3, K::None},
    {K::Bee, L::ENEMY_Bee_h, 1, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 0, 3, K::None},
    {K::Scorpion, L::ENEMY_Scorpion_h, 1, 1, 0, 0, 0, 0, 0, 1, 1, 8, 10, 2, 3, K::None},
    {K::Spider, L::ENEMY_Spider_h, 1, 0, 1, 0, 0, 0, 0, 1, 1, 5, 6, 1, 3, K::None},
    {K::SnowSpider, L::ENEMY_SnowSpider_h, 0, 0, 0, 0, 1, 0, 0, 1, 2, 9, 60, 1, 1, K::SnowSpiderLittle},
    {K::ScorpionKing, L::ENEMY_ScorpionKing_h, 0, 0, 0, 0, 1, 0, 0, 1, 2, 10, 79, 1, 1, K::Scorpion},
    {K::SnowSpiderRunner, L::ENEMY_SnowSpider_h, 1, 0, 1, 0, 0, 0, 0, 1, 2, 9, 30, 1, 1, K::None},
    {K::SnowSpiderLittle, L::ENEMY_SnowSpiderLittle_h, 1, 0, 1, 0, 0, 0, 0, 1, 2, 6, 9, 1, 3, K::None},
    {K::Trader, L::ENEMY_Trader_h, 0, 0, 0, 1, 0, 0, 0, 1, 3, 1, 1, 1, 2, K::None},
    {K::WizardEvil, L::ENEMY_EvilWizard_h, 0, 0, 0, 1, 0, 0, 0, 1, 1, 20, 20, 1, 2, K::None},
    {K::Slug, L::ENEMY_Slug_h, 1, 0, 0, 0, 0, 1, 0, 1, 2, 4, 5, 1, 3, K::None},
    {K::Winterella, L::ENEMY_Winterella_h, 1, 0, 0, 0, 0, 0, 0, 1, 2, 10, 99, 3, 4, K::None},
    {K::WinterellaDead, L::ENEMY_Winterella_h, 1, 0, 0, 0, 0, 0, 0, 1, 2, 9, 59, 4, 3, K::None},
    {K::PeasantMale, L::ENEMY_PeasantMale_h, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 0, 3, K::None},
    {K::PeasantFemale, L::ENEMY_PeasantFemale_h, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 0, 3, K::None},
    {K::Stump, L::ENEMY_Stump_h, 1, 0, 0, 0, 0, 0, 1, 1, 3, 8, 15, 2, 3, K::None},
};

// Returns a string of its own, so a caller may edit the result without touching the key table.
std::string NameOf(L key) { return std::string(KeyName(key)); }

}  // namespace

TEST_F(EnemyKindTables, EveryEnemyRowAsGiven) {
    for (const EnemyRow& r : kEnemyRows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        const sEnemy& row = roster().GetSEnemy(r.kind);
        EXPECT_EQ(row.kind, static_cast<int>(r.kind));
        // A name key does not identify a kind: SnowSpiderRunner shares SnowSpider's, and
        // WinterellaDead shares Winterella's.
        EXPECT_EQ(row.name, r.name);
        // The description key is the name key with _d for _h.
        std::string d = NameOf(r.name);
        // ENEMY_Ant_h becomes ENEMY_Ant_d. Kinds that share a name key are thereby held to sharing
        // the description too.
        d.back() = 'd';
        EXPECT_EQ(NameOf(row.description), d);
        EXPECT_EQ(row.isPredator, r.predator);
        EXPECT_EQ(row.isDestroyer, r.destroyer);
        EXPECT_EQ(row.isWeb, r.web);
        EXPECT_EQ(row.isTrader, r.trader);
        EXPECT_EQ(row.isLair, r.lair);
        EXPECT_EQ(row.isPoison, r.poison);
        EXPECT_EQ(row.isRanger, r.ranger);
        EXPECT_EQ(row.canGoToWeb, r.goToWeb);
        EXPECT_FALSE(row.isSlave);
        EXPECT_EQ(row.power, r.power);
        EXPECT_EQ(row.attack, r.attack);
        EXPECT_EQ(row.health, r.health);
        // Compared with the same number as the line above: a row starts at full health.
        EXPECT_EQ(row.healthMax, r.health);
        EXPECT_EQ(row.regeneration, r.regeneration);
        EXPECT_EQ(row.AIRadius, r.radius);
        if (r.child == K::None) EXPECT_TRUE(row.childs.empty());
        else EXPECT_EQ(row.childs, std::vector<K>{r.child});
        // `None` must not appear among the surfaces; a count of zero converts to false.
        EXPECT_FALSE(std::count(row.surfaces.begin(), row.surfaces.end(), S::None));
    }
    // A kind without a row is reported by an exception, not by a default row.
    EXPECT_THROW(roster().GetSEnemy(K::None), std::out_of_range);
}

// The lists are compared as vectors, so both the order and any repeats have to match the table.
TEST_F(EnemyKindTables, FindsEatenAndSurfacesInRowOrder) {
    using F = FindKinds;
    EXPECT_EQ(roster().GetSEnemy(K::Ant).findKinds,
              (std::vector<F>{F::Blueberry, F::Cowberry, F::Flower, F::SeaBuckthorn, F::Fish, F::Acorn, F::Wood}));
    EXPECT_EQ(roster().GetSEnemy(K::Bee).findKinds,
              (std::vector<F>{F::Blueberry, F::Cowberry, F::Flower, F::SeaBuckthorn}));
    EXPECT_EQ(roster().GetSEnemy(K::SnowSpiderLittle).findKinds,
              (std::vector<F>{F::Blueberry, F::Cowberry, F::Flower, F::SeaBuckthorn, F::Fish, F::Acorn}));
    EXPECT_TRUE(roster().GetSEnemy(K::Scorpion).findKinds.empty());

    // Thirteen entries but eleven distinct surfaces: QuestAcademy and QuestCave each stand twice.
    // Dropping the repeats here would fail the comparison, even though they change nothing about
    // where a scorpion may go.
    const std::vector<S> scorpion = {S::Field,     S::Forest,      S::River,        S::Desert,    S::Mountains,
                                     S::Village,   S::Snow,        S::SnowAfterCataclysm, S::QuestAcademy,
                                     S::QuestCave, S::QuestAcademy, S::QuestCave,  S::QuestHole};
    EXPECT_EQ(roster().GetSEnemy(K::Scorpion).surfaces, scorpion);
    EXPECT_EQ(roster().GetSEnemy(K::Ant).surfaces,
              (std::vector<S>{S::Field, S::Forest, S::River, S::SnowAfterCataclysm, S::QuestAcademy, S::QuestCave,
                              S::QuestHole}));
    // A copy, so adding a surface to it leaves the roster's own row alone. The evil wizard is
    // expected to have the trader's list with SnowFire at the end.
    std::vector<S> wizard = roster().GetSEnemy(K::Trader).surfaces;
    wizard.push_back(S::SnowFire);
    EXPECT_EQ(roster().GetSEnemy(K::WizardEvil).surfaces, wizard);

    // Who may stand on the village and on burning snow, over every kind.
    std::set<K> village, fire;
    // Gathers the kinds from the rows themselves, so a kind that gains or loses one of these two
    // surfaces is caught even if its own list is not spelled out above.
    for (const EnemyRow& r : kEnemyRows) {
        const auto& s = roster().GetSEnemy(r.kind).surfaces;
        if (std::count(s.begin(), s.end(), S::Village)) village.insert(r.kind);
        if (std::count(s.begin(), s.end(), S::SnowFire)) fire.insert(r.kind);
    }
    EXPECT_EQ(village, (std::set<K>{K::Scorpion, K::Stump, K::PeasantMale, K::PeasantFemale}));
    EXPECT_EQ(fire, (std::set<K>{K::WizardEvil, K::Winterella, K::WinterellaDead}));

    // A scorpion takes a quest cave; the repeats answer as the list without them.
    Sector& cave = Ground(4, 4, S::QuestCave);
    Enemy* scorpionEnemy = front().CreateEnemy(&cave, K::Scorpion);
    ASSERT_NE(scorpionEnemy, nullptr);
    // `CanMove` is asked once with a sector and once with a bare surface type; both answer from
    // the kind's surfaces.
    EXPECT_TRUE(scorpionEnemy->properties.CanMove(cave));
    EXPECT_FALSE(scorpionEnemy->properties.CanMove(S::SnowFire));
}

TEST_F(EnemyKindTables, EveryDenRowAsGiven) {
    struct DenRow {
        K kind;
        L name;
        int attack, health, prob;
        // Kept apart from `kind` because a den need not produce its own kind: the SnowSpider den
        // spawns Spider.
        K spawns;
        S surface;
        int cap;
    };
    const DenRow rows[] = {
        {K::Ant, L::DEN_Ant_h, 2, 10, 20, K::Ant, S::Forest, 2},
        {K::Bee, L::DEN_Bee_h, 4, 15, 20, K::Bee, S::Field, 2},
        {K::Scorpion, L::DEN_Scorpion_h, 6, 40, 20, K::Scorpion, S::Desert, 1},
        {K::Spider, L::DEN_Spider_h, 6, 30, 35, K::Spider, S::Mountains, 2},
        {K::SnowSpider, L::DEN_SnowSpider_h, 6, 30, 20, K::Spider, S::Mountains, 1},
        {K::SnowSpiderLittle, L::DEN_SnowSpiderLittle_h, 7, 40, 45, K::SnowSpiderLittle, S::Snow, 4},
        {K::Slug, L::DEN_Slug_h, 6, 30, 50, K::Slug, S::SnowAfterCataclysm, 4},
        {K::Stump, L::DEN_Stump_h, 10, 99, 30, K::Stump, S::Forest, 3},
    };
    for (const DenRow& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        const sDen& row = roster().GetSDen(r.kind);
        EXPECT_EQ(row.name, r.name);
        EXPECT_EQ(row.attack, r.attack);
        EXPECT_EQ(row.health, r.health);
        EXPECT_EQ(row.generationProb, r.prob);
        EXPECT_EQ(row.enemyKind, r.spawns);
        EXPECT_EQ(row.surface, r.surface);
        EXPECT_EQ(row.maxSpawnCount, r.cap);
    }
    // Trader, Winterella and ScorpionKing have enemy rows but no den row, so having the one does
    // not imply the other.
    for (K none : {K::None, K::Trader, K::Winterella, K::ScorpionKing}) EXPECT_THROW(roster().GetSDen(none), std::out_of_range);
}

// A row looks its text up when asked, while a live enemy holds the string it got at creation. The
// ant must therefore be made between the two language switches.
TEST_F(EnemyKindTables, NamesAreReadInTheLanguageOfTheMoment) {
    const sEnemy& runner = roster().GetSEnemy(K::SnowSpiderRunner);
    EXPECT_EQ(runner.Name(), LSM::S(L::ENEMY_SnowSpider_h));
    EXPECT_EQ(runner.Description(), LSM::S(L::ENEMY_SnowSpider_d));
    EXPECT_EQ(roster().GetSEnemy(K::WinterellaDead).Name(), LSM::S(L::ENEMY_Winterella_h));

    ASSERT_NE(LangManager::Instance, nullptr);
    LangManager::Instance->ChoseLocal(Locals::Rus);
    // Held as a string before the switch, since asking the row again afterwards gives the English
    // text.
    const std::string russian = roster().GetSEnemy(K::Ant).Name();
    Enemy* ant = front().CreateEnemy(&Ground(4, 4), K::Ant);
    LangManager::Instance->ChoseLocal(Locals::Eng);
    const std::string english = roster().GetSEnemy(K::Ant).Name();
    EXPECT_NE(russian, english) << "the row follows the switch";
    EXPECT_EQ(ant->properties.name, russian) << "a made enemy keeps the name it was made with";
    EXPECT_EQ(roster().GetSDen(K::Ant).Name(), LSM::S(L::DEN_Ant_h));
}

// The effective attack on each preset, and the level's health bonus.
TEST_F(EnemyKindTables, AttackByPresetAndHealthByLevel) {
    // Expected effective attack, not the table value. Against the table, Easy takes one off, Norm
    // leaves it and Hard adds one: the scorpion's 8 gives 7, 8 and 9. The ant's 1 stays 1 on Easy
    // instead of falling to 0.
    struct Case {
        DifKinds preset;
        int ant, bee, scorpion, antDen;
    };
    const Case cases[] = {
        {DifKinds::Easy, 1, 1, 7, 1},
        {DifKinds::Norm, 1, 2, 8, 2},
        {DifKinds::Hard, 2, 3, 9, 3},
    };
    Enemy* ant = front().CreateEnemy(&Ground(4, 4), K::Ant);
    Enemy* bee = front().CreateEnemy(&Ground(4, 5), K::Bee);
    Enemy* scorpion = front().CreateEnemy(&Ground(4, 6), K::Scorpion);
    Den* den = front().CreateDen(&Ground(4, 7), K::Ant);
    // The same four walkers serve every preset, which shows that attack is worked out at the time
    // of the call and not fixed at creation.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        DifficultManager::Instance->Select(c.preset);
        EXPECT_EQ(ant->walker.GetAttack(), c.ant);
        EXPECT_EQ(bee->walker.GetAttack(), c.bee);
        EXPECT_EQ(scorpion->walker.GetAttack(), c.scorpion);
        EXPECT_EQ(den->walker.GetAttack(), c.antDen);
    }

    // On the 30th level every enemy hits one harder; a den does not.
    DifficultManager::Instance->Select(DifKinds::Norm);
    // Levels count from zero, so 29 is the 30th. Norm is selected again first because the loop
    // ended on Hard; the bee's 2 then becomes 3 from the level alone.
    LevelManager::Instance->SetupLevel(29);
    EXPECT_EQ(bee->walker.GetAttack(), 3);
    EXPECT_EQ(den->walker.GetAttack(), 2);
    // A new enemy there has one health more; a loaded one keeps its saved health under the
    // maximum of the level current at loading.
    Enemy* fresh = front().CreateEnemy(&Ground(5, 3), K::Ant);
    // The ant's table health of 1 plus the level's one.
    EXPECT_EQ(fresh->properties.health, 2);
    EXPECT_EQ(fresh->properties.healthMax, 2);
    lEnemies saved;
    // The third argument is the saved health: 1 for the ant, below its maximum here, and 40 for
    // the scorpion, far above it.
    saved.enemies[0].Setup(K::Ant, 1, 1, 3, 3, false, false, TrollTypes::NONE, 0);
    saved.enemies[1].Setup(K::Scorpion, 1, 40, 3, 4, false, false, TrollTypes::NONE, 0);
    roster().Setup(saved);
    // Loading replaces the roster: the four enemies made earlier are not counted, so their
    // pointers must not be used from here on.
    ASSERT_EQ(roster().GetEnemiesCount(), 2);
    const EnemyProperties& loaded = roster().GetEnemies()[0]->properties;
    EXPECT_EQ(loaded.health, 1);
    EXPECT_EQ(loaded.healthMax, 2);
    EXPECT_EQ(roster().GetEnemies()[1]->properties.health, 40) << "a saved health above the maximum stands";
    // The table's 10 plus the level's one. Health stays at 40, so it is not cut down to this
    // maximum.
    EXPECT_EQ(roster().GetEnemies()[1]->properties.healthMax, 11);
}

TEST_F(EnemyKindTables, SoundsDenPicturesAndTemplates) {
    struct Case {
        K kind;
        Sounds death, eat, step, win;
    };
    using Z = Sounds;
    // Ant, bee, spider and scorpion have sounds of their own. The other kinds listed share
    // SnowSpider's for eating, stepping and winning, but death differs: Slug and Winterella use
    // its death sound, the last three have none.
    const Case cases[] = {
        {K::Ant, Z::AntDeath, Z::AntEat, Z::AntStep, Z::AntWin},
        {K::Bee, Z::BeeDeath, Z::BeeEat, Z::BeeStep, Z::BeeWin},
        {K::Spider, Z::SpiderDeath, Z::SpiderEat, Z::SpiderStep, Z::SpiderWin},
        {K::Scorpion, Z::ScorpionDeath, Z::ScorpionEat, Z::ScorpionStep, Z::ScorpionWin},
        {K::Slug, Z::SnowSpiderDeath, Z::SnowSpiderEat, Z::SnowSpiderStep, Z::SnowSpiderWin},
        {K::Winterella, Z::SnowSpiderDeath, Z::SnowSpiderEat, Z::SnowSpiderStep, Z::SnowSpiderWin},
        {K::PeasantFemale, Z::None, Z::SnowSpiderEat, Z::SnowSpiderStep, Z::SnowSpiderWin},
        {K::ScorpionKing, Z::None, Z::SnowSpiderEat, Z::SnowSpiderStep, Z::SnowSpiderWin},
        {K::WizardEvil, Z::None, Z::SnowSpiderEat, Z::SnowSpiderStep, Z::SnowSpiderWin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(roster().GetEnemySoundDeath(c.kind), c.death);
        EXPECT_EQ(roster().GetEnemySoundEat(c.kind), c.eat);
        EXPECT_EQ(roster().GetEnemySoundStep(c.kind), c.step);
        EXPECT_EQ(roster().GetEnemySoundWin(c.kind), c.win);
    }
    EXPECT_EQ(roster().GetEnemyDenSprite(K::SnowSpider), "");
    for (K k : {K::Ant, K::Spider, K::Scorpion, K::Bee, K::SnowSpiderLittle, K::Slug, K::Stump})
        EXPECT_NE(roster().GetEnemyDenSprite(k), "") << static_cast<int>(k);

    // Every kind with a row is made from its own template and stands on its slot at once.
    const EnemyWalkerBuilder& builder = *roster().enemyBuilder;
    EXPECT_EQ(builder.GetTemplatePath(K::None), builder.GetTemplatePath(K::Spider)) << "the spider's is the fall-back";
    // A set drops duplicates, so its final size tells whether two kinds share a template.
    std::set<std::string> paths;
    size_t next = 0;
    for (const EnemyRow& r : kEnemyRows) {
        paths.insert(builder.GetTemplatePath(r.kind));
        // Moves on one sector per kind, so no enemy is put where an earlier one already stands.
        Sector& s = *MapManager::Instance->sectorsStructure->GetAllSectors()[next++];
        Enemy* e = front().CreateEnemy(&s, r.kind);
        ASSERT_NE(e, nullptr) << static_cast<int>(r.kind);
        EXPECT_EQ(e->properties.kind, r.kind);
        // Compares addresses: the slot must refer to this very enemy's walker.
        EXPECT_EQ(s.walkPlace->walker.get(), &e->walker);
        EXPECT_EQ(e->gameObject()->localPosition().x, 0);
    }
    // One path for each of the sixteen rows; fewer would mean a shared template.
    EXPECT_EQ(paths.size(), 16u);
}
