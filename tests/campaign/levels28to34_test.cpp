// Levels 28 to 34 headless: the last act's set-ups, what each target counts and finishes, the
// witch's returns, and the end of the game.
#include <deque>
#include <filesystem>
#include <set>
#include <tuple>
#include <fstream>
#include <sstream>

#include "campaign/LateCampaignPlay.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "engine/random.h"
#include "frame/base/IHud.h"
#include "frame/flow/GameStateGathering.h"
#include "frame/ui/InterfaceTitles.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/QuestManager.h"
#include "map/SectorStorm.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "save/lGameState.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"


namespace {

using K = EnemyKinds;
using F = FindKinds;
using A = LevelTargetActions;

// Drives the last levels through the real managers: a case enters a level, places witches, hosts
// or storms by hand, scripts the roll, reports an action, then reads the level number. Level
// numbers in the names and tables count from 1, while SetupLevel and LevelNum count from 0, so
// level 28 is index 27 and a finished level 28 shows as LevelNum() 28. State on the map outlives a
// case, so a looping test must clear whatever the next row should not see.
class FinalLevels : public test::LateCampaignPlay {
protected:
    // Set up with its dialog shown (or not), and nothing of the dialog's or the step's on the map.
    void EnterQuietly(int n, bool dialogShown) {
        // The roster is emptied before the set-up, so creatures of an earlier case cannot be
        // counted by the new level. The dialog flag goes last because it belongs to the level that
        // SetupLevel has just made current.
        Roster().ClearEnemiesAndDens();
        Levels().SetupLevel(n - 1);
        Levels().curLevel->isDialogShowed = dialogShown;
    }
    // Starts a storm on the first sector of the ring that has no walker, no storm and a surface a
    // Vorlin can move on. The surface condition matters to the case that later puts a troll onto
    // the storm.
    Sector& Storm(int ring) {
        for (Sector* s : OnRing(ring))
            if (!s->walkPlace->walker && !s->storm.isStorm && s->surface.IsAvForVorlinMoving()) {
                s->storm.CreateStorm();
                return *s;
            }
        // A full ring ends the test with a clear error here, since the callers use the returned
        // sector without checking it.
        throw std::runtime_error("no free sector");
    }
    // Writes the flag directly instead of taking the storm's lives with Hurt, which is how the
    // campaign run finishes level 31. Storms can so be cleared between cases while the level stays
    // where it is.
    void NoStorms() {
        for (Sector* s : Map().GetAllSectors()) s->storm.isStorm = false;
    }
    // The witch's kind standing anywhere, dead or alive.
    std::vector<Sector*> WitchSectors() {
        // The match is on the walker's type alone, so a killed witch whose body still stands is
        // listed too. A caller that wants living ones must also ask IsDead, as the level 32 table
        // does.
        std::vector<Sector*> out;
        for (Sector* s : Map().GetAllSectors())
            if (s->walkPlace->walker && s->walkPlace->walker->walkerType == WalkerTypes::Winterella) out.push_back(s);
        return out;
    }
    bool MessageShown(LocalStrings header) { return TaskShown() && TaskHeader() == LSM::S(header); }
    int AcademyCount() {
        int n = 0;
        // The comparison adds 1 for a sector with an academy and 0 for another one.
        for (const Sector* s : Map().GetAllSectors()) n += s->surface.surfaceType == SurfaceTypes::QuestAcademy;
        return n;
    }
};

// --- Set-ups ----------------------------------------------------------------------------------

struct SetupRow {
    // Counted from 1, so the loop passes level - 1 to SetupLevel.
    int level;
    bool weather, goodWeather, stormEnemies, task;
    // One number serves both the attack and the health bonus of the enemies, which are equal on
    // these levels.
    int bonus;
    std::vector<F> wishes;
};

// What differs between the levels stands in the rows; what they share is checked in the loop body.
// A level that departs from the shared values needs a new column or a branch, as level 34 has for
// its finds.
TEST_F(FinalLevels, EachSetupCarriesItsSwitchesEventsFindsAndWishes) {
    const std::vector<SetupRow> rows = {
        {28, true, false, false, true, 0, {F::Candy, F::Acorn, F::Water, F::Root}},
        {29, true, false, false, true, 0, {F::Candy, F::Acorn, F::Root, F::Flower}},
        {30, true, false, false, true, 1, {F::Cowberry, F::Acorn, F::SeaBuckthorn, F::Flower}},
        {31, true, false, false, true, 1, {F::CowberryJam, F::BlueberryJam, F::SeaBuckthornJam, F::Flower}},
        {32, true, true, true, true, 1, {}},
        {33, false, false, false, false, 0, {}},
        {34, false, false, false, true, 0, {}},
    };
    using E = MapEventTypes;
    const std::vector<E> late = {E::EnemyTrail, E::FogWitch, E::Hurricane, E::Map, E::Trap, E::Treasure,
                                 E::SnowSpidersAmbush, E::Slug, E::ScorpionsAmbush, E::Pet, E::StrengthTree,
                                 E::DefenceTree, E::HealthBerry, E::FrostyPaw, E::HotPaw, E::RushOfSteps};
    const std::vector<E> last = {E::EnemyTrail, E::FogWitch, E::BeeAmbush, E::SpidersAmbush, E::Hurricane, E::Map,
                                 E::Trap, E::Treasure, E::SnowSpidersAmbush, E::ScorpionsAmbush, E::Pet,
                                 E::StrengthTree, E::DefenceTree, E::HealthBerry, E::FrostyPaw, E::HotPaw, E::RushOfSteps};
    StartPastFirstDialog();
    for (const SetupRow& r : rows) {
        SCOPED_TRACE(r.level);
        Levels().SetupLevel(r.level - 1);
        const ILevelSetup& s = *Levels().curLevel->levelSetup;
        EXPECT_TRUE(s.isNeedToAutoOpenDialog);
        EXPECT_TRUE(s.isAvButtonRecipes);
        EXPECT_TRUE(s.isAvButtonClock);
        EXPECT_FALSE(s.isQuestMission);
        EXPECT_FALSE(s.isAvCounter);
        EXPECT_EQ(s.resourcesProb, 15);
        EXPECT_EQ(s.isAvWeather, r.weather);
        EXPECT_EQ(s.isAlltimeGoodWeather, r.goodWeather);
        EXPECT_EQ(s.isStormEnemies, r.stormEnemies);
        EXPECT_EQ(s.isNeedToShowTaskAfterDialog, r.task);
        EXPECT_EQ(s.enemyAttackBonus, r.bonus);
        EXPECT_EQ(s.enemyHealthBonus, r.bonus);
        // Levels 28 to 32 share one list, 33 and 34 the other, which adds the bee and spider
        // ambushes and drops the slug. These are vectors, so the order of the events must match as
        // well as their presence.
        EXPECT_EQ(*s.avMapEvents, r.level <= 32 ? late : last);
        if (r.wishes.empty()) {
            // No list at all and an empty list both count as having no wishes, so the pointer is
            // tested before it is followed.
            EXPECT_FALSE(s.weatherWishes && !s.weatherWishes->empty());
        } else {
            EXPECT_EQ(*s.weatherWishes, r.wishes);
        }

        auto row = [](F f, int w) { return std::pair<int, int>{static_cast<int>(f), w}; };
        using T = std::vector<std::pair<int, int>>;
        // Turns a surface's rows into plain pairs of find kind and number, so a whole table is
        // compared in one step and a failure prints readable values. Row order counts.
        auto table = [&](SurfaceTypes t) {
            T out;
            for (const auto& x : s.GetResourcesProbs(t)) out.push_back({x[0], x[1]});
            return out;
        };
        EXPECT_EQ(table(SurfaceTypes::Field), (T{row(F::SeaBuckthorn, 5), row(F::Grass, 5), row(F::Cowberry, 5), row(F::Flower, 5)}));
        EXPECT_EQ(table(SurfaceTypes::Forest), (T{row(F::Acorn, 5), row(F::Wood, 5), row(F::Blueberry, 5), row(F::Root, 5)}));
        EXPECT_EQ(table(SurfaceTypes::River), (T{row(F::Water, 5), row(F::Fish, 4)}));
        EXPECT_EQ(table(SurfaceTypes::Snow), (T{row(F::Ice, 4), row(F::IceBerry, 4)}));
        EXPECT_EQ(table(SurfaceTypes::SnowAfterCataclysm), (T{row(F::Ice, 4), row(F::IceBerry, 4)}));
        EXPECT_TRUE(table(SurfaceTypes::SnowFire).empty());
        // Level 34 has the same four mountain finds with the same numbers but in another order,
        // and its desert quartz has 4 where the other levels have 5.
        if (r.level == 34) {
            EXPECT_EQ(table(SurfaceTypes::Mountains), (T{row(F::Stone, 5), row(F::IronOre, 5), row(F::GoldenOre, 5), row(F::Sapphire, 5)}));
            EXPECT_EQ(table(SurfaceTypes::Desert), (T{row(F::Quartz, 4), row(F::Sand, 5)}));
        } else {
            EXPECT_EQ(table(SurfaceTypes::Mountains), (T{row(F::Sapphire, 5), row(F::IronOre, 5), row(F::GoldenOre, 5), row(F::Stone, 5)}));
            EXPECT_EQ(table(SurfaceTypes::Desert), (T{row(F::Quartz, 5), row(F::Sand, 5)}));
        }
        // The set-up must leave each building of the switch order on, whatever the level before it
        // did; the message prints the number of the one that is off.
        for (BuildingTypes b : LevelSetupSteps::kSwitchOrder)
            EXPECT_TRUE(WorldManager::Instance->village.GetBuilding(b).isOn) << static_cast<int>(b);
    }
}

// What each after-dialog step leaves, one second after the dialog closed: (kind, ring, find) of
// the creatures and of the dens it adds.
struct Placed {
    K kind;
    int ring;
    F find;
    // The multisets below need this order to hold the records, and the equality after it to
    // compare two of them. Both go through the same three fields, so records that differ in any
    // one stay distinct.
    bool operator<(const Placed& o) const { return std::tie(kind, ring, find) < std::tie(o.kind, o.ring, o.find); }
    bool operator==(const Placed& o) const { return kind == o.kind && ring == o.ring && find == o.find; }
};

// Runs each level's after-dialog step by hand on an emptied roster and compares everything found
// there with the row, so one creature too many fails just as a lacking one does.
TEST_F(FinalLevels, AfterDialogStepsPlaceTheirCreaturesAndDensWithoutSaving) {
    struct Row {
        int level;
        // Multisets, since equal records must be counted: level 30 places two slugs on ring 3,
        // both without a find, and a plain set would accept one. The order in which the step
        // places them does not matter.
        std::multiset<Placed> enemies, dens;
    };
    const std::vector<Row> rows = {
        {28, {{K::Scorpion, 4, F::None}, {K::Slug, 3, F::None}, {K::SnowSpiderLittle, 4, F::None}},
         {{K::Scorpion, 5, F::Rope}, {K::Slug, 5, F::Sapphire}}},
        {29, {{K::Stump, 5, F::None}, {K::Stump, 6, F::None}}, {}},
        {30, {{K::Slug, 3, F::None}, {K::Slug, 3, F::None}}, {{K::Stump, 4, F::Sapphire}}},
        {31, {{K::Stump, 5, F::None}, {K::Stump, 5, F::None}, {K::SnowSpiderRunner, 5, F::None}},
         {{K::Stump, 4, F::GoldBar}, {K::Slug, 4, F::Quartz}}},
        {32,
         {{K::SnowSpiderRunner, 5, F::None}, {K::SnowSpiderRunner, 3, F::None}, {K::SnowSpiderRunner, 4, F::None},
          {K::Stump, 6, F::None}, {K::Stump, 6, F::None}, {K::Stump, 6, F::None}, {K::Stump, 6, F::None}},
         {{K::Stump, 6, F::None}, {K::Stump, 6, F::None}}},
    };
    StartPastFirstDialog();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EnterQuietly(r.level, true);
        // Only the step's own finds under what it places.
        for (Sector* s : Map().GetAllSectors()) s->resource.SetFindKind(F::None);
        // Taken after the set-up and just before the step, so a save made while entering the level
        // cannot be mistaken for one made by the step.
        const auto savedBefore = std::filesystem::last_write_time(Main());
        Levels().curLevel->SetupEnemiesAfterDialog();
        std::multiset<Placed> enemies, dens;
        for (const Enemy* e : Roster().GetEnemies())
            enemies.insert({e->properties.kind, e->walker.GetSector()->position.radius, e->walker.GetSector()->resource.findKind});
        for (const Den* d : Roster().GetDens())
            dens.insert({d->properties.enemyKind, d->walker.GetSector()->position.radius, d->walker.GetSector()->resource.findKind});
        EXPECT_EQ(enemies, r.enemies);
        EXPECT_EQ(dens, r.dens);
        EXPECT_EQ(std::filesystem::last_write_time(Main()), savedBefore) << "the step saves nothing";
        if (r.level == 28) {
            EXPECT_EQ(ActionWorld::WeatherWish(), F::Acorn) << "the wizard wants an acorn";
        }
    }
    // Dens that may stand only once are not made twice.
    EnterQuietly(31, true);
    Levels().curLevel->SetupEnemiesAfterDialog();
    Levels().curLevel->SetupEnemiesAfterDialog();
    // The step ran twice and there are still just the two dens of level 31's row, the stump and
    // the slug; a step that did not look for standing dens would leave four.
    EXPECT_EQ(Roster().GetDensCount(), 2);
}

// --- Levels 28 and 29 -------------------------------------------------------------------------

TEST_F(FinalLevels, Level28EndsOnARestoredSectorAndRaisesAnAcademyOnlyAfterItsDialog) {
    // Two separate rules are followed here. The academy comes at an end of turn, needs the dialog
    // shown and is made only while none stands; the finish needs a changed sector and ignores the
    // dialog.
    StartPastFirstDialog();
    EnterQuietly(28, false);
    ASSERT_EQ(AcademyCount(), 0);
    Report(A::EndTurn);
    EXPECT_EQ(AcademyCount(), 0) << "before the dialog no academy comes";
    Levels().curLevel->isDialogShowed = true;
    Report(A::EndTurn);
    EXPECT_EQ(AcademyCount(), 1) << "the academy was missing after the dialog";
    Report(A::EndTurn);
    EXPECT_EQ(AcademyCount(), 1) << "one standing is enough";
    Levels().curLevel->Fix();
    EXPECT_EQ(AcademyCount(), 2) << "the repair makes another whatever stands";
    // Taking a resource must leave the level alone: index 27 is still level 28.
    Report(A::TakeRes);
    EXPECT_EQ(LevelNum(), 27);
    Levels().curLevel->isDialogShowed = false;
    Report(A::ChangeSector);
    EXPECT_EQ(LevelNum(), 28) << "a restored sector ends it, dialog or not";
}

// The cap of restorations on 29 and 30: the 15th is allowed, the 16th refused; the count travels
// in the saved game and starts again with the level.
TEST_F(FinalLevels, FifteenRestorationsOn29And30AndTheCountIsSaved) {
    StartPastFirstDialog();
    for (int level : {29, 30}) {
        SCOPED_TRACE(level);
        EnterQuietly(level, true);
        // Fourteen reports leave the count at 14, one below the cap, so another restoration is
        // still allowed. The next report makes it 15 and the answer turns to no.
        for (int i = 0; i < 14; ++i) Report(A::ChangeSector);
        EXPECT_TRUE(ActionWorld::IsAvChangingSector()) << "the 15th is allowed";
        Report(A::ChangeSector);
        EXPECT_FALSE(ActionWorld::IsAvChangingSector()) << "the 16th is refused";
        EXPECT_EQ(Levels().curLevel->target->GetTargetValues(), std::vector<int>{15});
        EXPECT_EQ(LevelNum(), level - 1) << "restorations do not end the level";
        GameManager::Instance->Save();
        // Reads the count back from the main file itself, so a value that is right in memory but
        // never written would fail.
        EXPECT_EQ(test::ReadSaveTree(Main()).level->targetValues, std::vector<int>{15});
        // Entering the same level again gives it a new target, so the 15 just reached must not
        // carry over.
        Levels().SetupLevel(level - 1);
        EXPECT_TRUE(ActionWorld::IsAvChangingSector()) << "a new start counts from 0";
    }
    EnterQuietly(28, true);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(ActionWorld::IsAvChangingSector());
}

// The seed can finish the level in two ways: by the report of its being taken, which acts at once,
// or by lying in the princess's bag when a turn ends.
TEST_F(FinalLevels, Level29EndsOnTheSeedTakenOrCarriedByThePrincess) {
    StartPastFirstDialog();
    EnterQuietly(29, true);
    Report(A::EndTurn);
    EXPECT_EQ(LevelNum(), 28);
    Report(A::TakeSeed);
    EXPECT_EQ(LevelNum(), 29);

    // The level is entered afresh because the first half has already moved on to the next one. The
    // dialog flag is off this time, which shows that the finish does not depend on it.
    EnterQuietly(29, false);
    ::Find* seed = FindsManager::Instance->CreateFind(F::TreeSeed);
    Of(TrollTypes::PRINCESS).inventory.AddFindAtFreeCell(seed);
    Report(A::EndTurn);
    EXPECT_EQ(LevelNum(), 29) << "the princess's seed counts at the end of a turn";
}

// The repair has two branches: with no seed on the map it plants one under a stump den, and with a
// seed present it only thaws the burning snow around it. The second call runs on the result of the
// first.
TEST_F(FinalLevels, Level29RepairThawsTheSeedOrPlantsItUnderAStump) {
    StartPastFirstDialog();
    EnterQuietly(29, true);
    // Seeds already on the map are removed first, otherwise the repair would find one and never
    // reach the planting branch.
    for (Sector* s : Map().GetAllSectors())
        if (s->resource.findKind == F::TreeSeed) s->resource.SetFindKind(F::None);
    Levels().curLevel->Fix();
    Sector* planted = nullptr;
    for (Sector* s : Map().GetAllSectors())
        if (s->resource.findKind == F::TreeSeed) planted = s;
    ASSERT_NE(planted, nullptr);
    // The seed has to lie on ring 5 or further out, on ground that is not burning and with no fog
    // over it, so that the player can see the stump and get to it.
    EXPECT_GE(planted->position.radius, 5);
    EXPECT_NE(planted->surface.surfaceType, SurfaceTypes::SnowFire);
    ASSERT_NE(planted->walkPlace->walker.get(), nullptr);
    EXPECT_EQ(planted->walkPlace->walker->walkerType, WalkerTypes::Den);
    EXPECT_FALSE(planted->walkPlace->IsFog());
    // Sets the ground under the planted seed on fire to force the other branch.
    planted->surface.Setup(SurfaceTypes::SnowFire);
    Levels().curLevel->Fix();
    EXPECT_EQ(planted->surface.surfaceType, SurfaceTypes::Snow) << "the seed's burning snow thaws";
    EXPECT_EQ(Roster().GetDensCount(K::Stump), 1) << "no second stump over a seed already there";
}

// --- Levels 30 and 31 -------------------------------------------------------------------------

TEST_F(FinalLevels, Level30CountsOnlyOnceItsDialogWasShown) {
    StartPastFirstDialog();
    // With the map's quests emptied no tomb quest is open, so the witch alone decides the rest of
    // this test.
    QuestManager::Instance->mapQuests.Reset();
    EnterQuietly(30, false);
    // With neither witch nor open quest both conditions of the finish already hold, so only the
    // unshown dialog keeps the level from ending on these three reports.
    for (A a : {A::EndTurn, A::EnemyDestroed, A::QuestFinished}) Report(a);
    EXPECT_EQ(LevelNum(), 29) << "no witch and no tomb before the dialog is no win";
    Levels().curLevel->isDialogShowed = true;
    Enemy* witch = Put(K::WinterellaDead, 4);
    // Enough damage to kill her, but her body stays on its sector until DestroyEnemy removes it,
    // and the level counts the body as a witch still there.
    witch->properties.Hurt(1000);
    Report(A::EndTurn);
    EXPECT_EQ(LevelNum(), 29) << "a dead witch still standing counts as there";
    // No Report call follows: the removal itself makes the level check its target, so the level
    // must already be finished when this returns.
    Walkers().DestroyEnemy(witch);
    EXPECT_EQ(LevelNum(), 30) << "her removal, with no tomb quest open, ends it";
}

// The first repair meets a free king and must leave him so; the second meets him as a slave and
// must clear the flag.
TEST_F(FinalLevels, Level30RepairFreesTheFirstLedScorpionKing) {
    StartPastFirstDialog();
    EnterQuietly(30, true);
    Enemy* king = Put(K::ScorpionKing, 3);
    Levels().curLevel->Fix();
    EXPECT_FALSE(king->properties.isSlave) << "a free king stays free";
    king->properties.Slave();
    Levels().curLevel->Fix();
    EXPECT_FALSE(king->properties.isSlave);
}

// Level 31 ends when a storm is destroyed or when a turn ends with none left. Otherwise, with the
// dialog shown and no witch about, a turn's end may bring her out of a storm on a roll of 30 or
// less, unless a Vorlin stands on it.
TEST_F(FinalLevels, Level31StormsAndTheWitchsReturn) {
    struct Case {
        const char* name;
        bool dialog, witch, storm, vorlinOnStorm;
        int roll;
        A action;
        bool reached;
        int witchesAfter;
    };
    const std::vector<Case> cases = {
        {"storm destroyed before the dialog", false, true, true, false, 99, A::StormDestroyed, true, 1},
        {"witch there: end of turn does nothing", true, true, true, false, 0, A::EndTurn, false, 1},
        {"before the dialog she never returns", false, false, true, false, 0, A::EndTurn, false, 0},
        {"roll 30 brings her out of the storm", true, false, true, false, 30, A::EndTurn, false, 1},
        {"roll 31 does not", true, false, true, false, 31, A::EndTurn, false, 0},
        {"a Vorlin on the only storm: she does not come", true, false, true, true, 0, A::EndTurn, false, 0},
        {"no storm left ends it", true, false, false, false, 0, A::EndTurn, true, 0},
    };
    StartPastFirstDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoStorms();
        EnterQuietly(31, c.dialog);
        if (c.witch) Put(K::WinterellaDead, 3);
        Sector* storm = c.storm ? &Storm(6) : nullptr;
        if (c.vorlinOnStorm) Of(TrollTypes::SCOUT).walker->SetSector(storm);
        // The random source is fixed just before the report, so the roll meant for the witch is
        // the one she gets. A roll of 99 in a row marks a case the roll should not decide.
        Roll({c.roll});
        Report(c.action);
        // Index 31 is level 32, the level that follows. Comparing the result with the row's flag
        // checks the finished and the unfinished cases with one line.
        EXPECT_EQ(LevelNum() == 31, c.reached);
        EXPECT_EQ(static_cast<int>(WitchSectors().size()), c.witchesAfter);
        // The case placed no witch itself, so the one found must have come out of the storm. She
        // has to stand within two steps of it, on another sector and out of the fog.
        if (!c.witch && c.witchesAfter == 1) {
            Sector* at = WitchSectors().front();
            EXPECT_NE(at, storm) << "she steps off the storm at once";
            EXPECT_FALSE(at->walkPlace->IsFog());
            bool near = false;
            for (Sector* n : Map().GetNeighbours(*storm, 2)) near |= n == at;
            EXPECT_TRUE(near);
        }
        // The scout is sent back to the centre, or he would still be standing on that sector when
        // a later case picks a free one for its storm.
        if (c.vorlinOnStorm) Of(TrollTypes::SCOUT).walker->SetSector(Map().GetCentralSector());
    }
}

// --- Level 32 ---------------------------------------------------------------------------------

TEST_F(FinalLevels, Level32TableRowByRow) {
    // A dead witch returns at a turn's end while a free enemy or den is left: out of a storm on a
    // roll of 30 or less, or, with no storm, straight into a host's place. The level is won once
    // witch, free enemies, dens and storms are all gone and the dialog was shown.
    struct Case {
        const char* name;
        bool witchAlive, enemy, den, slave, storm, dialog;
        int roll;
        A action;
        bool reached;
        int livingWitches;
    };
    const std::vector<Case> cases = {
        {"witch alive: nothing", true, true, false, false, false, true, 0, A::EndTurn, false, 1},
        {"witch alive, map clear: still no win", true, false, false, false, false, true, 0, A::EndTurn, false, 1},
        {"dead, enemy left, no storm: reborn into it", false, true, false, false, false, true, 99, A::EndTurn, false, 1},
        {"dead, den left, no storm: reborn into it", false, false, true, false, false, true, 99, A::EndTurn, false, 1},
        {"dead, enemy and storm, roll 30: out of the storm", false, true, false, false, true, true, 30, A::EndTurn, false, 1},
        {"dead, enemy and storm, roll 31: not yet", false, true, false, false, true, true, 31, A::EndTurn, false, 0},
        {"dead, enemy left, a kill: nothing", false, true, false, false, false, true, 0, A::EnemyDestroed, false, 0},
        {"dead, map clear, storm left: nothing", false, false, false, false, true, true, 0, A::EndTurn, false, 0},
        {"all gone but no dialog: no win", false, false, false, false, false, false, 0, A::EndTurn, false, 0},
        {"led enemies neither block nor host her", false, false, false, true, false, true, 0, A::EndTurn, true, 0},
        {"all gone after the dialog: a kill wins", false, false, false, false, false, true, 0, A::DenDestroed, true, 0},
    };
    StartPastFirstDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoStorms();
        EnterQuietly(32, c.dialog);
        // A message left open by the case before could otherwise pass for the one that announces
        // her return.
        CloseTask();
        Enemy* witch = Put(K::WinterellaDead, 3);
        // The dead witch is left standing on ring 3, so in the cases of her return the map holds
        // her body as well as the new witch.
        if (!c.witchAlive) witch->properties.Hurt(1000);
        Sector* host = nullptr;
        if (c.enemy) host = Put(K::Scorpion, 4)->walker.GetSector();
        if (c.den) {
            host = &FreeOn(4);
            Walkers().CreateDen(host, K::Stump);
        }
        // Not recorded as a host: a led enemy must neither keep the level open nor give her a
        // place.
        if (c.slave) Put(K::Scorpion, 4)->properties.Slave();
        if (c.storm) Storm(6);
        Roll({c.roll});
        Report(c.action);
        EXPECT_EQ(LevelNum() == 32, c.reached);
        int living = 0;
        // Bodies are skipped, so a dead witch beside a reborn one gives 1 and a dead one alone
        // gives 0.
        for (Sector* s : WitchSectors()) living += !s->walkPlace->GetEnemy()->properties.IsDead();
        EXPECT_EQ(living, c.livingWitches);
        // Only a return without a storm uses up the host. With a storm she comes out of that
        // instead, and a mere kill brings no return at all.
        if (host && !c.storm && c.action == A::EndTurn && !c.witchAlive) {
            ASSERT_NE(host->walkPlace->walker.get(), nullptr);
            EXPECT_EQ(host->walkPlace->walker->walkerType, WalkerTypes::Winterella) << "she takes the host's slot at once";
            EXPECT_TRUE(MessageShown(LocalStrings::MESSAGE_WinterellaReborn_h));
            EXPECT_EQ(Roster().GetDensCount() + Count(K::Scorpion), 0) << "the host is gone";
            // One engine step lets removals put off to the end of the frame take place, and
            // clearing away the old host must not take the witch from the same slot.
            engine->Step();
            EXPECT_EQ(host->walkPlace->walker->walkerType, WalkerTypes::Winterella) << "and keeps it past the frame";
        }
    }
}

TEST_F(FinalLevels, Level32RebornWitchIsInTheSavedGame) {
    StartPastFirstDialog();
    NoStorms();
    EnterQuietly(32, true);
    Put(K::WinterellaDead, 3)->properties.Hurt(1000);
    Enemy* host = Put(K::Scorpion, 4);
    // The position is copied, because the host is gone after the turn and a sector pointer taken
    // before the new launch would belong to the old map.
    const SectorCoord at = host->walker.GetSector()->position;
    Report(A::EndTurn);
    engine->Step();
    CloseTask();
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ASSERT_EQ(LevelNum(), 31);
    Sector* reloaded = Map().GetSector(at.x, at.y);
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded->walkPlace->walker.get(), nullptr);
    EXPECT_EQ(reloaded->walkPlace->walker->walkerType, WalkerTypes::Winterella);
}

// --- The end of the game ----------------------------------------------------------------------

TEST_F(FinalLevels, Level32WonLeadsToTheClosingDialogTheTitlesAndNoLaterSave) {
    StartPastFirstDialog();
    NoStorms();
    EnterQuietly(32, true);
    // The roster and the storms were cleared and the dialog counts as shown, so ending a turn is
    // enough to win.
    Report(A::EndTurn);
    ASSERT_EQ(LevelNum(), 32);
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog) << "the closing dialog opens by itself";
    FinishSceneDialog();
    EXPECT_FALSE(TaskShown()) << "no task after the closing dialog";
    // The game ends about a second after the closing dialog, so the run goes just past that before
    // the save and the live state are compared.
    engine->RunFor(1.1);
    // The last save, made as the game ends: the dialog shown, the game still running.
    lGameState saved = test::ReadSaveTree(Main());
    // The file says active while the running game, checked below, says not: the save is made
    // before the game is switched off, which is what lets a later start continue from it.
    EXPECT_TRUE(saved.isActiveGame);
    EXPECT_EQ(saved.level->numLevel, 32);
    EXPECT_TRUE(saved.level->isDialogShowed);
    EXPECT_FALSE(GameManager::Instance->isActiveGame);
    EXPECT_TRUE(Hud().titles->isTitles);
    engine->RunFor(5);
    // Returns the whole main file as bytes, read in binary. Comparing contents also catches a
    // rewrite that a coarse file time could miss.
    auto bytes = [&] {
        std::ifstream in(Main(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const std::string written = bytes();
    Click("Canvas/Interface/TitlesPlace/Titles/Scroll/ButtonClose");
    engine->RunFor(1.2);
    EXPECT_TRUE(IsOpen("Canvas/MainMenu"));
    EXPECT_TRUE(IsOpen("Canvas/MainMenu/Buttons1")) << "the commands of a run without a game";
    EXPECT_FALSE(IsOpen("Canvas/MainMenu/Buttons2"));
    // Three ways that could lead to a save are tried after the end: a direct save, the backup and
    // the end of a turn. The main file must stay byte for byte the same.
    GameManager::Instance->Save();
    GameManager::Instance->SaveBackup();
    TurnHandOff::EndPlayerTurn();
    engine->RunFor(3);
    EXPECT_EQ(bytes(), written) << "nothing is saved after the end";

    // A new start carries on from the closing dialog's save, without the titles.
    Launch();
    StartToMainMenu();
    ASSERT_EQ(LevelNum(), 32);
    EXPECT_TRUE(Levels().curLevel->isDialogShowed);
    ContinueFromMenu();
    engine->RunFor(2);
    EXPECT_NE(GameManager::Instance->gameState, GameStates::SceneDialog);
    EXPECT_FALSE(Hud().titles->isTitles);
    EXPECT_FALSE(Levels().IsNewTask());
    // Asks for the dialog as the HUD's button does; on the closing level it must open neither the
    // scene nor a task.
    HudLink::ShowCurrentDialog();
    EXPECT_NE(GameManager::Instance->gameState, GameStates::SceneDialog);
    EXPECT_FALSE(TaskShown()) << "the dialog button shows nothing";
    for (A a : {A::EndTurn, A::EnemyDestroed, A::DenDestroed, A::QuestFinished, A::StormDestroyed, A::ChangeSector})
        Report(a);
    EXPECT_EQ(LevelNum(), 32) << "nothing finishes the closing level";
}

// Index 33 is reached here only by setting it up and saving. Loading such a save must give a
// playable state in which nothing opens by itself or on request and no report moves the level on.
TEST_F(FinalLevels, ASaveNamingLevel34LoadsWithoutADialogOrTask) {
    StartPastFirstDialog();
    Levels().SetupLevel(33);
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ASSERT_EQ(LevelNum(), 33);
    ContinueFromMenu();
    engine->RunFor(2);
    EXPECT_NE(GameManager::Instance->gameState, GameStates::SceneDialog);
    HudLink::ShowCurrentDialog();
    EXPECT_NE(GameManager::Instance->gameState, GameStates::SceneDialog);
    EXPECT_FALSE(TaskShown()) << "no task, not even its missing text";
    EXPECT_FALSE(Levels().IsNewTask());
    for (A a : {A::EndTurn, A::EnemyDestroed, A::QuestFinished}) Report(a);
    EXPECT_EQ(LevelNum(), 33);
}

// Levels 28 to 33 one after the other from a game saved as level 28 starts: each finished as a
// player finishes it, then the main file holds the next level and a new run reads it back equal.
class FinalCampaign : public FinalLevels {
protected:
    // The reload, then the level's dialog read when it opened by itself.
    void ReloadedAndRead(int level) {
        SavedAndReloaded(level);
        // Some levels open their dialog by themselves after loading and some do not; without one,
        // a little over a second is run so that delayed steps can finish.
        if (GameManager::Instance->gameState == GameStates::SceneDialog) ReadDialog();
        else engine->RunFor(1.1);
    }
    void RemoveAll() {
        // Both loops go over copies of the lists, since destroying an entry changes the roster
        // being walked. Each removal can also make the level check its target, so a call to this
        // may finish the level.
        for (Enemy* e : std::vector<Enemy*>(Roster().GetEnemies())) Walkers().DestroyEnemy(e);
        for (Den* d : std::vector<Den*>(Roster().GetDens())) Walkers().DestroyDen(d);
        engine->Step();
    }
};

TEST_F(FinalCampaign, LevelsTwentyEightToThirtyThreePlayedSavedAndReloaded) {
    StartPastFirstDialog();
    // A fixed seed makes the whole run repeat the same rolls, so a failure in a late level can be
    // reproduced.
    engine->gameRandom().SetSource(std::make_unique<eng::MersenneSource>(2833));
    Roster().ClearEnemiesAndDens();
    Levels().SetupLevel(27);
    // A turn under the level's weather, so the band's steps are those its weather gives.
    EndTurnAndWait();
    GameManager::Instance->Save();
    ReloadedAndRead(28);

    // 28: the dialog raised the academy; its scroll's restoration reports the changed sector.
    EXPECT_EQ(AcademyCount(), 1);
    EXPECT_EQ(ActionWorld::WeatherWish(), F::Acorn);
    EndTurnAndWait();
    EXPECT_EQ(LevelNum(), 27);
    // Reported directly in place of using the academy's scroll. The turn before it shows that a
    // turn's end alone leaves level 28 open.
    Report(A::ChangeSector);
    ReloadedAndRead(29);

    // 29: the seed out of its stump in the princess's bag at an end of turn.
    Of(TrollTypes::PRINCESS).inventory.AddFindAtFreeCell(FindsManager::Instance->CreateFind(F::TreeSeed));
    EndTurnAndWait();
    ReloadedAndRead(30);

    // 30: the witch killed and the tomb's quest finished.
    RemoveAll();
    // She stands alive on the cleared map, so the turn that follows must not finish the level;
    // after her removal only the open quest holds it.
    Put(K::WinterellaDead, 4);
    EndTurnAndWait();
    ASSERT_EQ(LevelNum(), 29);
    RemoveAll();
    EXPECT_EQ(LevelNum(), 29) << "the tomb's quest is still open";
    QuestManager::Instance->mapQuests.Reset();
    Report(A::QuestFinished);
    ReloadedAndRead(31);

    // 31: a storm's three lives taken.
    Sector& storm = Storm(5);
    // No report is made by hand: taking the last life is what tells the level that the storm is
    // destroyed.
    for (int i = 0; i < SectorStorm::kLives; ++i) storm.storm.Hurt();
    ReloadedAndRead(32);

    // 32: the storms gone, then the last free enemy or den removed wins it; the closing dialog
    // opens at once, and a second after it the game ends.
    NoStorms();
    // The storms have to be gone before this, because the last removal is the moment the win is
    // checked and a storm still standing would refuse it.
    RemoveAll();
    ASSERT_EQ(LevelNum(), 32);
    ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
    FinishSceneDialog();
    engine->RunFor(1.1);
    EXPECT_FALSE(GameManager::Instance->isActiveGame);
    EXPECT_TRUE(Hud().titles->isTitles);

    // 33: a new run carries on from the closing dialog's save, active and without the titles.
    ReloadedAndRead(33);
    EXPECT_TRUE(Levels().curLevel->isDialogShowed);
    EXPECT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_FALSE(Hud().titles->isTitles);
    EndTurnAndWait();
    EXPECT_EQ(LevelNum(), 32);
    // The turn just played leaves the file at index 32, the closing level, so further turns do not
    // push the save past it.
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 32);
}

}  // namespace
