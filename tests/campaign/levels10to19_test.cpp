// Levels 10 to 19 headless: what each places, what ends it and what it refuses to count.
#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

#include "campaign/LateCampaignPlay.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "enemies/EnemiesWalkersManager.h"
#include "engine/random.h"
#include "frame/base/IHud.h"
#include "items/FindsManager.h"
#include "map/WorldManager.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQScreen.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionTalk.h"
#include "save/lGameState.h"
#include "save/lEnemies.h"
#include "save/SaveXml.h"
#include "localisation/LSM.h"
#include "frame/flow/GameStateGathering.h"
#include "units/actions/ActionGo.h"

using test::LevelPlay;

namespace {

// Puts the running game on one of the levels 10 to 19 and checks what the level places, which
// reports end it and which it passes over. Enter and EnterBeforeDialog take the level counted from
// 1, while LevelNum and SetupLevel count from 0, so level 10 is LevelNum 9. Creatures and dens
// often appear in a step about a second after the dialog, so tests that start before it play the
// dialog and then run the engine for 1.1 seconds. The last test plays the ten levels in a row,
// saving and reloading between them.
class LateLevels : public test::LateCampaignPlay {
protected:
    // Looks at finds lying on the map; one in a Vorlin's bag does not count.
    bool SomeSectorHolds(FindKinds kind) { return SectorWith(kind) != nullptr; }
};

// --- Level 10 -------------------------------------------------------------------------------

TEST_F(LateLevels, Level10PlacesTheCrystalSpiderAndThreeDensThenTheTreeEndsIt) {
    StartPastFirstDialog();
    ClearRoster();
    EnterBeforeDialog(10);
    ASSERT_EQ(Count(EnemyKinds::SnowSpider), 1);
    const Enemy* spider = Roster().GetEnemies().front();
    EXPECT_EQ(spider->walker.GetSector()->position.radius, 6);
    EXPECT_EQ(spider->walker.GetSector()->resource.findKind, FindKinds::Pearl);
    std::vector<std::pair<EnemyKinds, int>> dens;
    // Pairs of kind and ring in the order of the roster, so the comparison fixes the order in
    // which the dens are placed as well.
    for (const Den* d : Roster().GetDens()) dens.push_back({d->properties.enemyKind, d->walker.GetSector()->position.radius});
    EXPECT_EQ(dens, (std::vector<std::pair<EnemyKinds, int>>{{EnemyKinds::Ant, 2}, {EnemyKinds::Bee, 3}, {EnemyKinds::Scorpion, 4}}));

    Building& tree = TheVillage().GetBuilding(BuildingTypes::TREE);
    tree.SetLevel(0);
    Report(LevelTargetActions::TakeCrystal);
    EXPECT_TRUE(TaskShown()) << "the crystal's message";
    EXPECT_EQ(TaskHeader(), LSM::S(LocalStrings::MESSAGE_OnGetCrystal_h));
    EXPECT_TRUE(tree.isAttention);
    EXPECT_EQ(LevelNum(), 9) << "taking the crystal alone does not end the level";
    CloseTask();
    // Goes past level 1 first, to show that the target wants exactly that level and not at least
    // that level.
    tree.SetLevel(2);
    Report(LevelTargetActions::BuildingCompleted);
    EXPECT_EQ(LevelNum(), 9) << "a Tree above level 1 does not count";
    tree.SetLevel(1);
    Report(LevelTargetActions::BuildingCompleted);
    EXPECT_EQ(LevelNum(), 10);
}

// The fifteenth failed end of turn asks for a den of a drawn kind on a drawn ring.
TEST_F(LateLevels, Level10NewDenEveryFifteenEndsOfTurnOnlyOfAKindNotOnTheMap) {
    StartPastFirstDialog();
    EnterBeforeDialog(10);
    // A Tree at level 0 keeps the level from ending, so each end of turn below adds one to the
    // step.
    TheVillage().GetBuilding(BuildingTypes::TREE).SetLevel(0);
    // The cast holds because level 10 is current, and the reference stays good because the level
    // does not end in this test.
    auto& target = static_cast<Level10Target&>(*Levels().curLevel->target);
    const int dens = Roster().GetDensCount();
    // Fourteen reports bring the step to 14 and place nothing; the fifteenth is the one that
    // draws.
    for (int i = 0; i < 14; ++i) Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(target.step, 14);
    EXPECT_EQ(Roster().GetDensCount(), dens);
    // Kind 3 is the bee, whose den level 10 already placed: nothing, and the count starts again.
    Roll({3, 2});
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(Roster().GetDensCount(), dens);
    EXPECT_EQ(target.step, 0);
    // The step went back to 0, so fourteen more reports are needed before the next draw.
    for (int i = 0; i < 14; ++i) Report(LevelTargetActions::EndTurn);
    // Kind 1 is the spider, none on the map yet; ring index 2 is ring 3.
    Roll({1, 3});
    Report(LevelTargetActions::EndTurn);
    ASSERT_EQ(Roster().GetDensCount(), dens + 1);
    // The new den is the last in the roster, so back() is the one just placed.
    EXPECT_EQ(Roster().GetDens().back()->properties.enemyKind, EnemyKinds::Spider);
    EXPECT_EQ(Roster().GetDens().back()->walker.GetSector()->position.radius, 3);
}

// --- Level 11 -------------------------------------------------------------------------------

TEST_F(LateLevels, Level11EndsAtTheFirstEndOfTurnAndALoadRaisesTheTree) {
    StartPastFirstDialog();
    Enter(11);
    // Lowered by hand so that the rise to 1 below can be credited to the check after a load.
    TheVillage().GetBuilding(BuildingTypes::TREE).SetLevel(0);
    GameManager::Instance->Save();
    // Runs the after-load check directly, without starting the game again.
    Levels().CheckAfterLoad();
    EXPECT_EQ(TheVillage().GetBuilding(BuildingTypes::TREE).GetLevel(), 1);
    // A report other than an end of turn must leave the level as it is.
    Report(LevelTargetActions::TakeRes);
    EXPECT_EQ(LevelNum(), 10);
    EndTurnAndWait();
    EXPECT_EQ(LevelNum(), 11);
}

// --- Level 12 -------------------------------------------------------------------------------

TEST_F(LateLevels, Level12AfterDialogPlacesDensAndEnemiesThenReportsAndSaves) {
    StartPastFirstDialog();
    ClearRoster();
    std::vector<LevelTargetActions> heard;
    // Attached before the level is entered, so the reports sent by the step after the dialog are
    // heard.
    Levels().listener = [&](LevelTargetActions a) { heard.push_back(a); };
    Enter(12);
    // Detached as soon as the level is entered: the lambda refers to a local vector that is gone
    // when the test ends.
    Levels().listener = nullptr;
    EXPECT_EQ(Roster().GetDensCount(), 3);
    EXPECT_EQ(Roster().GetEnemyCount(EnemyKinds::Scorpion), 1);
    EXPECT_EQ(Roster().GetEnemyCount(EnemyKinds::Spider), 2);
    EXPECT_EQ(Roster().GetEnemyCount(EnemyKinds::Bee), 1);
    EXPECT_NE(std::find(heard.begin(), heard.end(), LevelTargetActions::SpawnEnemiesFromScript), heard.end());
    EXPECT_EQ(static_cast<Level12Target&>(*Levels().curLevel->target).isEnemySpowned, 1);
    const lGameState saved = test::ReadSaveTree(Main());
    // Records not marked active are passed over: 1 scorpion, 2 spiders and 1 bee make the 4.
    EXPECT_EQ(std::count_if(saved.enemies->enemies.begin(), saved.enemies->enemies.end(), [](const lEnemy& e) { return e.isActive; }),
              4)
        << "the base step saved the placements";
}

TEST_F(LateLevels, Level12CountsTheSapphireBowOnlyInTheScoutsBagAndOnlyAfterTheDialog) {
    StartPastFirstDialog();
    EnterBeforeDialog(12);
    Report(LevelTargetActions::CreateSaphireBow);
    EXPECT_EQ(LevelNum(), 11) << "made before the dialog was shown";
    // Sets level 12 up again and marks its dialog as read by hand, so the bow can count without
    // the dialog being played.
    Levels().SetupLevel(11);
    Levels().curLevel->isDialogShowed = true;
    Give(Of(TrollTypes::WARRIOR), FindKinds::BowSaphire);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 11) << "the Warrior's bow does not count";
    Give(Of(TrollTypes::SCOUT), FindKinds::BowSaphire);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 12);
}

// --- Level 13 -------------------------------------------------------------------------------

TEST_F(LateLevels, Level13NeedsItsSpidersToHaveComeThenEveryUntamedOneGone) {
    StartPastFirstDialog();
    ClearRoster();
    EnterBeforeDialog(13);
    // Sent before the dialog, while no spider has been placed: an empty map alone must not end the
    // level.
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 12) << "no spiders came yet";
    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    // The number placed is not fixed, so the test accepts 1 to 7.
    const int spiders = Count(EnemyKinds::SnowSpiderLittle);
    EXPECT_GT(spiders, 0);
    EXPECT_LE(spiders, 7);
    // A copy of the list, since destroying enemies changes the roster while the loop runs.
    std::vector<Enemy*> all = Roster().GetEnemies();
    // One tamed, the rest removed: the removal's own report still sees the last one standing.
    all.front()->properties.Slave();
    // Starts after the tamed one and stops before the last. With four spiders, index 0 is tamed, 1
    // and 2 go here and 3 goes after the loop.
    for (size_t i = 1; i + 1 < all.size(); ++i) {
        Walkers().DestroyEnemy(all[i]);
        EXPECT_EQ(LevelNum(), 12);
    }
    // The last one's own removal frees its sector at once, so its report already finds none.
    Walkers().DestroyEnemy(all.back());
    EXPECT_EQ(LevelNum(), 13) << "a tamed spider does not hold the level";
}

// --- Level 14 -------------------------------------------------------------------------------

struct Level14Case {
    const char* name;
    // Placed on ring 3 in this order, which also decides which ones are tamed.
    std::vector<EnemyKinds> enemies;
    int pets;  // the first ones tamed
    // Adds one ant den on ring 4.
    bool den;
    bool reached;
};

class Level14Roster : public LateLevels, public ::testing::WithParamInterface<Level14Case> {};

TEST_P(Level14Roster, IsClearedOnlyWithTheTraderLeft) {
    const Level14Case& c = GetParam();
    StartPastFirstDialog();
    Enter(14);
    ClearRoster();
    // One step of the engine after the clearing, before new creatures are put on the map.
    engine->Step();
    int tamed = 0;
    for (EnemyKinds kind : c.enemies) {
        Enemy* e = Put(kind, 3);
        // Traders are passed over, so in the row with two pets both scorpions are tamed even
        // though the trader comes first.
        if (kind != EnemyKinds::Trader && tamed < c.pets) {
            e->properties.Slave();
            ++tamed;
        }
    }
    if (c.den) Walkers().CreateDen(&FreeOn(4), EnemyKinds::Ant);
    // Sent once by hand when the whole roster stands, so the target judges the finished picture.
    Report(LevelTargetActions::EnemyDestroed);
    EXPECT_EQ(LevelNum() == 14, c.reached) << c.name;
}

// Together the rows give the rule: exactly one trader and no den, with one pet allowed beside him
// but not two. An empty map does not count as cleared.
const Level14Case kLevel14Cases[] = {
    {"trader alone", {EnemyKinds::Trader}, 0, false, true},
    {"trader and a pet", {EnemyKinds::Trader, EnemyKinds::Scorpion}, 1, false, true},
    {"trader and two pets", {EnemyKinds::Trader, EnemyKinds::Scorpion, EnemyKinds::Scorpion}, 2, false, false},
    {"a lone scorpion", {EnemyKinds::Scorpion}, 0, false, false},
    {"a lone pet", {EnemyKinds::Scorpion}, 1, false, false},
    {"trader and a den", {EnemyKinds::Trader}, 0, true, false},
    {"two traders", {EnemyKinds::Trader, EnemyKinds::Trader}, 0, false, false},
    {"nobody", {}, 0, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, Level14Roster, ::testing::ValuesIn(kLevel14Cases));

TEST_F(LateLevels, Level14KeepsExactlyOneTraderAtEndsOfTurnAndHisTalkOnlyWarns) {
    StartPastFirstDialog();
    Enter(14);
    EXPECT_EQ(Count(EnemyKinds::Trader), 1);
    EXPECT_EQ(Roster().GetDensCount(), 2) << "one den per kind: little snow spiders and scorpions";
    ClearRoster();
    engine->Step();
    EndTurnAndWait();
    EXPECT_EQ(Count(EnemyKinds::Trader), 1) << "a new trader on ring 2";
    EXPECT_EQ(Roster().GetEnemies().front()->walker.GetSector()->position.radius, 2);
    EXPECT_EQ(LevelNum(), 13) << "reached only at the next end of turn";
    // With two traders an end of turn brings the number back to one. The next end of turn starts
    // from exactly one, and that ends the level.
    Put(EnemyKinds::Trader, 3);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(Count(EnemyKinds::Trader), 1) << "the first of two traders goes";
    Report(LevelTargetActions::TalkWithTrader);
    EXPECT_TRUE(TaskShown());
    EXPECT_EQ(TaskHeader(), LSM::S(LocalStrings::MESSAGE_TraderFear_h));
    CloseTask();
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 14);
}

// --- Levels 15 and 16 -----------------------------------------------------------------------

TEST_F(LateLevels, Level15ShowsTheTraderEachEndOfTurnAndHisTalkLeavesTheBook) {
    StartPastFirstDialog();
    Enter(15);
    ClearRoster();
    engine->Step();
    EndTurnAndWait();
    ASSERT_EQ(Count(EnemyKinds::Trader), 1) << "placed when missing";
    Enemy* trader = Roster().GetEnemies().front();
    Sector* at = trader->walker.GetSector();
    // Fogged by hand, so a clear sector after the turn shows that the level uncovered it.
    at->walkPlace->Fog();
    EndTurnAndWait();
    // Asked again because the trader may have walked on during the turn.
    at = trader->walker.GetSector();
    EXPECT_FALSE(at->walkPlace->IsFog()) << "shown at the next end of turn, wherever he went";

    // Talking to him through his button: the level ends and the Book lies where he stood.
    at->resource.SetFindKind(FindKinds::Stone);
    ITroll& scout = Of(TrollTypes::SCOUT);
    // Looks for a neighbour that is free and that a Vorlin may enter, passing over null entries;
    // the last match is used.
    Sector* next = nullptr;
    for (Sector* n : Map().GetNeighbours(*at))
        if (n && !n->walkPlace->walker && n->surface.IsAvForVorlinMoving()) next = n;
    ASSERT_NE(next, nullptr);
    // Puts the Scout beside the trader without a move, so no steps are spent and no path is
    // needed.
    scout.walker->SetSector(next);
    scout.parameters.power = 5;
    ASSERT_TRUE(PressIfAllowed<ActionTalk>(*at, scout));
    EXPECT_EQ(LevelNum(), 15);
    // The Stone put there before the talk has given way to the Book, so a find already on the
    // sector does not prevent it.
    EXPECT_EQ(at->resource.findKind, FindKinds::Book);
    EXPECT_EQ(Count(EnemyKinds::Trader), 0);

    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 15) << "the Book still lies on the map";
    // Taken off the map by hand, which leaves the end of turn as the one thing still missing.
    at->resource.SetFindKind(FindKinds::None);
    Report(LevelTargetActions::TakeBook);
    EXPECT_EQ(LevelNum(), 15) << "only an end of turn counts";
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 16);
}

// --- Level 17 -------------------------------------------------------------------------------

class Level17Free : public LateLevels, public ::testing::WithParamInterface<int> {};

// However few outer sectors are free, the blood and the ice land on free outer sectors (or
// nowhere when none is), each under its snow spider with its dens next to it.
TEST_P(Level17Free, BloodAndIceLandOnFreeOuterSectorsWithTheirGuards) {
    const int free = GetParam();
    StartPastFirstDialog();
    ClearRoster();
    EnterBeforeDialog(17);
    std::vector<Sector*> ring = OnRing(6);
    // Occupies the ring from index `free` on: at 12 the first twelve sectors stay open, at 0 none
    // do, and a value as large as the ring adds no den.
    for (int i = free; i < static_cast<int>(ring.size()); ++i) Walkers().CreateDen(ring[i], EnemyKinds::Bee);
    // Counted after the test's own dens, so the difference below is what the level adds.
    const int before = Roster().GetDensCount();
    // Played only now, because the level places its finds in the step after the dialog and the
    // ring has to be filled by then.
    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    for (FindKinds find : {FindKinds::SpiderBlood, FindKinds::FireIce}) {
        Sector* s = nullptr;
        for (Sector* r : ring)
            if (r->resource.findKind == find) s = r;
        // With the whole ring taken the find must be missing, not put on an occupied sector.
        if (free == 0) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr) << static_cast<int>(find);
        EXPECT_EQ(s->surface.surfaceType, SurfaceTypes::SnowAfterCataclysm);
        ASSERT_NE(s->walkPlace->GetEnemy(), nullptr);
        EXPECT_EQ(s->walkPlace->GetEnemy()->properties.kind, EnemyKinds::SnowSpider);
        EXPECT_FALSE(s->walkPlace->isTorch);
    }
    // With fewer open sectors the dens may not all find room, so the full four are asked for only
    // in the runs with 36 and 21.
    if (free >= 21) {
        EXPECT_EQ(Roster().GetDensCount(), before + 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, Level17Free, ::testing::Values(36, 21, 12, 3, 0));

TEST_F(LateLevels, Level17WantsInkAndBookInTheScoutsBag) {
    StartPastFirstDialog();
    Enter(17);
    Give(Of(TrollTypes::WARRIOR), FindKinds::InkOfEternity);
    Give(Of(TrollTypes::SCOUT), FindKinds::Book);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 16) << "split between two Vorlins";
    // The Scout now holds both finds himself; the ink still in the Warrior's bag does not matter.
    Give(Of(TrollTypes::SCOUT), FindKinds::InkOfEternity);
    Report(LevelTargetActions::PutFindToVorlinInventory);
    EXPECT_EQ(LevelNum(), 17);
}

TEST_F(LateLevels, Level17RepairBringsTheBookBackOnlyWhenNobodyCarriesIt) {
    StartPastFirstDialog();
    Enter(17);
    // Removes the Books already lying on the map, so that each case below starts from a known
    // place.
    for (Sector* s : Map().GetAllSectors())
        if (s->resource.findKind == FindKinds::Book) s->resource.SetFindKind(FindKinds::None);
    // Carried by the Finder: nothing changes.
    ::Find* carried = Give(Of(TrollTypes::FINDER), FindKinds::Book);
    Levels().curLevel->Fix();
    EXPECT_FALSE(SomeSectorHolds(FindKinds::Book));
    // Now the Book is neither carried nor on the map, which is the case where the repair makes a
    // new one.
    Of(TrollTypes::FINDER).inventory.DeleteFind(FindKinds::Book);
    (void)carried;
    // Nowhere: east of the village, uncovered.
    Sector& east = *Map().GetNeighbour(VillageSector(), 1);
    // Fogged first, so the test can see that the repair uncovers the sector as well as putting the
    // Book there.
    east.walkPlace->Fog();
    Levels().curLevel->Fix();
    EXPECT_EQ(east.resource.findKind, FindKinds::Book);
    EXPECT_FALSE(east.walkPlace->IsFog());
    // Lying on the map: that sector is shown, no second Book.
    east.resource.SetFindKind(FindKinds::None);
    // Far from the village and under fog, so an uncovered sector can only be the repair's doing.
    Sector& far = FreeOn(5);
    far.resource.SetFindKind(FindKinds::Book);
    far.walkPlace->Fog();
    Levels().curLevel->Fix();
    EXPECT_FALSE(far.walkPlace->IsFog());
    EXPECT_EQ(east.resource.findKind, FindKinds::None);
}

// --- Level 18 -------------------------------------------------------------------------------

TEST_F(LateLevels, Level18StartsTheQuestClearsTheMapAndBringsTheBandHome) {
    StartPastFirstDialog();
    EnterBeforeDialog(18);
    // The quest is active as soon as the level is set up, before its dialog is read.
    EXPECT_TRUE(TQManager::Instance->isActiveQuest);
    // An enemy, a den and scattered Vorlins give the step after the dialog something to clear and
    // to bring home.
    Put(EnemyKinds::Scorpion, 3);
    Walkers().CreateDen(&FreeOn(4), EnemyKinds::Ant);
    ITroll& finder = Of(TrollTypes::FINDER);
    ITroll& warrior = Of(TrollTypes::WARRIOR);
    finder.walker->SetSector(&FreeOn(2));
    finder.parameters.isPoisoned = true;
    finder.parameters.isWeb = true;
    warrior.walker->SetSector(&FreeOn(3));
    warrior.parameters.power = 0;
    std::vector<LevelTargetActions> heard;
    // Attached after the test's own placements, so anything heard comes from the dialog or the
    // step after it.
    Levels().listener = [&](LevelTargetActions a) { heard.push_back(a); };
    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    engine->RunFor(1.1);
    Levels().listener = nullptr;
    // The clearing must also be silent: a report for each creature or den removed could be taken
    // for a player's action.
    EXPECT_EQ(Roster().GetEnemiesCount(), 0);
    EXPECT_EQ(Roster().GetDensCount(), 0);
    EXPECT_TRUE(heard.empty()) << "nothing reported";
    for (TrollTypes kind : {TrollTypes::FINDER, TrollTypes::SCOUT, TrollTypes::WARRIOR})
        EXPECT_EQ(Of(kind).walker->GetSector(), &VillageSector());
    EXPECT_EQ(finder.parameters.power, 1) << "poisoned: one step";
    EXPECT_FALSE(finder.parameters.isWeb);
    // A spent Vorlin gets 5 steps, or his full power if that is less: a base of 3 gives 3, a base
    // of 8 gives 5.
    EXPECT_EQ(warrior.parameters.power, std::min(5, warrior.parameters.powerBase));
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 17) << "only the quest's end counts";
    Report(LevelTargetActions::QuestFinished);
    EXPECT_EQ(LevelNum(), 18);
}

TEST_F(LateLevels, Level18SavedBeforeItsDialogContinuesToTheDialogThenTheBook) {
    StartPastFirstDialog();
    EnterBeforeDialog(18);
    Put(EnemyKinds::Scorpion, 3);
    // Saved with the dialog unread and the scorpion still on the map, so the clearing has to
    // happen after the reload.
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ASSERT_TRUE(TQManager::Instance->isActiveQuest);
    ContinueFromMenu();
    // Waits for the state instead of a fixed time, and fails if it has not come within the limit.
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::SceneDialog; }, 3))
        << "the level's dialog opens by itself, not the book over it";
    FinishSceneDialog();
    engine->RunFor(1.1);
    EXPECT_EQ(Roster().GetEnemiesCount(), 0) << "the step after the dialog cleared the map";
    EXPECT_EQ(Of(TrollTypes::SCOUT).walker->GetSector(), &VillageSector());
    // The cast gives the text quest screen the base type, so the two pointers can be compared.
    EXPECT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->tqScreen))
        << "the book after the dialog";

    // Once the dialog was read, a new start goes straight back to the book.
    Launch();
    StartToMainMenu();
    ContinueFromMenu();
    engine->Step();
    EXPECT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->tqScreen));
}

// --- Level 19 -------------------------------------------------------------------------------

class Level19 : public LateLevels {
protected:
    // Rings 3 to 5 given `mountains` mountain sectors, every other one a desert, which never turns.
    void ShapeLand(int mountains) {
        for (Sector* s : Map().GetAllSectors()) {
            // Land outside these rings is left as it is.
            if (s->position.radius < 3 || s->position.radius > 5) continue;
            // The counter falls with each sector taken: with 6, the first six become mountains and
            // the rest desert.
            s->surface.surfaceType = mountains-- > 0 ? SurfaceTypes::Mountains : SurfaceTypes::Desert;
        }
    }
    // On rings 3 to 5.
    int CountSurface(SurfaceTypes t) {
        // Counts on the same rings that ShapeLand fills, so the numbers before and after can be
        // set side by side.
        return static_cast<int>(std::count_if(Map().GetAllSectors().begin(), Map().GetAllSectors().end(), [&](const Sector* s) {
            return s->position.radius >= 3 && s->position.radius <= 5 && s->surface.surfaceType == t;
        }));
    }
};

TEST_F(Level19, FogThenCataclysmTakeOnlyWhatLeavesFourOfASurface) {
    StartPastFirstDialog();
    ClearRoster();
    EnterBeforeDialog(19);
    // Turns snow of the two cataclysm kinds to desert on the whole map, so that what is counted
    // later was made by the step after the dialog.
    for (Sector* s : Map().GetAllSectors())
        if (s->surface.surfaceType == SurfaceTypes::SnowAfterCataclysm || s->surface.surfaceType == SurfaceTypes::SnowFire)
            s->surface.surfaceType = SurfaceTypes::Desert;
    // Six mountains allow two to be taken before four are left. The first two calls make snow of
    // them, and nothing remains for SnowFire.
    ShapeLand(6);
    // An uncovered snow sector from before the cataclysm does not count.
    Sector& old = FreeOn(1);
    old.surface.surfaceType = SurfaceTypes::SnowAfterCataclysm;
    old.walkPlace->ClearFog();
    Report(LevelTargetActions::GoToSector);
    EXPECT_EQ(LevelNum(), 18);
    // Back to a field, so this uncovered sector cannot end the level later in the test.
    old.surface.surfaceType = SurfaceTypes::Field;

    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    // Compares the fog with "is not the village", so one line checks both the fogged sectors and
    // the one that is clear.
    for (Sector* s : Map().GetAllSectors())
        EXPECT_EQ(s->walkPlace->IsFog(), s != &VillageSector()) << "every sector but the village is fogged";
    EXPECT_EQ(CountSurface(SurfaceTypes::Mountains), 4);
    EXPECT_EQ(CountSurface(SurfaceTypes::SnowAfterCataclysm), 2) << "calls 1 and 2";
    EXPECT_EQ(CountSurface(SurfaceTypes::SnowFire), 0);

    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 18) << "nothing uncovered yet";
    Sector& plain = FreeOn(2);
    plain.surface.surfaceType = SurfaceTypes::Snow;
    plain.walkPlace->ClearFog();
    Report(LevelTargetActions::ResearchSector);
    EXPECT_EQ(LevelNum(), 18) << "plain snow does not count";
    // Uncovers the new snow by hand, without a report, so the two reports below can show which of
    // them the target listens to.
    for (Sector* s : Map().GetAllSectors())
        if (s->surface.surfaceType == SurfaceTypes::SnowAfterCataclysm) s->walkPlace->ClearFog();
    Report(LevelTargetActions::TakeRes);
    EXPECT_EQ(LevelNum(), 18) << "only research, moves and ends of turn look";
    Report(LevelTargetActions::ResearchSector);
    EXPECT_EQ(LevelNum(), 19);
}

TEST_F(Level19, AGameSavedAfterTheDialogCountsAfterALoad) {
    StartPastFirstDialog();
    Enter(19);
    GameManager::Instance->Save();
    // Loads the saved tree into the running level manager and then runs the after-load check, in
    // place of a whole new start.
    Levels().Setup(test::ReadSaveTree(Main()));
    Levels().CheckAfterLoad();
    Sector& s = FreeOn(2);
    // The other test ends the level with SnowAfterCataclysm; this one shows that uncovered
    // SnowFire counts too.
    s.surface.surfaceType = SurfaceTypes::SnowFire;
    s.walkPlace->ClearFog();
    Report(LevelTargetActions::GoToSector);
    EXPECT_EQ(LevelNum(), 19);
}

}  // namespace

namespace {

// Levels 10 to 19 one after the other from a game saved as level 10 starts: each finished the
// way a player finishes it, then the main file holds the next level and a new run of the game
// reads it back equal before play goes on.
class LateCampaign : public LateLevels {
protected:
    // The reload, then the level's own dialog read when it opens by itself.
    void Continue(int level) {
        // Checks the file and restarts the game first, so the rest of the level is played from
        // loaded state and not from memory.
        SavedAndReloaded(level);
        if (GameManager::Instance->gameState == GameStates::SceneDialog) {
            FinishSceneDialog();
            CloseTask();
        }
        // Long enough for the step after the dialog to run, so what the level places is there when
        // play goes on.
        engine->RunFor(1.1);
    }
    // Onto the sector and its find into the bag, through the buttons; a step short, the turn ends
    // and the Vorlin goes on with the next one.
    template <class A>
    void PressOverTurns(Sector& s, ITroll& t) {
        // Three tries at most, each refusal followed by an end of turn that gives the Vorlin new
        // steps.
        for (int turn = 0; turn < 3; ++turn) {
            if (PressIfAllowed<A>(s, t)) return;
            EndTurnAndWait();
        }
        // FAIL returns from this function alone; the calling test goes on to its next line.
        FAIL() << "not allowed over three turns";
    }
    void WalkAndTake(ITroll& t, Sector& s) {
        // The result is not looked at: the sector may already be uncovered, and the move after it
        // is what has to succeed.
        PressIfAllowed<ActionResearch>(s, t);
        PressOverTurns<ActionGo>(s, t);
        PressOverTurns<ActionTake>(s, t);
    }
    void RemoveEnemies(std::function<bool(const Enemy&)> which) {
        // A copy, because each removal changes the roster that the loop would otherwise walk
        // through.
        std::vector<Enemy*> all = Roster().GetEnemies();
        for (Enemy* e : all)
            if (which(*e)) Walkers().DestroyEnemy(e);
        engine->Step();
    }
    void RemoveDens() {
        std::vector<Den*> all = Roster().GetDens();
        for (Den* d : all) Walkers().DestroyDen(d);
        engine->Step();
    }
};

TEST_F(LateCampaign, LevelsTenToNineteenPlayedSavedAndReloaded) {
    StartPastFirstDialog();
    // A fixed seed gives the same draws on each run, so a failure in this long test can be
    // repeated.
    engine->gameRandom().SetSource(std::make_unique<eng::MersenneSource>(1019));
    ClearRoster();
    Levels().SetupLevel(9);
    // Continue begins by reading the main file, so level 10 has to be in it before the first call.
    GameManager::Instance->Save();
    Continue(10);

    // 10: the snow spider beaten, its crystal taken, the Tree raised, a turn ended.
    Sector* pearl = SectorWith(FindKinds::Pearl);
    ASSERT_NE(pearl, nullptr);
    // The spider stands on the pearl's own sector, so it has to go before the Scout can step
    // there.
    RemoveEnemies([](const Enemy& e) { return e.properties.kind == EnemyKinds::SnowSpider; });
    WalkAndTake(NextTo(TrollTypes::SCOUT, *pearl), *pearl);
    EXPECT_TRUE(TaskShown()) << "the crystal's message";
    CloseTask();
    // Exactly 1, since level 10 does not count a higher Tree.
    TheVillage().GetBuilding(BuildingTypes::TREE).SetLevel(1);
    EndTurnAndWait();
    Continue(11);

    // 11: one turn ended.
    EndTurnAndWait();
    Continue(12);

    // 12: the sapphire bow in the Scout's bag at an end of turn.
    Give(Of(TrollTypes::SCOUT), FindKinds::BowSaphire);
    EndTurnAndWait();
    Continue(13);

    // 13: every little snow spider gone, then a turn ended.
    RemoveEnemies([](const Enemy& e) { return e.properties.kind == EnemyKinds::SnowSpiderLittle; });
    EndTurnAndWait();
    Continue(14);

    // 14: everything but the trader destroyed.
    RemoveDens();
    // The dens are already gone, because one left standing would hold the level. The last removal
    // can then end it without an end of turn.
    RemoveEnemies([](const Enemy& e) { return e.properties.kind != EnemyKinds::Trader; });
    ASSERT_EQ(LevelNum(), 14);
    Continue(15);

    // 15: the trader shown at an end of turn, then talked to.
    EndTurnAndWait();
    Enemy* trader = nullptr;
    for (Enemy* e : Roster().GetEnemies())
        if (e->properties.kind == EnemyKinds::Trader) trader = e;
    ASSERT_NE(trader, nullptr);
    Sector& at = *trader->walker.GetSector();
    ASSERT_TRUE(PressIfAllowed<ActionTalk>(at, NextTo(TrollTypes::SCOUT, at)));
    Continue(16);

    // 16: the Book picked up by the Scout, a turn ended.
    Sector* book = SectorWith(FindKinds::Book);
    ASSERT_NE(book, nullptr);
    WalkAndTake(NextTo(TrollTypes::SCOUT, *book), *book);
    // With the Book in a bag and not on the map, this end of turn finishes level 16.
    EndTurnAndWait();
    Continue(17);

    // 17: the ink made and in the Scout's bag beside the Book.
    ASSERT_TRUE(Of(TrollTypes::SCOUT).inventory.HasFind(FindKinds::Book));
    // The Book was carried over from level 16 through the reload, so the ink completes the pair in
    // one bag.
    Give(Of(TrollTypes::SCOUT), FindKinds::InkOfEternity);
    EndTurnAndWait();
    Continue(18);

    // 18: the quest started with the level; its end finishes it.
    EXPECT_TRUE(TQManager::Instance->isActiveQuest);
    // The quest itself is not played; the report stands in for its end.
    Report(LevelTargetActions::QuestFinished);
    Continue(19);

    // 19: after the cataclysm, a Vorlin uncovers a snow sector.
    Sector* snow = nullptr;
    // Wants a sector still under fog, or there would be nothing to uncover, and one with no walker
    // on it.
    for (Sector* s : Map().GetAllSectors())
        if (s->surface.surfaceType == SurfaceTypes::SnowAfterCataclysm && s->walkPlace->IsFog() && !s->walkPlace->walker) snow = s;
    ASSERT_NE(snow, nullptr);
    ASSERT_TRUE(PressIfAllowed<ActionResearch>(*snow, NextTo(TrollTypes::SCOUT, *snow)));
    EXPECT_EQ(LevelNum(), 19);
    // Uncovering the snow ends level 19 and saves at once, so the file already holds index 19,
    // which is level 20.
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 19);
}

}  // namespace
