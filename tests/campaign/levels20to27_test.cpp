// Levels 20 to 27 headless: the witch's chapter and the wizard's return, what each places and
// what ends it.
#include <algorithm>

#include "campaign/LateCampaignPlay.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "enemies/EnemiesWalkersManager.h"
#include "frame/base/IHud.h"
#include "frame/flow/GameStateGathering.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/WorldManager.h"
#include "map/WeatherManager.h"
#include "save/lGameState.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionTalk.h"
#include "units/actions/ActionTrap.h"
#include "engine/random.h"
#include "save/SaveXml.h"
#include "save/lEnemies.h"

using test::LevelPlay;

namespace {

// Shared helpers for the tests below. Level numbers in test names and tables start at one, while
// SetupLevel and LevelNum work with an index starting at zero: level 20 is set up with 19, and
// LevelNum reaching 20 means that level 21 has begun.
class WitchLevels : public test::LateCampaignPlay {
protected:
    // Goes through curLevel on each call, so after a level ends it gives the next level's target.
    // A reference kept from before the change would still mean the old one, so the tests ask again
    // each time.
    ILevelTarget& Target() { return *Levels().curLevel->target; }
    const ILevelSetup& LevelSetup() { return *Levels().curLevel->levelSetup; }
    // Counts both kinds whether or not they already follow someone; the level 21 test relies on a
    // tamed peasant still being in this sum.
    int Peasants() {
        return Roster().GetEnemyCount(EnemyKinds::PeasantMale) + Roster().GetEnemyCount(EnemyKinds::PeasantFemale);
    }
};

// --- The set-ups ---------------------------------------------------------------------------

struct SetupRow {
    int level;
    bool princessHouse;
    size_t events;
    bool slug;
    // Expected second number of the first desert row in the level's find table.
    int desertQuartz;
    // Expected first number of the first mountain row. The table holds plain ints, so the test
    // casts this kind before comparing.
    FindKinds firstMountain;
};

class WitchSetups : public WitchLevels, public ::testing::WithParamInterface<SetupRow> {};

TEST_P(WitchSetups, BuildingsFindsAndEventsByLevel) {
    const SetupRow& r = GetParam();
    StartPastFirstDialog();
    Levels().SetupLevel(r.level - 1);
    // These eight stand on every level of the chapter; only the Princess's house varies, so it has
    // its own column in the table.
    for (BuildingTypes b : {BuildingTypes::FARM, BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::MARKET,
                            BuildingTypes::SCOUTS, BuildingTypes::TREE, BuildingTypes::WALL, BuildingTypes::WORKSHOP})
        EXPECT_TRUE(TheVillage().GetBuilding(b).isOn) << r.level;
    EXPECT_EQ(TheVillage().GetBuilding(BuildingTypes::PRINCESS).isOn, r.princessHouse) << r.level;
    // Stops the test here if the list is missing, because the next line reads through the pointer.
    ASSERT_TRUE(LevelSetup().avMapEvents);
    EXPECT_EQ(LevelSetup().avMapEvents->size(), r.events) << r.level;
    EXPECT_EQ(LevelSetup().IsAvEvent(MapEventTypes::Slug), r.slug) << r.level;
    // The ambush is on the list up to level 24 and gone from 25, the same step at which the
    // table's event count falls from 17 to 15.
    EXPECT_EQ(LevelSetup().IsAvEvent(MapEventTypes::BeeAmbush), r.level <= 24) << r.level;
    EXPECT_EQ(LevelSetup().GetResourcesProbs(SurfaceTypes::Desert).front()[1], r.desertQuartz) << r.level;
    EXPECT_EQ(LevelSetup().GetResourcesProbs(SurfaceTypes::Mountains).front()[0], static_cast<int>(r.firstMountain)) << r.level;
    // Only emptiness can be checked for this surface: front() or back() on an empty table would be
    // undefined.
    EXPECT_TRUE(LevelSetup().GetResourcesProbs(SurfaceTypes::SnowFire).empty());
    EXPECT_EQ(LevelSetup().GetResourcesProbs(SurfaceTypes::SnowAfterCataclysm).back()[1], r.level == 20 ? 3 : 4) << r.level;
    // Level 20 alone does not ask for its dialog to open by itself, so a test that wants it read
    // has to open it.
    EXPECT_EQ(Levels().IsNeedToAutoOpenDialog(), r.level != 20) << r.level;
}

// Each column changes at its own level: desert quartz goes 4, 6, 4, 5, the mountains turn to
// sapphire at 25, the house appears at 26, and the slug event comes at 27 together with the rise
// from 15 events to 16.
INSTANTIATE_TEST_SUITE_P(Levels, WitchSetups,
                         ::testing::Values(SetupRow{20, false, 17, false, 4, FindKinds::Stone},
                                           SetupRow{21, false, 17, false, 4, FindKinds::Stone},
                                           SetupRow{22, false, 17, false, 6, FindKinds::Stone},
                                           SetupRow{23, false, 17, false, 6, FindKinds::Stone},
                                           SetupRow{24, false, 17, false, 4, FindKinds::Stone},
                                           SetupRow{25, false, 15, false, 5, FindKinds::Sapphire},
                                           SetupRow{26, true, 15, false, 5, FindKinds::Sapphire},
                                           SetupRow{27, true, 16, true, 5, FindKinds::Sapphire}));

TEST_F(WitchLevels, Level27StartsUnderCloudsWithNoWishAndWishesOnlyForCandy) {
    StartPastFirstDialog();
    // Weather and wish are first set to values the level does not use, so the clouds and the empty
    // wish below must come from the set-up and not from what was there before.
    WeatherManager::Instance->weather.Setup(WeatherTypes::Storm);
    WeatherManager::Instance->wishes.Setup(FindKinds::Acorn);
    Levels().SetupLevel(26);
    EXPECT_EQ(WeatherManager::Instance->weather.weatherType, WeatherTypes::Clouds);
    EXPECT_EQ(WeatherManager::Instance->wishes.wish, FindKinds::None);
    // The level's own wish is Candy even though no wish is active yet; the two are kept apart.
    EXPECT_EQ(Levels().curLevel->GetWeatherWish(), FindKinds::Candy);
}

TEST_F(WitchLevels, Level25MarksThePrincessHomeBeforeHerHouseAndItsRepairReplaysTheDialog) {
    StartPastFirstDialog();
    Levels().SetupLevel(24);
    EXPECT_FALSE(TheVillage().GetBuilding(BuildingTypes::PRINCESS).isOn);
    EXPECT_TRUE(TheVillage().GetBuilding(BuildingTypes::PRINCESS).isTrollAtHomeMarker);
    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    // The baseline is taken after the first dialog has played out, so the later differences
    // measure the replay alone. With 3 dens here, 5 are expected at the end.
    const int dens = Roster().GetDensCount();
    const int enemies = Roster().GetEnemiesCount();
    Levels().curLevel->Fix();
    EXPECT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog) << "the dialog plays again";
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    EXPECT_EQ(Roster().GetDensCount(), dens + 2) << "a second set of dens";
    EXPECT_EQ(Roster().GetEnemiesCount(), enemies + 4);
}

// --- Level 20 ------------------------------------------------------------------------------

TEST_F(WitchLevels, Level20CountsOnlyAfterItsDialogAndLetsOnePetStay) {
    StartPastFirstDialog();
    ClearRoster();
    Levels().SetupLevel(19);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 19) << "a clear map before the dialog does not count";
    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    // The cast holds only while level 20 is current; once the level ends, Target() gives an object
    // of another class.
    EXPECT_EQ(static_cast<Level20Target&>(Target()).isEnemySpowned, 1);
    EXPECT_EQ(Roster().GetDensCount(), 3);
    // At least two are needed further down, where the first enemy becomes the pet and the last is
    // kept as the final kill.
    EXPECT_GE(Roster().GetEnemiesCount(), 2) << "the two after the dialog, and those its lines brought";
    // A local copy of the list, so destroying dens cannot disturb the loop that walks over it.
    std::vector<Den*> dens = Roster().GetDens();
    for (Den* d : dens) Walkers().DestroyDen(d);
    std::vector<Enemy*> enemies = Roster().GetEnemies();
    enemies.front()->properties.Slave();
    // Spares the first, which is the pet, and the last. With five enemies it destroys indexes 1 to
    // 3; with two it destroys none.
    for (size_t i = 1; i + 1 < enemies.size(); ++i) Walkers().DestroyEnemy(enemies[i]);
    EXPECT_EQ(LevelNum(), 19);
    // The trader must arrive before the last hostile creature goes, otherwise that kill would
    // already end the level.
    Enemy* trader = Put(EnemyKinds::Trader, 3);
    Walkers().DestroyEnemy(enemies.back());
    EXPECT_EQ(LevelNum(), 19) << "a trader holds the level";
    // No end of turn is reported here: the removal itself makes the target check the map and move
    // the index from 19 to 20.
    Walkers().DestroyEnemy(trader);
    EXPECT_EQ(LevelNum(), 20) << "the blow that clears the map ends it, the pet staying";
}

TEST_F(WitchLevels, Level20ExplainsTheFirstPoisoningOnceAlsoAfterAReload) {
    StartPastFirstDialog();
    Enter(20);
    Report(LevelTargetActions::Poison);
    ASSERT_TRUE(TaskShown());
    EXPECT_EQ(TaskHeader(), LSM::S(LocalStrings::MESSAGE_FirstPoisoned_h));
    CloseTask();
    // The game is saved after the message was shown, so the fact that it was shown has to travel
    // in the save for the second poisoning to stay silent.
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ASSERT_EQ(LevelNum(), 19);
    Report(LevelTargetActions::Poison);
    EXPECT_FALSE(TaskShown());
}

// --- Levels 21 and 22 ----------------------------------------------------------------------

TEST_F(WitchLevels, Level21EndsAtTheTurnsEndAfterTheThirdArrivalAndKeepsAPeasantComing) {
    StartPastFirstDialog();
    Enter(21);
    ClearRoster();
    Report(LevelTargetActions::TalkWithTrader);
    EXPECT_TRUE(TaskShown()) << "the first talk";
    CloseTask();
    Report(LevelTargetActions::TalkWithTrader);
    EXPECT_FALSE(TaskShown()) << "later talks say nothing";
    EXPECT_EQ(static_cast<Level21Target&>(Target()).talkCount, 2);

    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(Peasants(), 1) << "none on the map: one comes";
    // Looks for the newcomer on ring 6. The roster was cleared before, so whoever stands there
    // came with the end of the turn.
    const Sector* at = nullptr;
    for (Sector* s : OnRing(6))
        if (s->walkPlace->GetEnemy()) at = s;
    ASSERT_NE(at, nullptr) << "on the outer ring";
    EXPECT_FALSE(at->walkPlace->IsFog());
    // The peasant is the only enemy on the map, so the front of the list is sure to be the right
    // one.
    Roster().GetEnemies().front()->properties.Slave();
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(Peasants(), 1) << "a following peasant still counts";

    for (int i = 0; i < 3; ++i) Report(LevelTargetActions::PeasantCameToVillage);
    EXPECT_EQ(Target().savedVorlins, 3);
    EXPECT_EQ(LevelNum(), 20) << "the third arrival alone does not end it";
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 21);
    // Target() is now level 22's, so this checks that the count was handed over and not merely
    // left standing in level 21.
    EXPECT_EQ(Target().savedVorlins, 3) << "level 22 counts on from three";
}

TEST_F(WitchLevels, Level21WithTheOuterRingFullBringsNoPeasant) {
    StartPastFirstDialog();
    Enter(21);
    ClearRoster();
    // With a den on each sector of ring 6 there is no free place for a newcomer, and the end of
    // the turn must cope with that without placing one elsewhere.
    for (Sector* s : OnRing(6)) Walkers().CreateDen(s, EnemyKinds::Slug);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(Peasants(), 0);
}

TEST_F(WitchLevels, Level22NeedsSixHomeAndAClearMapAndSendsSlugDensMeanwhile) {
    StartPastFirstDialog();
    Enter(22);
    ClearRoster();
    // Entering level 22 directly also starts at three, so two arrivals make five and one more
    // makes the six it needs.
    EXPECT_EQ(Target().savedVorlins, 3);
    Report(LevelTargetActions::PeasantCameToVillage);
    Report(LevelTargetActions::PeasantCameToVillage);
    // A following peasant does not stop the map from counting as clear; if it did, no den would be
    // sent by the report below.
    Put(EnemyKinds::PeasantMale, 6)->properties.Slave();
    Report(LevelTargetActions::EndTurn);
    ASSERT_EQ(Roster().GetDensCount(), 1) << "clear with five home: a slug den";
    EXPECT_EQ(Roster().GetDens().front()->properties.enemyKind, EnemyKinds::Slug);
    EXPECT_EQ(Roster().GetDens().front()->walker.GetSector()->position.radius, 4);
    Report(LevelTargetActions::PeasantCameToVillage);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 21) << "six home, a den left";
    // Removing the den meets the second condition, and the level is then checked with another end
    // of turn.
    Walkers().DestroyDen(Roster().GetDens().front());
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 22);
}

// --- Levels 23 and 24 ----------------------------------------------------------------------

TEST_F(WitchLevels, Level23RebornWitchTakesTheFirstDensPlaceThenHerDeathEndsTheLevel) {
    StartPastFirstDialog();
    Enter(23);
    ClearRoster();
    // A pet, a peasant and a trader never become the witch.
    Put(EnemyKinds::Scorpion, 2)->properties.Slave();
    Put(EnemyKinds::PeasantFemale, 2);
    Put(EnemyKinds::Trader, 2);
    // The sector is kept by reference because the den on it will be gone, and the witch has to be
    // found on exactly this place.
    Sector& first = FreeOn(5);
    Walkers().CreateDen(&first, EnemyKinds::Slug);
    Report(LevelTargetActions::EndTurn);
    Enemy* witch = first.walkPlace->GetEnemy();
    ASSERT_NE(witch, nullptr);
    EXPECT_EQ(witch->properties.kind, EnemyKinds::Winterella);
    EXPECT_EQ(witch->properties.health, 29);
    // The den is used up by the rebirth, so she replaces it and does not stand beside it.
    EXPECT_EQ(Roster().GetDensCount(), 0);
    EXPECT_TRUE(TaskShown());
    EXPECT_EQ(TaskHeader(), LSM::S(LocalStrings::MESSAGE_WinterellaReborn_h));
    EXPECT_FALSE(first.walkPlace->IsFog());
    CloseTask();
    EXPECT_EQ(LevelNum(), 22);
    witch->properties.health = 0;
    // Her death moves the index from 22 to 23 at once, with no end of turn in between.
    Walkers().DestroyEnemy(witch);
    EXPECT_EQ(LevelNum(), 23);
}

TEST_F(WitchLevels, Level24EndsAtTheFirstEndOfTurnAfterItsDialog) {
    StartPastFirstDialog();
    Levels().SetupLevel(23);
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 23);
    // Sets the flag directly in place of playing the dialog. The same report that left the index
    // at 23 just before now moves it to 24, so the flag alone makes the difference.
    Levels().curLevel->isDialogShowed = true;
    Report(LevelTargetActions::EndTurn);
    EXPECT_EQ(LevelNum(), 24);
}

// --- Levels 25 to 27 -----------------------------------------------------------------------

struct ReachRow {
    int level;
    // The one report that ends the level; the test sends the other three first and expects nothing
    // from them.
    LevelTargetActions reaches;
};

class WizardTargets : public WitchLevels, public ::testing::WithParamInterface<ReachRow> {};

TEST_P(WizardTargets, OneReportEndsEachWhateverTheDialog) {
    const ReachRow& r = GetParam();
    StartPastFirstDialog();
    Levels().SetupLevel(r.level - 1);
    // For level 25 this sends EndTurn, TalkWitWizard and SatisfyWizard, and the index stays at 24;
    // Trap then takes it to 25. No dialog is opened, so these targets do not wait for one.
    for (LevelTargetActions other : {LevelTargetActions::EndTurn, LevelTargetActions::Trap, LevelTargetActions::TalkWitWizard,
                                     LevelTargetActions::SatisfyWizard})
        if (other != r.reaches) Report(other);
    EXPECT_EQ(LevelNum(), r.level - 1);
    Report(r.reaches);
    EXPECT_EQ(LevelNum(), r.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, WizardTargets,
                         ::testing::Values(ReachRow{25, LevelTargetActions::Trap}, ReachRow{26, LevelTargetActions::TalkWitWizard},
                                           ReachRow{27, LevelTargetActions::SatisfyWizard}));

TEST_F(WitchLevels, WizardLevelsPlaceTheirCreaturesWithTheirFinds) {
    StartPastFirstDialog();
    // Cleared before entering, so the dens and the scorpion counted below belong to this level
    // alone.
    ClearRoster();
    Enter(26);
    std::vector<std::pair<EnemyKinds, FindKinds>> dens;
    for (const Den* d : Roster().GetDens()) dens.push_back({d->properties.enemyKind, d->walker.GetSector()->resource.findKind});
    // Comparing whole vectors checks the order and the number of dens as well as each pairing of
    // creature and find.
    EXPECT_EQ(dens, (std::vector<std::pair<EnemyKinds, FindKinds>>{{EnemyKinds::SnowSpiderLittle, FindKinds::GoldBar},
                                                                    {EnemyKinds::Slug, FindKinds::Sapphire}}));
    EXPECT_EQ(Roster().GetEnemyCount(EnemyKinds::Scorpion), 1);
}

}  // namespace

namespace {

// Levels 20 to 26 one after the other from a game saved as level 20 starts, each finished as a
// player finishes it; after each the main file names the next level and a fresh run of the
// game loads it equal before play goes on.
class WitchCampaign : public WitchLevels {
protected:
    // Kills the enemies that the filter picks, but with dens left at true it destroys all dens,
    // whatever the filter says. Pass false when a den has to survive, as the witch's rebirth needs
    // one.
    void KillAll(std::function<bool(const Enemy&)> which, bool dens = true) {
        // The list is copied first, since each kill changes the roster.
        std::vector<Enemy*> all = Roster().GetEnemies();
        for (Enemy* e : all)
            if (which(*e)) {
                e->properties.health = 0;
                Walkers().DestroyEnemy(e);
            }
        if (dens) {
            std::vector<Den*> all = Roster().GetDens();
            for (Den* d : all) Walkers().DestroyDen(d);
        }
        // One engine step follows the kills, so callers look at the level only after the game has
        // moved on.
        engine->Step();
    }
    // Static, so that the filters can call it without capturing the test object.
    static bool IsPeasant(const Enemy& e) {
        return e.properties.kind == EnemyKinds::PeasantMale || e.properties.kind == EnemyKinds::PeasantFemale;
    }
};

TEST_F(WitchCampaign, LevelsTwentyToTwentySixPlayedSavedAndReloaded) {
    StartPastFirstDialog();
    // A fixed seed, set before the level is built, makes the random draws repeat from run to run.
    engine->gameRandom().SetSource(std::make_unique<eng::MersenneSource>(2026));
    ClearRoster();
    Levels().SetupLevel(19);
    GameManager::Instance->Save();
    SavedAndReloaded(20);

    // 20: the dialog from the HUD's button, one creature tamed, every other one killed.
    ReadDialog();
    ASSERT_GE(Roster().GetEnemiesCount(), 1);
    Roster().GetEnemies().front()->properties.Slave();
    // The pet is left out by the filter, and the dens go too by default, which together leave the
    // map clear for level 20.
    KillAll([](const Enemy& e) { return !e.properties.isSlave; });
    ASSERT_EQ(LevelNum(), 20);
    SavedAndReloaded(21);

    // 21: the peasants met through the talk button; three reach the village.
    ReadDialog();
    for (int home = 0; home < 3; ++home) {
        // Takes a female peasant if there is one, then a male; if neither is on the map, an ended
        // turn brings one.
        Sector* peasant = SectorOf(WalkerTypes::PeasantFemale);
        if (!peasant) peasant = SectorOf(WalkerTypes::PeasantMale);
        if (!peasant) {
            EndTurnAndWait();
            peasant = SectorOf(WalkerTypes::PeasantFemale) ? SectorOf(WalkerTypes::PeasantFemale) : SectorOf(WalkerTypes::PeasantMale);
        }
        ASSERT_NE(peasant, nullptr);
        // The pointer is taken before the talk, so the check and the removal below concern the
        // same peasant.
        Enemy* e = peasant->walkPlace->GetEnemy();
        ASSERT_TRUE(PressIfAllowed<ActionTalk>(*peasant, NextTo(FreeToAct(), *peasant)));
        EXPECT_TRUE(e->properties.isSlave) << "follows the Vorlin";
        // The walk home is skipped: the peasant is taken off the map and the arrival reported by
        // hand.
        Walkers().GetEnemyManager()->DestroyEnemy(e);
        Report(LevelTargetActions::PeasantCameToVillage);
        CloseTask();
    }
    // Three arrivals alone leave level 21 running; the end of the turn completes it.
    EndTurnAndWait();
    SavedAndReloaded(22);

    // 22: three more home, and every creature and den of the witch gone.
    ReadDialog();
    // Level 22 starts from the three carried over, so these three bring the count to six.
    for (int home = 0; home < 3; ++home) Report(LevelTargetActions::PeasantCameToVillage);
    KillAll([](const Enemy& e) { return !IsPeasant(e) && e.properties.kind != EnemyKinds::Winterella; });
    EndTurnAndWait();
    SavedAndReloaded(23);

    // 23: the witch killed, reborn in the first den's place at the end of the turn, killed again.
    ReadDialog();
    // Clears the older dens too, so the one created next is the first den and therefore the place
    // of rebirth.
    KillAll([](const Enemy& e) { return e.properties.kind != EnemyKinds::Winterella; });
    Walkers().CreateDen(&FreeOn(5), EnemyKinds::Slug);
    // The dens are kept this time: the new one must still stand when the turn ends, or she would
    // have no place to return to.
    KillAll([](const Enemy& e) { return e.properties.kind == EnemyKinds::Winterella; }, false);
    ASSERT_EQ(LevelNum(), 22);
    EndTurnAndWait();
    CloseTask();
    ASSERT_EQ(Roster().GetEnemyCount(EnemyKinds::Winterella), 1) << "reborn";
    // What the den sent out meanwhile goes first; she holds the level while she stands.
    KillAll([](const Enemy& e) { return e.properties.kind != EnemyKinds::Winterella; });
    ASSERT_EQ(LevelNum(), 22);
    // The first death left the level at index 22; only this one, after the rebirth, takes it to
    // 23.
    KillAll([](const Enemy& e) { return e.properties.kind == EnemyKinds::Winterella; });
    ASSERT_EQ(LevelNum(), 23);
    SavedAndReloaded(24);

    // 24: one turn ended.
    ReadDialog();
    EndTurnAndWait();
    SavedAndReloaded(25);

    // 25: the Princess, home since the dialog's last line, sets a trap from her bag.
    ReadDialog();
    ASSERT_TRUE(TheVillage().GetBuilding(BuildingTypes::PRINCESS).isOn);
    ITroll& princess = NextTo(TrollTypes::PRINCESS, *Map().GetCentralSector());
    // The trap is put straight into her bag, so the test does not depend on one being found or
    // made.
    princess.inventory.AddFindAtFreeCell(FindsManager::Instance->CreateFind(FindKinds::Trap));
    Sector& here = *princess.walker->GetSector();
    ASSERT_TRUE(PressIfAllowed<ActionTrap>(here, princess));
    SavedAndReloaded(26);

    // 26: the evil wizard found and talked to.
    ReadDialog();
    Sector* wizard = SectorOf(WalkerTypes::EvilWizard);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(PressIfAllowed<ActionTalk>(*wizard, NextTo(FreeToAct(), *wizard)));
    EXPECT_EQ(LevelNum(), 26);
    // The main save file already holds the new index after the talk, without the test calling Save
    // itself.
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 26);
}

}  // namespace
