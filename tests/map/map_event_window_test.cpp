// The two-card window and the quest window in the real game, headless: a Vorlin walks onto the
// marker, the window comes half a second later, a tapped card turns and shows its event, and a
// further tap closes the window and runs that event once; the quest window lays out one card per
// event left and takes one step per exploring.
#include "map/screens/CardFace.h"
#include "map/screens/MapEventView.h"
#include "map/MapEventsManager.h"
#include "map/MapScreenGame.h"
#include "map/QuestManager.h"
#include "map/screens/QuestSectorDialog.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionResearchQuest.h"

namespace maptest {
namespace {

constexpr const char* kCards = "Canvas/Interface/MapEventPlace/MapEventDialog";
constexpr const char* kQuest = "Canvas/Interface/QuestPlace/QuestSectorDialog";

class EventWindow : public MapScreenGame {
protected:
    // Looks the window up afresh on each call and gives null when there is none, so the tests can
    // use it both to wait for the window and to see that it has gone. A pointer kept from an
    // earlier call would not survive the close.
    MapEventView* View() {
        eng::GameObject* o = Find(kCards);
        return o ? o->GetComponent<MapEventView>() : nullptr;
    }
    bool Active() { return ScreenManager::Instance->interfaceBlock->IsActiveInterface(); }
};

TEST_F(EventWindow, AWalkOntoTheMarkerOpensTheCardsAndTheTurnedCardsEventRunsOnceAtTheClose) {
    // Just two events, with effects that cannot be confused: one clears fog and the other takes
    // health. Which of them lands on the first card is left to the draw, so the test reads it from
    // the card and branches at the end.
    LevelManager::Instance->curLevel->levelSetup->avMapEvents = std::vector<MapEventTypes>{MapEventTypes::Map, MapEventTypes::Trap};
    ITroll& scout = Place(TrollTypes::SCOUT, Home(), 6);
    Sector& marker = Near(1);
    marker.resource.SetFindKind(FindKinds::Question);
    // Fog round the marker gives the map event something visible to clear.
    for (Sector* s : Map().GetNeighbours(marker)) s->walkPlace->Fog();
    const int health = scout.parameters.health;
    Press<ActionGo>(marker, scout);
    engine->RunFor(0.4);
    EXPECT_EQ(View(), nullptr) << "not before half a second";
    // 0.4 and 0.2 seconds straddle the half-second delay: nothing at 0.4, the window at 0.6.
    engine->RunFor(0.2);
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(marker.resource.IsMapEvent());
    EXPECT_FALSE(Active()) << "map and HUD taps wait while the window is open";
    const MapEventTypes first = View()->card1->mapEventType;
    // The two sounds are added together because the event, and so which of them plays, is not
    // known beforehand.
    const int playsBefore = Heard("EventGood") + Heard("EventBad");

    // The first tap chooses. The next two arrive while that card is still turning and must neither
    // change the choice nor close the window.
    Click(std::string(kCards) + "/Card1");
    Click(std::string(kCards) + "/Card2");
    Click(std::string(kCards) + "/Tap");
    EXPECT_EQ(View()->eventType, first) << "the second card does nothing while the first turns";
    ASSERT_TRUE(engine->RunUntil([&] { return View()->isCardShowed; }, 5));
    EXPECT_EQ(View()->card1->face->name->text(), MapEventsManager::Instance->mapEventsDictionary->GetMapEvent(first)->Name());
    EXPECT_EQ(Heard("EventGood") + Heard("EventBad"), playsBefore + 1) << "one sound, at the reveal";

    // Three taps in a row once the card is face up. The first is enough to close the window, and
    // the others must not run the event again; with the trap a second run would cost a second
    // point of health.
    Click(std::string(kCards) + "/Card2");
    Click(std::string(kCards) + "/Tap");
    Click(std::string(kCards) + "/Card1");
    ASSERT_TRUE(engine->RunUntil([&] { return !MapEventsManager::Instance->isDialog; }, 5));
    // The wait ends as soon as the dialog flag drops, so one more frame passes before the window
    // is looked for.
    engine->Step();
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(Active());
    bool uncovered = true;
    // True only if all the neighbours are clear, so a single one still in fog is enough to show
    // that the map event did not run.
    for (Sector* s : Map().GetNeighbours(marker)) uncovered = uncovered && !s->walkPlace->IsFog();
    if (first == MapEventTypes::Map) {
        EXPECT_TRUE(uncovered);
        EXPECT_EQ(scout.parameters.health, health);
    } else {
        EXPECT_FALSE(uncovered);
        EXPECT_EQ(scout.parameters.health, health - 1) << "the event ran once";
    }
}

TEST_F(EventWindow, TheBackgroundDoesNothingUntilTheCardIsFaceUp) {
    ITroll& scout = Place(TrollTypes::SCOUT, Home(), 6);
    Near(0).resource.SetFindKind(FindKinds::Question);
    Press<ActionGo>(Near(0), scout);
    engine->RunFor(0.6);
    ASSERT_NE(View(), nullptr);
    // A tap on the background before any card is chosen; a whole second then passes to show that
    // it did not start a slow close either.
    Click(std::string(kCards) + "/Tap");
    engine->RunFor(1);
    ASSERT_NE(View(), nullptr) << "no card chosen: the window stays";
    EXPECT_FALSE(View()->isCardChoised);
    // The second card can be chosen as well as the first, and from then on the background does
    // close the window.
    Click(std::string(kCards) + "/Card2");
    ASSERT_TRUE(engine->RunUntil([&] { return View()->isCardShowed; }, 5));
    Click(std::string(kCards) + "/Tap");
    ASSERT_TRUE(engine->RunUntil([&] { return !MapEventsManager::Instance->isDialog; }, 5));
}

TEST_F(EventWindow, AVorlinDeadBeforeTheCloseMeetsNothingAndAWindowTakenAwayFreesTheTaps) {
    LevelManager::Instance->curLevel->levelSetup->avMapEvents = std::vector<MapEventTypes>{MapEventTypes::Trap};
    ITroll& scout = Place(TrollTypes::SCOUT, Home(), 6);
    Near(2).resource.SetFindKind(FindKinds::Question);
    Press<ActionGo>(Near(2), scout);
    engine->RunFor(0.6);
    ASSERT_NE(View(), nullptr);
    Click(std::string(kCards) + "/Card1");
    ASSERT_TRUE(engine->RunUntil([&] { return View()->isCardShowed; }, 5));
    // The Vorlin dies between the reveal and the close, so its state has to be checked when the
    // event is about to run and not only when the window opens.
    scout.parameters.health = 0;
    Click(std::string(kCards) + "/Tap");
    ASSERT_TRUE(engine->RunUntil([&] { return !MapEventsManager::Instance->isDialog; }, 5));
    EXPECT_EQ(scout.parameters.health, 0) << "no event for a Vorlin that is gone";

    // The same Vorlin is revived to walk onto a second marker, since the next part needs a window
    // that opens normally.
    scout.parameters.health = scout.parameters.healthMax;
    Near(3).resource.SetFindKind(FindKinds::Question);
    Press<ActionGo>(Near(3), scout);
    engine->RunFor(0.6);
    ASSERT_NE(View(), nullptr);
    // Destroys the window's object without going through its close. The dialog flag and the block
    // on taps must still be lifted, or the player could no longer touch the map.
    eng::Destroy(View()->gameObject());
    engine->Step();
    EXPECT_FALSE(MapEventsManager::Instance->isDialog);
    EXPECT_TRUE(Active());
}

class QuestWindow : public EventWindow {
protected:
    QuestSectorDialog* Dialog() {
        eng::GameObject* o = Find(kQuest);
        return o ? o->GetComponent<QuestSectorDialog>() : nullptr;
    }
};

TEST_F(QuestWindow, FourExplorationsShowFourThreeTwoAndOneCardsAndEndWithThePearlInTheBag) {
    Sector& hole = Home();
    hole.surface.surfaceType = SurfaceTypes::QuestHole;
    using E = MapEventTypes;
    // The order of the list is the order in which the explorations meet the events, so the pearl
    // comes last.
    QuestManager::Instance->mapQuests.SetupQuest(SurfaceTypes::QuestHole, MapQuest({E::SnowSpider, E::Stump, E::FindSunStone, E::FindPearl}));
    ITroll& finder = Place(TrollTypes::FINDER, hole, 6);
    bool pearlAtTheEnd = false;
    LevelManager::Instance->listener = [&](LevelTargetActions a) {
        // Looks into the bag at the moment the quest reports its end: the last event must have
        // given its find before the level's targets hear of it.
        if (a == LevelTargetActions::QuestFinished) pearlAtTheEnd = Count(finder, FindKinds::Pearl) == 1;
    };
    for (int count = 4; count >= 1; --count) {
        SCOPED_TRACE(count);
        // Refilled on each round because one exploration costs five steps, 6 down to 1; without
        // this the second could not be paid for.
        finder.parameters.power = 6;
        Press<ActionResearchQuest>(hole, finder);
        EXPECT_EQ(finder.parameters.power, 1);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_FALSE(Active());
        QuestSectorDialogCards& row = *Dialog()->cards;
        for (int i = 0; i < 4; ++i) {
            QuestSectorDialogCard& card = *row.cards[static_cast<size_t>(i)];
            EXPECT_EQ(card.gameObject()->activeSelf(), i < count);
            if (i < count) {
                // Centres the row on zero, with neighbours two steps apart. Four cards stand at
                // -3, -1, 1 and 3 steps, three at -2, 0 and 2, and a single one at 0.
                EXPECT_FLOAT_EQ(card.gameObject()->localPosition().x, row.step * static_cast<float>(2 * i + 1 - count));
            }
        }
        Click(std::string(kQuest) + "/Cards/Card0");
        ASSERT_TRUE(engine->RunUntil([&] { return Dialog()->isCardShowed; }, 5));
        Click(std::string(kQuest) + "/Tap");
        ASSERT_TRUE(engine->RunUntil([&] { return !QuestManager::Instance->isDialog; }, 5));
        engine->Step();
        EXPECT_EQ(Dialog(), nullptr);
        // The event just met leaves the front of the saved list. After the round with four cards
        // the stump comes first, then the sun stone, then the pearl, and after the last round the
        // slot holds 0.
        EXPECT_EQ(QuestManager::Instance->mapQuests.GetLoadedStructure()->mapEvents[0],
                  count > 1 ? static_cast<int>(std::vector<E>{E::FindPearl, E::FindSunStone, E::Stump}[static_cast<size_t>(count - 2)]) : 0);
    }
    EXPECT_TRUE(pearlAtTheEnd);
    EXPECT_EQ(Count(finder, FindKinds::SunStone), 1);
    EXPECT_FALSE(hole.quest.IsQuestSector());
}

TEST_F(QuestWindow, ASecondCardTappedWhileTheFirstMovesClosesTheWindowAndStillTakesTheStep) {
    Sector& hole = Home();
    hole.surface.surfaceType = SurfaceTypes::QuestCave;
    QuestManager::Instance->mapQuests.SetupQuest(SurfaceTypes::QuestCave,
                                                 MapQuest({MapEventTypes::FindArmor, MapEventTypes::Stump}));
    ITroll& finder = Place(TrollTypes::FINDER, hole, 6);
    Press<ActionResearchQuest>(hole, finder);
    ASSERT_NE(Dialog(), nullptr);
    Click(std::string(kQuest) + "/Cards/Card1");
    // Unlike in the two-card window, a second card tapped during the movement closes the window.
    // The third tap is a surplus one that must not take another step.
    Click(std::string(kQuest) + "/Cards/Card0");
    Click(std::string(kQuest) + "/Cards/Card0");
    ASSERT_TRUE(engine->RunUntil([&] { return !QuestManager::Instance->isDialog; }, 5));
    // The armor is first in the list although the second card was tapped: the quest's order
    // decides the event, not the card's place. Only the stump is left, so exactly one step was
    // taken.
    EXPECT_EQ(Count(finder, FindKinds::Armor), 1);
    EXPECT_EQ(QuestManager::Instance->mapQuests.quest->GetEvents(), std::vector<MapEventTypes>{MapEventTypes::Stump});
}

}  // namespace
}  // namespace maptest
