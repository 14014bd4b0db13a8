// A sector quest's steps, headless: each step runs its event for the Vorlin on the quest sector,
// then strikes it; the last one ends the quest after its reward is in the bag.
#include "MapEventsWorld.h"
#include "items/Find.h"

namespace {

using maptest::MapEventsWorld;
using E = MapEventTypes;

// Sets a quest of four steps, two enemies and then two finds, on a sector of the outer ring. A
// quest belongs to a kind of surface, so the sector's surface must match the one given to
// SetupQuest.
class QuestSteps : public MapEventsWorld {
protected:
    Sector* hole = nullptr;
    std::vector<LevelTargetActions> heard;
    void SetUp() override {
        MapEventsWorld::SetUp();
        OnLevel(31);
        hole = &OnRing(6);
        hole->surface.surfaceType = SurfaceTypes::QuestHole;
        quests->mapQuests.SetupQuest(SurfaceTypes::QuestHole, MapQuest({E::SnowSpider, E::Stump, E::FindSunStone, E::FindPearl}));
        // Records each report, so the tests can tell how often and when the end was announced.
        LevelManager::Instance->listener = [this](LevelTargetActions a) { heard.push_back(a); };
    }
    // The steps still to come, the next one first; empty when there is no quest.
    std::vector<E> Left() { return quests->mapQuests.quest ? quests->mapQuests.quest->GetEvents() : std::vector<E>{}; }
};

TEST_F(QuestSteps, FourStepsRunTheEventsInOrderAndThePearlIsInTheBagWhenTheEndIsReported) {
    ITroll& t = Stand(Finder(), *hole);
    bool pearlAtTheEnd = false;
    std::shared_ptr<lQuests> savedAtTheEnd;
    // Replaces the recording listener with one that also looks at the bag and the quest record
    // during the report itself. Checked after the call, the order of reward and report could not
    // be seen.
    LevelManager::Instance->listener = [&](LevelTargetActions a) {
        heard.push_back(a);
        if (a != LevelTargetActions::QuestFinished) return;
        pearlAtTheEnd = BagCount(t, FindKinds::Pearl) == 1;
        // Copied on the spot, so that later changes to the quest cannot alter what is compared.
        savedAtTheEnd = std::make_shared<lQuests>(*quests->mapQuests.GetLoadedStructure());
    };
    EXPECT_TRUE(hole->quest.IsQuestSector());
    quests->OpenQuestDialog(*hole);
    // One call is one step: SnowSpider has run and left the queue.
    EXPECT_EQ(Left(), (std::vector<E>{E::Stump, E::FindSunStone, E::FindPearl}));
    quests->OpenQuestDialog(*hole);
    quests->OpenQuestDialog(*hole);
    EXPECT_EQ(BagCount(t, FindKinds::SunStone), 1);
    // After three of the four steps the end must not have been reported yet.
    EXPECT_TRUE(heard.empty() || heard.back() != LevelTargetActions::QuestFinished);
    quests->OpenQuestDialog(*hole);
    EXPECT_TRUE(pearlAtTheEnd) << "the reward comes before the report";
    ASSERT_NE(savedAtTheEnd, nullptr);
    EXPECT_EQ(savedAtTheEnd->sectorType, static_cast<int>(SurfaceTypes::QuestHole));
    // The record has four slots, filled with 0 where no step is left, so an ended quest is four
    // zeros beside its surface.
    EXPECT_EQ(savedAtTheEnd->mapEvents, (std::vector<int>(4, 0)));
    EXPECT_FALSE(hole->quest.IsQuestSector());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), LevelTargetActions::QuestFinished), 1);
}

TEST_F(QuestSteps, TheTwoRingEnemiesComeWhateverTheEnemyLimit) {
    // With a limit of 0 an ordinary arrival would have no room, so enemies on the map show that
    // the quest ignores it.
    preset.enemyMaxCount = 0;
    Stand(Finder(), *hole);
    quests->OpenQuestDialog(*hole);
    quests->OpenQuestDialog(*hole);
    int snowSpiders = 0, stumps = 0;
    for (Sector* s : All())
        if (Enemy* e = EnemyOn(*s)) {
            // The comparison adds 1 or 0. Exactly one of each kind is expected, since two steps
            // were run.
            snowSpiders += e->properties.kind == EnemyKinds::SnowSpiderRunner;
            stumps += e->properties.kind == EnemyKinds::Stump;
        }
    EXPECT_EQ(snowSpiders, 1);
    EXPECT_EQ(stumps, 1);
}

TEST_F(QuestSteps, ARewardRefusedByAFullBagLiesOnTheQuestSector) {
    // Replaces the queue with the reward step alone, so a single call reaches the end.
    quests->mapQuests.SetupQuest(SurfaceTypes::QuestHole, MapQuest({E::FindPearl}));
    ITroll& t = Stand(Finder(), *hole);
    FillBag(t);
    quests->OpenQuestDialog(*hole);
    EXPECT_EQ(BagCount(t, FindKinds::Pearl), 0);
    EXPECT_EQ(hole->resource.findKind, FindKinds::Pearl);
    // The quest ends even though the bag refused the pearl; the find waits on the ground instead.
    EXPECT_FALSE(hole->quest.IsQuestSector());
}

TEST_F(QuestSteps, AQuestSavedMidwayLoadsToTheSameQueue) {
    Stand(Finder(), *hole);
    quests->OpenQuestDialog(*hole);
    auto saved = std::make_shared<lQuests>(*quests->mapQuests.GetLoadedStructure());
    // Three steps are left after the first, so the fourth slot is 0.
    EXPECT_EQ(saved->mapEvents, (std::vector<int>{static_cast<int>(E::Stump), static_cast<int>(E::FindSunStone),
                                                   static_cast<int>(E::FindPearl), 0}));
    // Clears the quest, so that what is seen after the next Setup can come from the record alone.
    quests->mapQuests.Setup(nullptr);
    EXPECT_FALSE(hole->quest.IsQuestSector());
    quests->mapQuests.Setup(saved);
    EXPECT_EQ(Left(), (std::vector<E>{E::Stump, E::FindSunStone, E::FindPearl}));
    EXPECT_TRUE(hole->quest.IsQuestSector());
    // An ended quest's record loads as no quest on its surface.
    auto ended = std::make_shared<lQuests>();
    ended->Setup(SurfaceTypes::QuestHole, {});
    quests->mapQuests.Setup(ended);
    EXPECT_EQ(quests->mapQuests.surface, SurfaceTypes::QuestHole);
    EXPECT_FALSE(hole->quest.IsQuestSector());
}

// No Vorlin is placed on the sector, so the call must leave the four steps in the queue and open
// no dialog.
TEST_F(QuestSteps, NobodyOnTheSectorTakesNoStep) {
    quests->OpenQuestDialog(*hole);
    EXPECT_EQ(Left().size(), 4u);
    EXPECT_FALSE(quests->isDialog);
}

}  // namespace
