/*
 * Checks the calendar and the order of events when a day passes. The first test drives a bare
 * WorldTime and counts log lines to see when the dead return. The flow tests play the real game
 * through EndTurn, then read the save file or launch again to see what was kept. Order is proved
 * through the log: a random source notes the log's length at its first draw, which can be compared
 * with the position of a logged event. The log therefore has to be cleared before the step under
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MapWorld.h"
#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "map/WorldManager.h"
#include "save/SaveProcessor.h"
#include "save/SaveXml.h"
#include "support/GameFixture.h"
#include "units/TrollsManager.h"

namespace {

// Whole lines are compared, so a logged text with anything added to it does not count.
int CountLog(std::string_view text) {
    int n = 0;
    for (const auto& line : eng::Log::Lines()) n += line.text == text;
    return n;
}

// The index of the first log line with that text, or -1.
int FirstLog(std::string_view text) {
    const auto& lines = eng::Log::Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text == text) return static_cast<int>(i);
    // As -1 is below any real index, a missing line would pass a "comes before" check. Callers
    // assert that the line exists first.
    return -1;
}

// These must equal the logged texts to the letter, as the helpers above look for exact matches.
constexpr const char* kResurrection = "the weekly resurrection";
constexpr const char* kRestock = "the market restocks";

// A seeded source that notes how long the log was at its first draw.
struct FirstDrawSource : eng::RandomSource {
    // The fixed seed gives the same draws on every run.
    eng::MersenneSource inner{3};
    // Stays -1 as long as nothing has been drawn.
    int logAtFirstDraw = -1;
    void Note() {
        // Later draws leave the first value alone. A length of n means that the lines with index 0
        // to n - 1 were logged before the draw.
        if (logAtFirstDraw < 0) logAtFirstDraw = static_cast<int>(eng::Log::Lines().size());
    }
    int NextInt(int min, int max) override {
        Note();
        return inner.NextInt(min, max);
    }
    float NextUnit() override {
        Note();
        return inner.NextUnit();
    }
};

}  // namespace

// Each row is loaded as a saved game and moved on by one day, so the wrap is tested from loaded
// values as well as from a new game.
TEST(MapDay, TheWeekdayWrapsAfterSevenAndBringsTheDeadBackOnce) {
    eng::Engine engine;
    engine.scene().CreateObject("TrollsManager")->AddComponent<TrollsManager>()->Initialize();
    struct Case {
        int weekday, day;
        int nextWeekday, nextDay;
        int resurrections;
    };
    // The weekday runs from 1 to 7 while the day count goes on: weekday 7 of day 700 is followed
    // by weekday 1 of day 701. The wrap is what brings the dead back.
    const Case cases[] = {
        {6, 6, 7, 7, 0},
        {7, 7, 1, 8, 1},
        {1, 8, 2, 9, 0},
        {3, 45, 4, 46, 0},  // as loaded
        {7, 700, 1, 701, 1},
    };
    for (const Case& c : cases) {
        eng::Log::Clear();
        WorldTime t;
        lGameState saved;
        saved.dayOfWeek = c.weekday;
        saved.daySinceBegin = c.day;
        t.Setup(saved);
        t.NextDay();
        EXPECT_EQ(t.dayOfWeek, c.nextWeekday) << c.weekday;
        EXPECT_EQ(t.daySinceBegin, c.nextDay);
        EXPECT_EQ(CountLog(kResurrection), c.resurrections) << c.weekday;
    }
    // A new game's second weekday 1 is day 8, after exactly one resurrection.
    eng::Log::Clear();
    WorldTime t;
    t.Initialize();
    for (int i = 0; i < 7; ++i) t.NextDay();
    EXPECT_EQ(t.dayOfWeek, 1);
    EXPECT_EQ(t.daySinceBegin, 8);
    EXPECT_EQ(CountLog(kResurrection), 1);
    // Fourteen more days add two wraps to the one already counted.
    for (int i = 0; i < 14; ++i) t.NextDay();
    EXPECT_EQ(CountLog(kResurrection), 3) << "once per wrap";
}

class MapDayFlow : public test::GameFixture {
protected:
    // Reads the file from disk at each call, so the result is what the latest save wrote and not
    // the state in memory.
    lGameState MainFile() {
        std::ifstream in(dataDir / "lbmeiwwc", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return *GameStateFromXml(SaveProcessor::DecryptData(s.str()));
    }
};

TEST_F(MapDayFlow, TheWorldsTurnRunsResurrectionMarketSectorsThenWalkers) {
    Launch();
    StartToNewGame();
    // Every sector grows finds, so the sectors' turn shows by its draws.
    FindTable wood = {{static_cast<int>(FindKinds::Wood), 5}};
    FindTables tables;
    for (int s = 1; s <= 12; ++s) tables[static_cast<SurfaceTypes>(s)] = wood;
    MapManager::Instance->sectorsStructure->SetupResources(tables);

    for (int turn = 1; turn <= 7; ++turn) {
        auto source = std::make_unique<FirstDrawSource>();
        // The engine takes ownership of the source on the next line. The reference stays good
        // until the next round sets another source.
        FirstDrawSource& draws = *source;
        engine->gameRandom().SetSource(std::move(source));
        // Cleared right before the turn, so that log positions and the noted length count from the
        // same start.
        eng::Log::Clear();
        EndTurn();
        const int weekday = WorldManager::Instance->worldTime.dayOfWeek;
        EXPECT_EQ(weekday, turn == 7 ? 1 : turn + 1);
        EXPECT_EQ(GameManager::Instance->gameState, GameStates::PlayerTurn) << "the walkers ended the enemies' turn";
        if (turn == 7) {
            // The wrap: the dead come back, then the market restocks, both before any sector.
            ASSERT_EQ(CountLog(kResurrection), 1);
            // Both lines must exist before their positions are compared, since FirstLog gives -1
            // for a missing one.
            ASSERT_EQ(CountLog(kRestock), 1);
            EXPECT_LT(FirstLog(kResurrection), FirstLog(kRestock));
            // A restock line at index i is in the log once its length is i + 1, so the first draw
            // must have seen at least that length.
            EXPECT_LE(FirstLog(kRestock) + 1, draws.logAtFirstDraw);
        } else {
            EXPECT_EQ(CountLog(kResurrection), 0) << turn;
            EXPECT_EQ(CountLog(kRestock), 0) << "not on the way to weekday " << weekday;
            EXPECT_GE(draws.logAtFirstDraw, 0) << "the sectors drew";
        }
        // The walkers' end of the turn saved the game, and the save holds the sectors' turn.
        const lGameState saved = MainFile();
        EXPECT_EQ(saved.dayOfWeek, weekday);
        for (const lSector& r : saved.mapStructure->sectors) {
            if (r.sectorType == static_cast<int>(SurfaceTypes::Village)) continue;
            // The counter grows by one per turn in a sector where no troll stands, so after turn 3
            // the saved value is 3. The village is left out.
            ASSERT_EQ(r.timeWithoutTroll, turn) << r.x << "," << r.y;
        }
    }
    // The start fog lies on all but the village, and nothing has been uncovered.
    int fogged = 0;
    const lGameState last = MainFile();
    for (const lSector& r : last.mapStructure->sectors) fogged += r.sectorState == static_cast<int>(SectorStates::IsFog);
    EXPECT_EQ(fogged, 126);
}

// Fog, torch and find are changed on one sector so that the comparison covers more than a fresh
// map.
TEST_F(MapDayFlow, ALoadedMapIsTheSavedOne) {
    Launch();
    StartToNewGame();
    Sector* s = MapManager::Instance->sectorsStructure->GetSector(3, 5);
    s->walkPlace->ClearFog();
    s->walkPlace->Torch();
    s->resource.SetFindKind(FindKinds::Loupe);
    EndTurn();
    // Taken by value after the turn has ended, because the turn itself changes sectors and the
    // next launch replaces the map.
    const lMapStructure before = *MapManager::Instance->sectorsStructure->GetSaveStructure();
    Launch();
    StartToMainMenu();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_EQ(*MapManager::Instance->sectorsStructure->GetSaveStructure(), before);
    // The sector is looked up again, as the earlier pointer belongs to the map before the launch.
    const Sector* loaded = MapManager::Instance->sectorsStructure->GetSector(3, 5);
    EXPECT_TRUE(loaded->walkPlace->isTorch);
    EXPECT_FALSE(loaded->walkPlace->IsFog());
    EXPECT_EQ(loaded->resource.findKind, FindKinds::Loupe);
}
