// The level table against the levels' own descriptions, and the set-up and level operations
// that need no map: the step orders, the weather wish, the find tables, the save record.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "campaign/LevelManager.h"
#include "campaign/kinds/LevelTargetValuesCount.h"
#include "engine/engine.h"
#include "frame/services/DialogManager.h"
#include "map/WeatherManager.h"
#include "save/lGameState.h"

namespace {

// Checks the level table, the set-ups and the save record with no map in play. The fixture puts
// the dialog, level and weather managers into an engine's scene and initialises them; no level is
// current until SetupLevel or Setup picks one. Expected values come from kSwitches and kCounters,
// and loops compare the entries with them one by one. Entries are indexed from 0 while messages
// and kCounters count levels from 1. Tests that need a special set-up write into an entry or
// replace its set-up before making that level current.
class LevelTable : public ::testing::Test {
protected:
    // Owned by the fixture, which Google Test makes anew for each test; the managers live in this
    // engine's scene.
    eng::Engine engine;
    void SetUp() override {
        // DialogManager goes first because the entries of the level table point at its dialog
        // objects.
        engine.scene().CreateObject("DialogManager")->AddComponent<DialogManager>()->Initialize();
        engine.scene().CreateObject("LevelManager")->AddComponent<LevelManager>()->Initialize();
        engine.scene().CreateObject("WeatherManager")->AddComponent<WeatherManager>()->Initialize();
    }
    LevelManager& Levels() { return *LevelManager::Instance; }
    Level& Entry(int i) { return *Levels().dictionary->levels[i]; }
};

// The switches each level is made with, as the levels' descriptions give them (levels 1 to 34).
struct Switches {
    // Rows are filled by position, nine flags and then three numbers, so moving or adding a field
    // here shifts the meaning of the rows in kSwitches.
    bool autoOpen, recipes, clock, quest, counter, weather, goodWeather, stormEnemies, task;
    // Compared in this order with resourcesProb, the enemy attack bonus and the enemy health
    // bonus.
    int prob, attack, health;
};
constexpr bool T = true, F = false;
// Row i describes level i + 1. The first row, for example, says that level 1 opens its dialog by
// itself, has neither recipes nor clock, shows its task, and has 50 for resourcesProb with no
// bonuses.
const Switches kSwitches[34] = {
    {T, F, F, F, F, F, F, F, T, 50, 0, 0}, {F, F, F, F, F, F, F, F, T, 10, 0, 0}, {T, F, T, F, F, F, F, F, T, 10, 0, 0},
    {T, F, T, F, F, F, F, F, T, 10, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0},
    {T, T, T, F, F, F, F, F, T, 10, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0},
    {T, T, T, F, F, F, F, F, T, 10, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0},
    {T, T, T, F, F, F, F, F, T, 70, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0}, {T, T, T, F, F, F, F, F, T, 10, 0, 0},
    {T, T, T, F, F, F, F, F, T, 15, 0, 0}, {T, T, T, F, F, F, F, F, T, 15, 0, 0}, {T, T, T, T, F, F, F, F, T, 15, 0, 0},
    {T, T, T, F, F, F, F, F, T, 15, 0, 0}, {F, T, T, F, F, F, F, F, T, 15, 0, 0}, {T, T, T, F, T, F, F, F, T, 15, 0, 0},
    {T, T, T, F, T, F, F, F, T, 15, 0, 0}, {T, T, T, F, F, F, F, F, T, 20, 0, 0}, {T, T, T, F, F, F, F, F, T, 15, 0, 0},
    {T, T, T, F, F, F, F, F, T, 15, 0, 0}, {T, T, T, F, F, F, F, F, T, 15, 0, 0}, {T, T, T, F, F, T, F, F, T, 15, 0, 0},
    {T, T, T, F, F, T, F, F, T, 15, 0, 0}, {T, T, T, F, F, T, F, F, T, 15, 0, 0}, {T, T, T, F, F, T, F, F, T, 15, 1, 1},
    {T, T, T, F, F, T, F, F, T, 15, 1, 1}, {T, T, T, F, F, T, T, T, T, 15, 1, 1}, {T, T, T, F, F, F, F, F, F, 15, 0, 0},
    {T, T, T, F, F, F, F, F, T, 15, 0, 0},
};
// Levels whose targets keep counters in the saved game, and how many.
const std::pair<int, int> kCounters[] = {{1, 1},  {5, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 2},
                                         {13, 2}, {14, 1}, {20, 2}, {21, 1}, {29, 1}, {30, 1}};

// Records the order of the steps it is asked to run.
struct RecordingSetup : ILevelSetup {
    // Not owned: the test keeps the vector and reads it after the set-up has run.
    std::vector<std::string>* log;
    explicit RecordingSetup(std::vector<std::string>* l) : log(l) {}
    // The replaced steps write their names and do none of the base work, which is why no map is
    // needed. Fix is recorded too, so a call to it during a set-up or a load would show as an
    // extra entry.
    void Fix() override { log->push_back("Fix"); }
    void SetupQuest() override { log->push_back("SetupQuest"); }
    void SetupWeather() override { log->push_back("SetupWeather"); }
    void SetupTrolls() override { log->push_back("SetupTrolls"); }
    void SetupEnemies() override { log->push_back("SetupEnemies"); }
    void SetupVillageBuildings() override { log->push_back("SetupVillageBuildings"); }
    void SetupMarket() override { log->push_back("SetupMarket"); }
    void SetupMapPerl() override { log->push_back("SetupMapPerl"); }
    void SetupWeatherWishes() override { log->push_back("SetupWeatherWishes"); }
    void SetupMapEvents() override {
        // Unlike the other steps this one runs the base code first, because the test also checks
        // the empty event list it makes.
        ILevelSetup::SetupMapEvents();
        log->push_back("SetupMapEvents");
    }
    void SetupMapFinds() override { log->push_back("SetupMapFinds"); }
};

}  // namespace

TEST_F(LevelTable, ThirtyFourLevelsWithTheirSwitchesTasksAndDialogs) {
    // An assert rather than an expectation, since the loop below indexes all 34 entries.
    ASSERT_EQ(Levels().dictionary->levels.size(), 34u);
    for (int i = 0; i < 34; ++i) {
        const Level& l = Entry(i);
        const Switches& w = kSwitches[i];
        const std::string where = "level " + std::to_string(i + 1);
        EXPECT_EQ(l.num, i) << where;
        // The description's key counts from 1: index 0 has to give LEVELTARGET_1.
        EXPECT_EQ(KeyName(l.target->description), "LEVELTARGET_" + std::to_string(i + 1)) << where;
        EXPECT_EQ(l.dialog, DialogManager::Instance->GetDialog(i)) << "the very scenario object, " << where;
        // Compares two truth values, so it demands a dialog on levels 1 to 33 as well as none on
        // level 34.
        EXPECT_EQ(l.dialog == nullptr, i == 33) << where;
        const ILevelSetup& s = *l.levelSetup;
        EXPECT_EQ(s.isNeedToAutoOpenDialog, w.autoOpen) << where;
        EXPECT_EQ(s.isAvButtonRecipes, w.recipes) << where;
        EXPECT_EQ(s.isAvButtonClock, w.clock) << where;
        EXPECT_EQ(s.isQuestMission, w.quest) << where;
        EXPECT_EQ(s.isAvCounter, w.counter) << where;
        EXPECT_EQ(s.isAvWeather, w.weather) << where;
        EXPECT_EQ(s.isAlltimeGoodWeather, w.goodWeather) << where;
        EXPECT_EQ(s.isStormEnemies, w.stormEnemies) << where;
        EXPECT_EQ(s.isNeedToShowTaskAfterDialog, w.task) << where;
        EXPECT_EQ(s.resourcesProb, w.prob) << where;
        EXPECT_EQ(l.GetEnemyAttackBonus(), w.attack) << where;
        EXPECT_EQ(l.GetEnemyHealthBonus(), w.health) << where;
        // Just indexes 20 and 21, levels 21 and 22, ask for saved Vorlins: 3 and 6. They are also
        // the two rows with the counter switch on.
        EXPECT_EQ(l.GetSavedVorlinsNeeded(), i == 20 ? 3 : i == 21 ? 6 : 0) << where;
        EXPECT_TRUE(l.IsAvChangingSector()) << where;
    }
    // One past the end answers null, and so does asking for the level after the last.
    EXPECT_EQ(Levels().dictionary->GetLevel(34), nullptr);
    EXPECT_EQ(Levels().dictionary->GetNextLevel(Entry(33)), nullptr);
    EXPECT_EQ(Levels().dictionary->GetNextLevel(Entry(4)).get(), &Entry(5));
}

TEST_F(LevelTable, EveryTargetWritesTheCountersTheLoadExpects) {
    // Levels that kCounters does not list are expected to keep no counters.
    std::vector<int> expected(34, 0);
    // The pairs count levels from 1, so {12, 2} puts 2 into expected[11].
    for (auto [level, n] : kCounters) expected[level - 1] = n;
    for (int i = 0; i < 34; ++i) {
        Level& l = Entry(i);
        l.Reset();
        // The constant and the number of values the target really writes are held to the same
        // figure, so neither can change without the other.
        EXPECT_EQ(kLevelTargetValuesCount[i], expected[i]) << "level " << i + 1;
        EXPECT_EQ(static_cast<int>(l.target->GetTargetValues().size()), expected[i]) << "level " << i + 1;
        // Any value but 0 would do: it tells counters that were kept from counters that were
        // reset.
        std::vector<int> values(expected[i], 7);
        l.target->SetupTargetValues(values);
        EXPECT_EQ(l.target->GetTargetValues(), values) << "level " << i + 1;
        l.target->SetupTargetValues({});
        EXPECT_EQ(l.target->GetTargetValues(), values) << "an empty array keeps them, level " << i + 1;
        l.Reset();
        EXPECT_EQ(l.target->GetTargetValues(), std::vector<int>(expected[i], 0)) << "level " << i + 1;
    }
}

TEST_F(LevelTable, NoCurrentLevelAnswersNothing) {
    EXPECT_EQ(Levels().curLevel, nullptr);
    // With no current level there is no target to ask, so the report has to pass without effect.
    Levels().ProcessAction(LevelTargetActions::EndTurn);
    EXPECT_FALSE(Levels().IsNewTask());
    EXPECT_FALSE(Levels().IsAvBookOfRecipes());
    EXPECT_FALSE(Levels().IsAvClock());
    EXPECT_FALSE(Levels().IsNeedToAutoOpenDialog());
    EXPECT_EQ(Levels().GetLevelForSave(), nullptr);
    Levels().SetupNextLevel();
    EXPECT_EQ(Levels().curLevel, nullptr);
}

TEST_F(LevelTable, SetUpStepsRunInTheirFixedOrdersAndALoadRunsOnlyTheMapFacingFour) {
    std::vector<std::string> log;
    Entry(12).levelSetup = std::make_unique<RecordingSetup>(&log);
    Levels().SetupLevel(12);
    EXPECT_EQ(log, (std::vector<std::string>{"SetupTrolls", "SetupEnemies", "SetupVillageBuildings", "SetupMarket",
                                             "SetupMapPerl", "SetupMapFinds", "SetupMapEvents", "SetupQuest",
                                             "SetupWeatherWishes", "SetupWeather"}));
    // The list exists but has nothing in it, and that must read as a level without events.
    EXPECT_FALSE(Levels().curLevel->IsAvEvents()) << "the base step makes an empty list";
    // Emptied so that the second list shows the load's steps alone.
    log.clear();
    lGameState data;
    data.level = std::make_shared<lSavedLevel>();
    // The number is the one field this load needs filled in; the target of the level keeps two
    // counters, and the record gives none.
    data.level->numLevel = 12;
    Levels().Setup(data);
    // Of the ten steps above, the load leaves out trolls, enemies, buildings, market, SetupMapPerl
    // and weather, and keeps the other four in the same order.
    EXPECT_EQ(log, (std::vector<std::string>{"SetupMapFinds", "SetupMapEvents", "SetupQuest", "SetupWeatherWishes"}));
}

TEST_F(LevelTable, TheSaveRecordRefillsInPlaceAndALoadRestoresEveryFieldButTheAutoOpen) {
    Levels().SetupLevel(12);
    Level& l = *Levels().curLevel;
    l.isDialogShowed = true;
    l.target->SetupTargetValues({4, 9});
    l.target->savedVorlins = 2;
    // Level 13 starts with this switch on, so finding it off after the load proves that the value
    // came from the record.
    Levels().SwitchBook(false);
    auto first = Levels().GetLevelForSave();
    // A copy by value: GetLevelForSave refills one object, so a kept pointer would show the later
    // state instead of this one.
    const lSavedLevel written = *first;
    EXPECT_EQ(written.numLevel, 12);
    EXPECT_TRUE(written.isDialogShowed);
    EXPECT_FALSE(written.isTargetReached);
    EXPECT_EQ(written.targetValues, (std::vector<int>{4, 9}));
    EXPECT_FALSE(written.isAvButtonRecipes);
    EXPECT_TRUE(written.isAvButtonClock);
    EXPECT_TRUE(written.isNeedToAutoOpenDialog);
    EXPECT_EQ(written.savedVorlins, 2);
    EXPECT_EQ(Levels().GetLevelForSave(), first) << "the same record object";

    // Another game of the run left level 13 with other values; the load takes the record's.
    l.Reset();
    // Counters and switch are moved away from the record, so the load has something to overwrite.
    l.target->SetupTargetValues({1, 1});
    Levels().SwitchBook(true);
    lGameState data;
    data.level = std::make_shared<lSavedLevel>(written);
    // These two fields are changed on purpose: this one must be ignored by the load, the next one
    // must be taken.
    data.level->isNeedToAutoOpenDialog = false;
    data.level->isTargetReached = true;
    Levels().Setup(data);
    EXPECT_EQ(Levels().curLevel.get(), &l);
    EXPECT_TRUE(l.levelSetup->isNeedToAutoOpenDialog) << "stored, never read";
    EXPECT_TRUE(l.target->isReached);
    lSavedLevel back = *Levels().GetLevelForSave();
    // Puts the two altered fields back to what was written, so the comparison covers the rest of
    // the record.
    back.isTargetReached = false;
    back.isNeedToAutoOpenDialog = true;
    EXPECT_EQ(back, written);

    // A short array keeps what the load's reset left.
    data.level->targetValues = {5};
    Levels().Setup(data);
    // The 5 is not used even for the first counter: one value for two counters gives {0, 0}, not
    // {5, 0}.
    EXPECT_EQ(l.target->GetTargetValues(), (std::vector<int>{0, 0}));

    // The last index is 33, so 34 names no entry. The load has to throw here, and again below when
    // there is no record at all.
    data.level->numLevel = 34;
    EXPECT_THROW(Levels().Setup(data), std::exception);
    data.level.reset();
    EXPECT_THROW(Levels().Setup(data), std::exception);
}

TEST_F(LevelTable, TheWeatherWish) {
    // The set-up of level 27 is asked directly, so the level need not be current.
    ILevelSetup& s = *Entry(26).levelSetup;
    EXPECT_EQ(s.GetWeatherWish(), FindKinds::Candy) << "no list";
    // Makes a list that is present but empty, a different case from having no list.
    s.weatherWishes.emplace();
    EXPECT_EQ(s.GetWeatherWish(), FindKinds::Candy) << "an empty list";
    s.weatherWishes = std::vector<FindKinds>{FindKinds::Acorn};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetWeatherWish(), FindKinds::Acorn);

    const std::vector<FindKinds> four{FindKinds::Acorn, FindKinds::Fish, FindKinds::Stone, FindKinds::Wood};
    s.weatherWishes = four;
    auto now = std::make_shared<lWeather>();
    // The saved weather holds the wish as a number, hence the cast; with Fish set now, the draws
    // may give only the other three.
    now->wish = static_cast<int>(FindKinds::Fish);
    WeatherManager::Instance->Setup(now);
    std::set<FindKinds> seen;
    // With 200 even draws from three kinds, the chance of missing one is far below anything a test
    // run would meet.
    for (int i = 0; i < 200; ++i) seen.insert(s.GetWeatherWish());
    EXPECT_EQ(seen, (std::set<FindKinds>{FindKinds::Acorn, FindKinds::Stone, FindKinds::Wood}))
        << "every other kind, never the wish now set";
}

TEST_F(LevelTable, ASurfaceWithoutATableGrowsNothing) {
    Levels().SetupLevel(0);
    Entry(0).levelSetup->resources[SurfaceTypes::Forest] = {{static_cast<int>(FindKinds::Acorn), 5}};
    ASSERT_NE(Levels().curLevel->GetResourcesProbs(SurfaceTypes::Forest), nullptr);
    EXPECT_EQ(Levels().curLevel->GetResourcesProbs(SurfaceTypes::Forest)->size(), 1u);
    // A surface without a table gives a pointer to an empty one, so a caller can go through it
    // without testing for null.
    const FindTable* none = Levels().curLevel->GetResourcesProbs(SurfaceTypes::QuestCave);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
}

TEST_F(LevelTable, EveryLoadAttemptStartsFromTheSameTableAndItsOwnSwitches) {
    Levels().SetupLevel(1);
    Levels().SwitchClock(true);
    Levels().SwitchBook(true);
    // The address is kept to show that the second Initialize resets the existing entry rather than
    // building a new one.
    const Level* second = &Entry(1);
    Levels().Initialize();
    EXPECT_EQ(Levels().curLevel, nullptr);
    EXPECT_EQ(&Entry(1), second) << "the table is built once per run";
    EXPECT_FALSE(Entry(1).levelSetup->isAvButtonClock);
    EXPECT_FALSE(Entry(1).levelSetup->isAvButtonRecipes);
    EXPECT_EQ(Entry(1).dialog, DialogManager::Instance->GetDialog(1));
}
