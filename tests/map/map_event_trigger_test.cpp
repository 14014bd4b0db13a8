// The check half a second after a Vorlin steps onto the marker, headless: the two events are drawn
// and, with no window to show them, the first one runs at once.
#include "MapEventsWorld.h"
#include "units/TrollWalker.h"

namespace {

using maptest::MapEventsWorld;

class Trigger : public MapEventsWorld {
protected:
    Sector* marker = nullptr;
    void SetUp() override {
        MapEventsWorld::SetUp();
        // On level 4 the map is the only event, and on field ground it is always available.
        OnLevel(4);
        marker = &OnRing(4);
        marker->resource.SetFindKind(FindKinds::Question);
        for (Sector* s : MapManager::Instance->sectorsStructure->GetNeighbours(*marker, 1)) Fog(*s);
    }
    bool RingOneUncovered() {
        for (Sector* s : MapManager::Instance->sectorsStructure->GetNeighbours(*marker, 1))
            if (IsFog(*s)) return false;
        return true;
    }
};

TEST_F(Trigger, HalfASecondAfterTheStepTheMarkerGoesAndTheDrawnEventRuns) {
    ITroll& t = Stand(Scout(), *marker);
    events->CheckMapEvent(*marker, t);
    engine.RunFor(0.45);
    EXPECT_TRUE(marker->resource.IsMapEvent());
    EXPECT_FALSE(RingOneUncovered());
    engine.RunFor(0.1);
    EXPECT_FALSE(marker->resource.IsMapEvent());
    EXPECT_TRUE(RingOneUncovered());
    EXPECT_FALSE(events->isDialog);
}

TEST_F(Trigger, AVorlinWhoWalkedOnMeanwhileStillMeetsTheEvent) {
    ITroll& t = Stand(Scout(), *marker);
    events->CheckMapEvent(*marker, t);
    Stand(t, OnRing(5));
    engine.RunFor(0.6);
    EXPECT_FALSE(marker->resource.IsMapEvent());
    EXPECT_TRUE(RingOneUncovered());
}

TEST_F(Trigger, ALevelWithoutEventsStillOpensAMarkerWithTheRushOfSteps) {
    OnLevel(2);
    ITroll& t = Stand(Scout(), *marker);
    t.parameters.power = 0;
    events->CheckMapEvent(*marker, t);
    engine.RunFor(0.6);
    EXPECT_FALSE(marker->resource.IsMapEvent());
    EXPECT_EQ(t.parameters.power, std::min(5, t.parameters.powerBase));
}

TEST_F(Trigger, NothingHappensWhenTheVorlinDiedOrTheMapWasBuiltAnewMeanwhile) {
    ITroll& t = Stand(Scout(), *marker);
    events->CheckMapEvent(*marker, t);
    t.parameters.health = 0;
    engine.RunFor(0.6);
    EXPECT_TRUE(marker->resource.IsMapEvent()) << "the marker waits for the next Vorlin";

    t.parameters.health = 10;
    events->CheckMapEvent(*marker, t);
    MapManager::Instance->sectorsStructure->Initialize();
    engine.RunFor(0.6);
    EXPECT_FALSE(events->isDialog);
}

TEST_F(Trigger, ASectorWithoutTheMarkerGivesNothing) {
    marker->resource.ClearEvent();
    ITroll& t = Stand(Scout(), *marker);
    events->CheckMapEvent(*marker, t);
    engine.RunFor(0.6);
    EXPECT_FALSE(RingOneUncovered());
}

}  // namespace
