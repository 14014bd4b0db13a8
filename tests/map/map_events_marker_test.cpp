// Where the map-event marker goes, and what a Vorlin stepping onto it may draw.
#include <functional>

#include "MapEventsWorld.h"
#include "engine/engine.h"

namespace {

using maptest::MapEventsWorld;
using E = MapEventTypes;
using S = SurfaceTypes;
using F = FindKinds;

// Sets up one sector of a map by hand and checks two stages of map events: whether ProcessTurn
// turns that sector into the marker, and which events GetAvMapEvents and GetRandomEvent yield for
// a Vorlin standing there. Both parameterised tests work the same way: build the default scene,
// let the row's prepare function change it, then compare with the row's expectation. A separate
// test scripts the random source to pin down which of several candidate sectors is taken.
struct MarkerCase {
    const char* name;
    int ring;
    // Runs after the level, ring and fog are set, so a row can override them: KnownSector replaces
    // the fogged state, and LevelWithoutEvents moves from level 13 to level 3.
    std::function<void(MapEventsWorld&, Sector&)> prepare;
    bool placed;
};

// The parameter interface is mixed in here so that MapEventsWorld stays a plain fixture, which
// TEST_F below uses directly.
class Marker : public MapEventsWorld, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(Marker, GoesOnlyOnAFoggedSectorOfRingsThreeToFiveThatAVorlinCanEnter) {
    const MarkerCase& c = GetParam();
    OnLevel(13);
    Sector& s = OnRing(c.ring);
    Fog(s);
    c.prepare(*this, s);
    // Counted after prepare, since a row may lay a marker of its own. In AMarkerIsOnTheMapAlready
    // the count is 1 before the turn and must still be 1 after it.
    const int before = Markers();
    events->ProcessTurn();
    EXPECT_EQ(s.resource.IsMapEvent(), c.placed);
    EXPECT_EQ(Markers(), before + (c.placed ? 1 : 0));
}

void Nothing(MapEventsWorld&, Sector&) {}
// Returns a closure for a row to store. It captures the kind by value because it runs long after
// this call has returned.
auto Lay(F kind) {
    return [kind](MapEventsWorld&, Sector& s) { s.resource.SetFindKind(kind); };
}
auto Ground(S surface) {
    return [surface](MapEventsWorld&, Sector& s) { s.surface.surfaceType = surface; };
}

// Rings 2 and 3 and rings 5 and 6 test both edges of the allowed range. The other rows use rings 3
// to 5, where an untouched fogged sector gets the marker, so a refusal there comes from the one
// condition the row adds. The last lambda turns each row's name into the test's name, so names
// must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Marker,
    ::testing::Values(
        MarkerCase{"RingTwo", 2, Nothing, false}, MarkerCase{"RingThree", 3, Nothing, true},
        MarkerCase{"RingFour", 4, Nothing, true}, MarkerCase{"RingFive", 5, Nothing, true},
        MarkerCase{"RingSix", 6, Nothing, false},
        MarkerCase{"KnownSector", 4, [](MapEventsWorld&, Sector& s) { s.walkPlace->state = SectorStates::IsKnown; }, false},
        MarkerCase{"ReplacesAnOrdinaryFind", 4, Lay(F::Acorn), true}, MarkerCase{"Book", 4, Lay(F::Book), false},
        MarkerCase{"Pearl", 4, Lay(F::Pearl), false}, MarkerCase{"TreeSeed", 4, Lay(F::TreeSeed), false},
        MarkerCase{"Crossbow", 4, Lay(F::Crossbow), false}, MarkerCase{"Scroll", 4, Lay(F::Scroll), false},
        MarkerCase{"Boots", 4, Lay(F::Boots), false}, MarkerCase{"QuestFindSunStone", 4, Lay(F::SunStone), false},
        MarkerCase{"QuestFindQuartzAxe", 4, Lay(F::QuartzAxe), false}, MarkerCase{"Armor", 4, Lay(F::Armor), false},
        MarkerCase{"QuestAcademy", 3, Ground(S::QuestAcademy), false}, MarkerCase{"QuestCave", 3, Ground(S::QuestCave), false},
        MarkerCase{"QuestHole", 3, Ground(S::QuestHole), false}, MarkerCase{"SnowFire", 5, Ground(S::SnowFire), false},
        MarkerCase{"Storm", 5, [](MapEventsWorld&, Sector& s) { s.storm.CreateStorm(); }, false},
        MarkerCase{"AnEnemyDoesNotMatter", 5, [](MapEventsWorld& w, Sector& s) { w.Foe(s); }, true},
        MarkerCase{"LevelWithoutEvents", 4, [](MapEventsWorld& w, Sector&) { w.OnLevel(3); }, false},
        MarkerCase{"AMarkerIsOnTheMapAlready", 4, [](MapEventsWorld& w, Sector&) { w.OnRing(2).resource.SetFindKind(F::Question); },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapEventsWorld, TheMarkerTakesAUniformlyDrawnCandidateInAllSectorsOrder) {
    OnLevel(13);
    Sector& a = OnRing(3, 0);
    Sector& b = OnRing(4, 0);
    Sector& c = OnRing(5, 1);
    for (Sector* s : {&a, &b, &c}) Fog(*s);
    // The scripted answer has to be in place before ProcessTurn asks for it. With three candidates
    // the last request must be the pair 0 and 3, and the answer 2 then picks index 2, the third
    // candidate.
    maptest::ScriptedSource& rolls = Rolls({2});
    events->ProcessTurn();
    ASSERT_FALSE(rolls.asked.empty());
    EXPECT_EQ(rolls.asked.back(), (std::pair<int, int>{0, 3}));
    // All-sectors order is x, then y: the third candidate is the one furthest on in that order.
    Sector* last = &a;
    // Pairs compare by x first and y second, so (3, 0) lies further on than (2, 5). The expected
    // sector is worked out from the positions, not from the order of the rings.
    for (Sector* s : {&b, &c})
        if (std::pair(s->position.x, s->position.y) > std::pair(last->position.x, last->position.y)) last = s;
    EXPECT_TRUE(last->resource.IsMapEvent());
    EXPECT_EQ(Markers(), 1);
}

// The candidates for a Vorlin on a sector, as the levels list their events.
struct DrawCase {
    const char* name;
    int level;
    S surface;
    std::function<void(MapEventsWorld&, Sector&, ITroll&)> prepare;
    // Compared as a whole vector, so the order counts as well as the contents. An empty list also
    // tells the test to expect the fallback event.
    std::vector<E> candidates;
};

class Draw : public MapEventsWorld, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draw, KeepsTheRowsOfTheSurfaceThatTheLevelAllowsAndThatCanHappen) {
    const DrawCase& c = GetParam();
    OnLevel(c.level);
    Sector& s = OnRing(4);
    s.surface.surfaceType = c.surface;
    ITroll& t = Stand(Scout(), s);
    // Full power by default keeps RushOfSteps out of the river list; the Worn row sets the power
    // to 0 and gets it back.
    t.parameters.power = t.parameters.powerBase;
    c.prepare(*this, s, t);
    const Level* level = LevelManager::Instance->curLevel.get();
    EXPECT_EQ(events->GetAvMapEvents(c.surface, level, s, t), c.candidates);
    // Two draws from the candidates, or the rush of steps when there are none.
    for (int i = 0; i < 2; ++i) {
        // The draws are not scripted, so the test can ask for membership of the list but not for a
        // particular event.
        const E drawn = events->mapEventsProcessor->GetRandomEvent(s, t);
        if (c.candidates.empty())
            EXPECT_EQ(drawn, E::RushOfSteps);
        else
            EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), drawn), c.candidates.end());
    }
}

void Fresh(MapEventsWorld&, Sector&, ITroll&) {}
// One point of missing health is enough to bring HealthBerry into the river list.
void Worn(MapEventsWorld&, Sector&, ITroll& t) {
    t.parameters.health = t.parameters.healthMax - 1;
    t.parameters.power = 0;
}
// With both bonuses running, StrengthTree and DefenceTree drop out and the river keeps just
// FogWitch.
void Potions(MapEventsWorld&, Sector&, ITroll& t) {
    t.AddAttackBonus(1, 3);
    t.AddDefendBonus(1, 3);
}
void FullBag(MapEventsWorld& w, Sector&, ITroll& t) { w.FillBag(t); }
// Hides an enemy in fog on the last sector that a flood of 5 from the Vorlin's sector returns.
// That adds EnemyTrail to the level five forest list.
void HiddenDen(MapEventsWorld& w, Sector& s, ITroll&) {
    Sector& far = w.Of(maptest::LiteralFlood().Run(s.position.x, s.position.y, 5).back());
    w.Fog(far);
    w.Foe(far);
}
// A limit of zero enemies removes ScorpionsAmbush and Pet from the desert list.
void NoRoom(MapEventsWorld& w, Sector&, ITroll&) { w.preset.enemyMaxCount = 0; }
void Web(MapEventsWorld&, Sector& s, ITroll&) { s.walkPlace->Web(); }

// Read the rows in pairs that differ in one thing: level 27 adds Slug to the fresh river list of
// level 13, level 25 loses the BeeAmbush of level 10, and a web takes Hurricane from the desert.
INSTANTIATE_TEST_SUITE_P(
    Cases, Draw,
    ::testing::Values(
        DrawCase{"FirstLevelsListNone", 2, S::Field, Fresh, {}}, DrawCase{"LevelFourMapOnly", 4, S::Field, Fresh, {E::Map}},
        DrawCase{"LevelFiveForestNoTrail", 5, S::Forest, Fresh, {E::FogWitch, E::Map}},
        DrawCase{"LevelFiveForestHiddenEnemy", 5, S::Forest, HiddenDen, {E::EnemyTrail, E::FogWitch, E::Map}},
        DrawCase{"RiverFresh", 13, S::River, Fresh, {E::FogWitch, E::StrengthTree, E::DefenceTree}},
        DrawCase{"RiverWorn", 13, S::River, Worn, {E::FogWitch, E::HealthBerry, E::StrengthTree, E::DefenceTree, E::RushOfSteps}},
        DrawCase{"RiverWithPotions", 13, S::River, Potions, {E::FogWitch}},
        DrawCase{"RiverLevel27ListsTheSlug", 27, S::River, Fresh, {E::FogWitch, E::StrengthTree, E::DefenceTree, E::Slug}},
        DrawCase{"Desert", 13, S::Desert, Fresh, {E::Hurricane, E::Trap, E::ScorpionsAmbush, E::Pet, E::HotPaw}},
        DrawCase{"DesertNoRoomForEnemies", 13, S::Desert, NoRoom, {E::Hurricane, E::Trap, E::HotPaw}},
        DrawCase{"DesertWebbed", 13, S::Desert, Web, {E::Trap, E::ScorpionsAmbush, E::Pet, E::HotPaw}},
        DrawCase{"Snow", 13, S::Snow, Fresh, {E::Map, E::Treasure, E::SnowSpidersAmbush, E::FrostyPaw}},
        DrawCase{"SnowFullBag", 13, S::Snow, FullBag, {E::Map, E::SnowSpidersAmbush, E::FrostyPaw}},
        DrawCase{"FieldLevelTen", 10, S::Field, Fresh, {E::BeeAmbush, E::Hurricane, E::Map, E::Trap, E::Treasure}},
        DrawCase{"FieldLevel25WithoutBees", 25, S::Field, Fresh, {E::Hurricane, E::Map, E::Trap, E::Treasure}},
        DrawCase{"QuestSurface", 28, S::QuestAcademy, Fresh, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
