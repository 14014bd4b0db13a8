// Levels 5 to 9 headless: their switches, buildings, map events and find tables, where their
// dens land, level 8's sand, and what finishes each target, with the counters that survive a
// reload.
#include <algorithm>
#include <map>

#include "campaign/LevelPlay.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "localisation/LSM.h"
#include "save/lEnemies.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"

using test::LevelPlay;

namespace {

using B = BuildingTypes;
using F = FindKinds;
using ME = MapEventTypes;
using ST = SurfaceTypes;

// Plays levels 5 to 9 without a screen and checks both what a set-up leaves behind and what moves
// the level number on. StartLevel brings a level up with its dialog marked as seen or not, Report
// hands its target one event, and the tests then read LevelNum, the dens, the find tables or the
// save file. Several tests run many levels in one game, so buildings, dens and open windows carry
// over from case to case and have to be reset between them.
class Levels5to9 : public LevelPlay {
protected:
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
    Building& Bld(B type) { return WorldManager::Instance->village.GetBuilding(type); }
    std::vector<Sector*> DenSectors() {
        std::vector<Sector*> out;
        for (const Den* d : Roster().GetDens()) out.push_back(d->walker.GetSector());
        return out;
    }
    // Level n (1-based) started headless, with its dialog counted as shown or not.
    void StartLevel(int n, bool dialogShown) {
        Levels().SetupLevel(n - 1);
        // Set after SetupLevel, since that call changes curLevel and leaves the new level's flag
        // false.
        Levels().curLevel->isDialogShowed = dialogShown;
        // The set-up may have opened the dialog by itself; it is finished and the task closed so
        // that a message seen later belongs to the test's own report.
        if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
        CloseTask();
    }
    void Report(LevelTargetActions a) { Levels().ProcessAction(a); }
    void SetLevels(std::initializer_list<std::pair<B, int>> levels) {
        for (auto [type, level] : levels) Bld(type).level = level;
    }
};

// The rows of each ground, as the level's table gives them.
using Rows = std::vector<std::pair<F, int>>;

// Expected state of one level: the number is 1-based, events and rows are compared in order, and a
// ground left out of finds is not looked at through this table.
struct SetupCase {
    int level;
    bool wall;
    std::vector<ME> events;
    std::map<ST, Rows> finds;
};

// Levels 6, 7 and 8 share these field, forest and river rows; each pair is a find and the number
// beside it in the table.
const Rows kField6 = {{F::SeaBuckthorn, 5}, {F::Grass, 5}, {F::Cowberry, 5}};
const Rows kForest6 = {{F::Acorn, 5}, {F::Wood, 5}, {F::Root, 5}, {F::Blueberry, 5}};
const Rows kRiver6 = {{F::Water, 5}, {F::Fish, 3}};
// Each list extends the one before: level 7 adds DefenceTree and HealthBerry to these seven, level
// 8 adds FrostyPaw and HotPaw to make eleven.
const std::vector<ME> kEvents6 = {ME::EnemyTrail, ME::FogWitch, ME::Hurricane, ME::Map, ME::Trap, ME::Treasure, ME::StrengthTree};
const std::vector<ME> kEvents7 = {ME::EnemyTrail, ME::FogWitch, ME::Hurricane, ME::Map, ME::Trap,
                                  ME::Treasure, ME::StrengthTree, ME::DefenceTree, ME::HealthBerry};
const std::vector<ME> kEvents8 = {ME::EnemyTrail, ME::FogWitch, ME::Hurricane, ME::Map, ME::Trap, ME::Treasure,
                                  ME::StrengthTree, ME::DefenceTree, ME::HealthBerry, ME::FrostyPaw, ME::HotPaw};

// Level 5's desert is listed with no rows, which means the entry must exist and be empty. Level 9
// spells its forest out because Blueberry comes before Root there, the reverse of the shared rows,
// and row order is compared.
const SetupCase kSetups[] = {
    {5, false, {ME::EnemyTrail, ME::FogWitch, ME::Map},
     {{ST::Field, {{F::SeaBuckthorn, 5}, {F::Grass, 5}}},
      {ST::Forest, {{F::Acorn, 5}, {F::Wood, 5}, {F::Cowberry, 5}}},
      {ST::Mountains, {{F::Stone, 5}, {F::IronOre, 5}}},
      {ST::River, {{F::Water, 5}, {F::Fish, 5}}},
      {ST::Desert, {}}}},
    {6, false, kEvents6,
     {{ST::Field, kField6}, {ST::Forest, kForest6}, {ST::Mountains, {{F::Stone, 5}, {F::IronOre, 3}, {F::GoldenOre, 3}}},
      {ST::River, kRiver6}, {ST::Desert, {{F::Quartz, 3}, {F::Sand, 4}}}}},
    {7, false, kEvents7,
     {{ST::Field, kField6}, {ST::Forest, kForest6}, {ST::Mountains, {{F::Stone, 5}, {F::IronOre, 3}, {F::GoldenOre, 3}}},
      {ST::River, kRiver6}, {ST::Desert, {{F::Quartz, 3}, {F::Sand, 4}}}}},
    {8, true, kEvents8,
     {{ST::Field, kField6}, {ST::Forest, kForest6}, {ST::Mountains, {{F::Stone, 5}, {F::IronOre, 4}, {F::GoldenOre, 3}}},
      {ST::River, kRiver6}, {ST::Desert, {{F::Quartz, 4}, {F::Sand, 8}}}}},
    {9, true,
     {ME::EnemyTrail, ME::FogWitch, ME::BeeAmbush, ME::Hurricane, ME::Map, ME::Trap, ME::Treasure, ME::StrengthTree,
      ME::DefenceTree, ME::HealthBerry, ME::FrostyPaw, ME::HotPaw, ME::RushOfSteps},
     {{ST::Field, {{F::SeaBuckthorn, 5}, {F::Grass, 5}, {F::Cowberry, 5}, {F::Flower, 5}}},
      {ST::Forest, {{F::Acorn, 5}, {F::Wood, 5}, {F::Blueberry, 5}, {F::Root, 5}}},
      {ST::Mountains, {{F::Stone, 5}, {F::IronOre, 5}, {F::GoldenOre, 4}, {F::Sapphire, 4}}},
      {ST::River, {{F::Water, 5}, {F::Fish, 3}}},
      {ST::Desert, {{F::Quartz, 4}, {F::Sand, 5}}}}},
};

// One game runs through the five levels in turn, so whatever a set-up fails to switch would keep
// the opposite value given just before it.
TEST_F(Levels5to9, EachLevelSwitchesItsVillageEventsAndFinds) {
    StartPastFirstDialog();
    for (const SetupCase& c : kSetups) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Switched the other way first, so each level's set-up is seen doing it.
        for (B type : {B::FARM, B::BARRACKS, B::FINDERS, B::MARKET, B::SCOUTS, B::TREE, B::WALL, B::WORKSHOP, B::PRINCESS})
            Bld(type).SwitchOn(type == B::FARM || type == B::PRINCESS || type == B::WALL);
        for (B house : {B::BARRACKS, B::FINDERS, B::SCOUTS}) Bld(house).SwitchTrollAtHomeMarker(false);
        StartLevel(c.level, false);
        const ILevelSetup& setup = *Levels().curLevel->levelSetup;
        EXPECT_TRUE(setup.isNeedToAutoOpenDialog);
        EXPECT_TRUE(setup.isAvButtonRecipes);
        EXPECT_TRUE(setup.isAvButtonClock);
        EXPECT_TRUE(setup.isNeedToShowTaskAfterDialog);
        EXPECT_FALSE(setup.isAvWeather);
        for (B on : {B::BARRACKS, B::FINDERS, B::MARKET, B::SCOUTS, B::TREE, B::WORKSHOP}) EXPECT_TRUE(Bld(on).isOn);
        for (B off : {B::FARM, B::PRINCESS}) EXPECT_FALSE(Bld(off).isOn);
        EXPECT_EQ(Bld(B::WALL).isOn, c.wall);
        for (B house : {B::BARRACKS, B::FINDERS, B::SCOUTS}) EXPECT_TRUE(Bld(house).isTrollAtHomeMarker);
        ASSERT_TRUE(setup.avMapEvents.has_value());
        EXPECT_EQ(*setup.avMapEvents, c.events);
        for (ST snow : {ST::Snow, ST::SnowAfterCataclysm, ST::SnowFire}) {
            // count tells an empty entry from a missing one, which the size of the returned table
            // need not show.
            ASSERT_TRUE(setup.resources.count(snow)) << "every ground has an entry";
            EXPECT_TRUE(setup.GetResourcesProbs(snow).empty());
        }
        for (const auto& [ground, rows] : c.finds) {
            ASSERT_TRUE(setup.resources.count(ground));
            const FindTable& table = setup.GetResourcesProbs(ground);
            ASSERT_EQ(table.size(), rows.size()) << static_cast<int>(ground);
            for (size_t i = 0; i < rows.size(); ++i) {
                // A row holds the find as an int in column 0 and its number in column 1: level 8's
                // desert row 1 must be Sand and 8.
                EXPECT_EQ(table[i][0], static_cast<int>(rows[i].first)) << static_cast<int>(ground) << " row " << i;
                EXPECT_EQ(table[i][1], rows[i].second) << static_cast<int>(ground) << " row " << i;
            }
        }
    }
}

// Where each level's den lands, and the level 9 den's boots.
struct DenCase {
    int level;
    EnemyKinds kind;
    std::vector<ST> grounds;
    int ring;
    int fallbackRing;
};

const DenCase kDens[] = {
    {7, EnemyKinds::Ant, {ST::Field, ST::Forest, ST::River}, 3, 2},
    {8, EnemyKinds::Bee, {ST::Field, ST::Forest}, 3, 3},
    {9, EnemyKinds::Spider, {ST::Field, ST::Forest, ST::River}, 4, 4},
};

TEST_F(Levels5to9, DensOfLevels7To9StandBeforeTheirDialog) {
    StartPastFirstDialog();
    for (const DenCase& c : kDens) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Dens of the level before are removed, so the single den found below is this level's own.
        Roster().ClearEnemiesAndDens();
        Levels().SetupLevel(c.level - 1);
        ASSERT_EQ(Roster().GetDens().size(), 1u);
        const Den& den = *Roster().GetDens().front();
        EXPECT_EQ(den.properties.enemyKind, c.kind);
        const Sector& s = *den.walker.GetSector();
        EXPECT_EQ(s.position.radius, c.ring);
        EXPECT_TRUE(std::count(c.grounds.begin(), c.grounds.end(), s.surface.surfaceType));
        // Compares two truths: boots must lie under the den on level 9 and must not on levels 7
        // and 8.
        EXPECT_EQ(s.resource.findKind == F::Boots, c.level == 9);
        EXPECT_FALSE(Levels().curLevel->isDialogShowed);
        if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
        CloseTask();
    }
}

// The set-up objects are asked for candidate sectors directly, without starting their levels. The
// map is first stripped of preferred grounds to force the fallback, then given one forest back,
// then that forest is occupied.
TEST_F(Levels5to9, WithoutThePreferredGroundTheDenTakesAnyFreeSectorOfTheFallbackRing) {
    StartPastFirstDialog();
    struct Case {
        int level;
        std::function<std::vector<Sector*>()> sectors;
        int fallbackRing;
    };
    Level5Setup l5;
    Level7Setup l7;
    Level8Setup l8;
    Level9Setup l9;
    const Case cases[] = {
        {5, [&] { return l5.GetSectors(); }, 2},
        {7, [&] { return l7.GetSectors(); }, 2},
        {8, [&] { return l8.GetSectors(); }, 3},
        {9, [&] { return l9.GetSectors(); }, 4},
    };
    // No field, forest or river anywhere near: mountains instead.
    for (Sector* s : Map().GetAllSectors())
        if (s->surface.surfaceType == ST::Field || s->surface.surfaceType == ST::Forest || s->surface.surfaceType == ST::River)
            s->surface.surfaceType = ST::Mountains;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        std::vector<Sector*> expected;
        // Four rings reach the furthest fallback ring, and filtering the query keeps its order,
        // which the comparison relies on.
        for (Sector* s : Map().GetNeighbours(*Map().GetCentralSector(), 4))
            if (s->position.radius == c.fallbackRing && !s->walkPlace->walker) expected.push_back(s);
        // An empty expectation would match an empty answer and prove nothing.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(c.sectors(), expected) << "every free sector of that ring, in the ring query's order";
    }
    // With the preferred ground back on one ring-3 sector, level 7 takes only it.
    Sector* forest = nullptr;
    for (Sector* s : Map().GetNeighbours(*Map().GetCentralSector(), 4))
        if (s->position.radius == 3 && !s->walkPlace->walker) forest = s;
    ASSERT_NE(forest, nullptr);
    forest->surface.surfaceType = ST::Forest;
    EXPECT_EQ(l7.GetSectors(), std::vector<Sector*>{forest});
    // A walker on it: the fallback again.
    MapManager::Instance->walkersManager->CreateEnemy(forest, EnemyKinds::Ant);
    for (Sector* s : l7.GetSectors()) EXPECT_EQ(s->position.radius, 2);
}

// Follows level 5 through three moments: set-up with no den, the dialog's close with still nothing
// saved, and the delayed step that places the den and writes the file.
TEST_F(Levels5to9, Level5sAntDenComesAfterTheDialogAndIsSavedWithIt) {
    StartPastFirstDialog();
    Roster().ClearEnemiesAndDens();
    Levels().SetupLevel(4);
    EXPECT_TRUE(Roster().GetDens().empty()) << "nothing at set-up";
    Hud().ShowCurrentDialog();
    ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog) << "the dialog opens";
    TapThroughDialog();
    // Reads the file afresh on each call and counts the dens marked active. The tree is a local
    // kept alive while dens refers into it.
    auto savedDens = [this] {
        const lGameState tree = test::ReadSaveTree(Main());
        const auto& dens = tree.enemies->dens;
        return std::count_if(dens.begin(), dens.end(), [](const lDen& d) { return d.isActive; });
    };
    ASSERT_EQ(savedDens(), 0);
    // Index 0 is still the first level from the start of the test, so neither SetupLevel nor the
    // closed dialog has saved.
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 0) << "the close itself writes no file";
    // The after-dialog step is delayed; 1.1 seconds is long enough for it to run.
    engine->RunFor(1.1);
    ASSERT_EQ(Roster().GetDens().size(), 1u);
    const Den& den = *Roster().GetDens().front();
    EXPECT_EQ(den.properties.enemyKind, EnemyKinds::Ant);
    EXPECT_EQ(den.walker.GetSector()->position.radius, 2);
    EXPECT_EQ(savedDens(), 1) << "the after-dialog step saves as it has run";
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 4);
    EXPECT_TRUE(test::ReadSaveTree(Main()).level->isDialogShowed);
}

// Level 8's sand: the first deserts in map order, whatever they held, and none drawn.
class Level8Sand : public Levels5to9, public ::testing::WithParamInterface<int> {};

// Picks the first sectors in map order as deserts and expects sand on the first two of them, or on
// fewer when fewer exist. The set-up step is called directly, with no level started.
TEST_P(Level8Sand, GoesToTheFirstDesertsInMapOrder) {
    const int deserts = GetParam();
    StartPastFirstDialog();
    std::vector<Sector*> chosen;
    for (Sector* s : Map().GetAllSectors()) {
        if (s->surface.surfaceType == ST::Desert) s->surface.surfaceType = ST::Field;
        if (s->surface.surfaceType == ST::Village) continue;
        if (static_cast<int>(chosen.size()) < deserts && s->position.radius >= 2) {
            s->surface.surfaceType = ST::Desert;
            s->resource.findKind = chosen.empty() ? F::Quartz : F::Question;
            chosen.push_back(s);
        }
    }
    Level8Setup setup;
    for (int round = 0; round < 2; ++round) {
        // Resetting the finds makes the second round a real repeat: the same two deserts must be
        // chosen again, not the ones after them.
        for (Sector* s : chosen) s->resource.findKind = F::Grass;
        setup.SetupEnemiesAfterDialog();
        int sand = 0;
        for (Sector* s : Map().GetAllSectors()) sand += s->resource.findKind == F::Sand;
        EXPECT_EQ(sand, std::min(deserts, 2));
        for (int i = 0; i < std::min(deserts, 2); ++i) EXPECT_EQ(chosen[i]->resource.findKind, F::Sand) << i;
        for (int i = 2; i < deserts; ++i) EXPECT_NE(chosen[i]->resource.findKind, F::Sand) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Deserts, Level8Sand, ::testing::Values(0, 1, 2, 3));

// Each target's rule: the level, how the map and village stand, the report, and whether the
// level is then over.
struct TargetCase {
    const char* name;
    int level;
    bool dialogShown;
    // Run after the level has started, its dens have gone and the five buildings are at 0, so it
    // states just what the case differs in.
    std::function<void()> arrange;
    LevelTargetActions report;
    bool finished;
};

// Each row restarts its level, arranges map and village, sends one report and looks at whether the
// level number moved. Near misses sit beside the passing rows: the right state with the wrong
// report, or the right report with one condition unmet.
TEST_F(Levels5to9, WhatFinishesEachTarget) {
    using A = LevelTargetActions;
    // Returns a function instead of acting now, because the den has to be placed after the case
    // has cleared the map. It takes the first free ring-3 sector and stops.
    auto den = [this](EnemyKinds kind) {
        return [this, kind] {
            for (Sector* s : Map().GetAllSectors())
                if (s->position.radius == 3 && !s->walkPlace->walker) {
                    MapManager::Instance->walkersManager->CreateDen(s, kind);
                    return;
                }
        };
    };
    auto scorpion = [this](bool tamed) {
        return [this, tamed] {
            for (Sector* s : Map().GetAllSectors())
                if (s->position.radius == 3 && !s->walkPlace->walker) {
                    Enemy* e = MapManager::Instance->walkersManager->CreateEnemy(s, EnemyKinds::Scorpion);
                    // Slave makes the scorpion tamed; level 6 ends with such a scorpion left but
                    // not with a free one.
                    if (tamed) e->properties.Slave();
                    return;
                }
        };
    };
    auto levels = [this](std::initializer_list<std::pair<B, int>> l) {
        // Copied into a vector because the initializer_list's array is gone by the time the
        // returned function runs.
        std::vector<std::pair<B, int>> v(l);
        return [this, v] {
            for (auto [type, level] : v) Bld(type).level = level;
        };
    };
    auto nothing = [] {};
    // Level 5 ends on DenDestroed even with another den standing and its dialog unseen, while
    // EndTurn needs both no den and a seen dialog. Level 8 is held back by a bee den or a house
    // under 2, and level 9 reacts to a building report, not to turns.
    const TargetCase cases[] = {
        {"5: a den destroyed", 5, false, den(EnemyKinds::Spider), A::DenDestroed, true},
        {"5: a turn with no den after the dialog", 5, true, nothing, A::EndTurn, true},
        {"5: a turn with no den before the dialog", 5, false, nothing, A::EndTurn, false},
        {"5: a turn with a den left", 5, true, den(EnemyKinds::Ant), A::EndTurn, false},
        {"5: an attack", 5, true, nothing, A::Attack, false},
        {"6: no scorpion, before the dialog", 6, false, nothing, A::EnemyDestroed, false},
        {"6: no scorpion, after the dialog", 6, true, nothing, A::EnemyDestroed, true},
        {"6: a tamed scorpion left", 6, true, scorpion(true), A::EndTurn, true},
        {"6: a free scorpion left", 6, true, scorpion(false), A::EndTurn, false},
        {"6: no scorpion, a building", 6, true, nothing, A::BuildingCompleted, false},
        {"7: houses and wall built", 7, true, levels({{B::BARRACKS, 1}, {B::FINDERS, 1}, {B::SCOUTS, 1}, {B::WALL, 1}}),
         A::BuildingCompleted, true},
        {"7: at the end of a turn", 7, true, levels({{B::BARRACKS, 2}, {B::FINDERS, 1}, {B::SCOUTS, 3}, {B::WALL, 1}}),
         A::EndTurn, true},
        {"7: the wall still at 0", 7, true, levels({{B::BARRACKS, 1}, {B::FINDERS, 1}, {B::SCOUTS, 1}, {B::WALL, 0}}),
         A::BuildingCompleted, false},
        {"7: a take", 7, true, levels({{B::BARRACKS, 1}, {B::FINDERS, 1}, {B::SCOUTS, 1}, {B::WALL, 1}}), A::TakeRes, false},
        {"8: den gone, houses at 2", 8, true, levels({{B::BARRACKS, 2}, {B::FINDERS, 2}, {B::SCOUTS, 2}}), A::DenDestroed,
         true},
        {"8: houses at 2, the bee den alive", 8, true,
         [this, den] {
             den(EnemyKinds::Bee)();
             SetLevels({{B::BARRACKS, 2}, {B::FINDERS, 2}, {B::SCOUTS, 2}});
         },
         A::BuildingCompleted, false},
        {"8: another kind's den alive", 8, true,
         [this, den] {
             den(EnemyKinds::Ant)();
             SetLevels({{B::BARRACKS, 2}, {B::FINDERS, 2}, {B::SCOUTS, 2}});
         },
         A::EndTurn, true},
        {"8: one house at 1", 8, true, levels({{B::BARRACKS, 2}, {B::FINDERS, 1}, {B::SCOUTS, 2}}), A::EndTurn, false},
        {"9: the farm built", 9, true, levels({{B::FARM, 1}}), A::BuildingCompleted, true},
        {"9: another building", 9, true, levels({{B::FARM, 0}, {B::WALL, 2}}), A::BuildingCompleted, false},
        {"9: a turn with the farm built", 9, true, levels({{B::FARM, 1}}), A::EndTurn, false},
        {"9: a web with the farm built", 9, true, levels({{B::FARM, 1}}), A::CaughtInWeb, false},
    };
    StartPastFirstDialog();
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Roster().ClearEnemiesAndDens();
        StartLevel(c.level, c.dialogShown);
        // Cleared a second time because levels 7 to 9 place a den during set-up; level 8's own bee
        // den would otherwise keep its passing rows from finishing.
        Roster().ClearEnemiesAndDens();
        // Building levels outlive a case, so a farm or wall raised by an earlier row must be taken
        // down.
        for (B type : {B::BARRACKS, B::FINDERS, B::SCOUTS, B::WALL, B::FARM}) Bld(type).level = 0;
        c.arrange();
        Report(c.report);
        // LevelNum counts from 0 and c.level from 1, so equality means the next level: finishing
        // level 8 moves index 7 to 8.
        EXPECT_EQ(LevelNum() == c.level, c.finished) << "level now " << LevelNum() + 1;
        CloseTask();
        if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
        CloseTask();
    }
}

// Brackets the delay: nothing after 1.0 second, the message by 1.3 seconds.
TEST_F(Levels5to9, TheFirstFightMessageComesOnceAMomentAfterTheFirstAttack) {
    StartPastFirstDialog();
    StartLevel(5, true);
    auto& target = dynamic_cast<Level5Target&>(*Levels().curLevel->target);
    Report(LevelTargetActions::Attack);
    EXPECT_EQ(target.attackNum, 1);
    engine->RunFor(1.0);
    EXPECT_FALSE(TaskShown()) << "not yet";
    engine->RunFor(0.3);
    ASSERT_TRUE(TaskShown());
    EXPECT_EQ(TaskHeader(), LSM::S(LocalStrings::MESSAGE_FirstFight_h));
    EXPECT_EQ(TaskText(), LSM::S(LocalStrings::MESSAGE_FirstFight_d));
    CloseTask();
    Report(LevelTargetActions::Attack);
    engine->RunFor(2);
    EXPECT_FALSE(TaskShown()) << "the second attack shows nothing";

    // A fresh start of the level shows it again; but not once the level is over.
    StartLevel(5, true);
    // Read through the reference taken before the restart, so the level is expected to keep the
    // same target object and zero its count.
    EXPECT_EQ(target.attackNum, 0);
    Report(LevelTargetActions::Attack);
    // The den falls while the message is still waiting, which moves the game to index 5 before it
    // is due.
    Report(LevelTargetActions::DenDestroed);
    ASSERT_EQ(LevelNum(), 5);
    if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
    CloseTask();
    engine->RunFor(2);
    EXPECT_FALSE(TaskShown()) << "level 5 is over: its message is dropped";
}

TEST_F(Levels5to9, TheFirstWebMessageComesOnceAtOnce) {
    StartPastFirstDialog();
    StartLevel(9, true);
    Report(LevelTargetActions::CaughtInWeb);
    ASSERT_TRUE(TaskShown());
    EXPECT_EQ(TaskHeader(), LSM::S(LocalStrings::MESSAGE_CaughtInWeb_h));
    EXPECT_EQ(TaskText(), LSM::S(LocalStrings::MESSAGE_CaughtInWeb_d));
    CloseTask();
    Report(LevelTargetActions::CaughtInWeb);
    EXPECT_FALSE(TaskShown());
    for (int i = 0; i < 3; ++i) Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 8) << "ending turns never finishes level 9";
}

// The counters of levels 5 and 9 come back with a reload: no second message.
struct CounterCase {
    int level;
    LevelTargetActions report;
    // Seconds until the message shows: 1.3 covers the delay on level 5, 0 fits the immediate one
    // on level 9.
    float wait;
};

class SavedCounters : public Levels5to9, public ::testing::WithParamInterface<CounterCase> {};

// Shows the message once, saves, relaunches and sends the same report again; the restored count of
// 1 is what keeps the message from returning.
TEST_P(SavedCounters, SurviveAReload) {
    const CounterCase c = GetParam();
    StartPastFirstDialog();
    StartLevel(c.level, true);
    Report(c.report);
    engine->RunFor(c.wait);
    ASSERT_TRUE(TaskShown());
    CloseTask();
    GameManager::Instance->Save();
    EXPECT_EQ(test::ReadSaveTree(Main()).level->targetValues, std::vector<int>{1});
    Launch();
    StartToMainMenu();
    ASSERT_EQ(LevelNum(), c.level - 1);
    EXPECT_EQ(Levels().curLevel->target->GetTargetValues(), std::vector<int>{1});
    Report(c.report);
    // Waits one second longer than the first time, so a late message would be caught too.
    engine->RunFor(c.wait + 1);
    EXPECT_FALSE(TaskShown());
}

INSTANTIATE_TEST_SUITE_P(Levels, SavedCounters,
                         ::testing::Values(CounterCase{5, LevelTargetActions::Attack, 1.3f},
                                           CounterCase{9, LevelTargetActions::CaughtInWeb, 0.0f}));

}  // namespace
