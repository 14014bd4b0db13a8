/*
 * Checks which finds a sector may hold, and when one appears, changes or stays away. The tests lay
 * finds and tables by hand, often through Only, and where chance matters they put in a random
 * source with known answers before calling the spawn code. Two kinds of chance are at work: an
 * integer roll decides whether a find comes at all, and a float draw for each table row decides
 * its kind. ScriptedSource takes its answers from ints and units and notes the integer ranges it
 * was asked for in asked.
 */
#include <gtest/gtest.h>

#include "MapWorld.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"

using maptest::ExtremeSource;
using maptest::MapWorld;
using maptest::ScriptedSource;
using K = FindKinds;
using S = SurfaceTypes;

namespace {

// Rows keep the order they are written in, which matters because a tied draw goes to the earlier
// row.
FindTable Table(std::initializer_list<std::pair<K, int>> rows) {
    FindTable t;
    for (auto [kind, weight] : rows) t.push_back({static_cast<int>(kind), weight});
    return t;
}

// A float draw of `Range(0.1, top)` that lands on `value`.
float UnitFor(float value, float top) { return (value - 0.1f) / (top - 0.1f); }

}  // namespace

class MapFinds : public MapWorld {
protected:
    // Nothing lies anywhere, and the sector at (x, y) alone holds `table`.
    Sector& Only(int x, int y, const FindTable& table) {
        // The whole map is wiped, not just one sector, because a kind lying anywhere changes its
        // reach in the draw. In a loop this also removes what the case before had grown.
        for (Sector* s : structure().GetAllSectors()) {
            s->resource.SetFindKind(K::None);
            s->resourceSpawn.ClearAvResources();
        }
        Sector& s = At(x, y);
        s.resourceSpawn.SetAvailableResources(table);
        return s;
    }
};

TEST_F(MapFinds, LevelTablesGoToTheSectorsOfTheirSurface) {
    FindTables tables;
    tables[S::Forest] = Table({{K::Acorn, 5}, {K::Wood, 7}});
    tables[S::River] = Table({{K::Fish, 3}});
    Sector& forest = At(6, 5);
    // The Stone row is there to be overwritten: if the level's table were added to it instead,
    // this forest sector would show three rows, not two.
    forest.resourceSpawn.SetAvailableResources(Table({{K::Stone, 1}}));
    structure().SetupResources(tables);
    for (const Sector* s : structure().GetAllSectors()) {
        const auto& got = s->resourceSpawn.availableResources;
        switch (s->surface.surfaceType) {
            case S::Forest:
                ASSERT_EQ(got.size(), 2u);
                EXPECT_EQ(got[0], std::make_pair(K::Acorn, 5.0f));
                EXPECT_EQ(got[1], std::make_pair(K::Wood, 7.0f)) << "in row order";
                break;
            case S::River:
                EXPECT_EQ(got, (std::vector<std::pair<K, float>>{{K::Fish, 3.0f}}));
                break;
            default:
                EXPECT_TRUE(got.empty()) << "no table for this surface in the level, Snow included";
        }
    }
}

TEST_F(MapFinds, TheDrawFavoursKindsLyingNowhere) {
    auto& source = Use(std::make_unique<ScriptedSource>());
    Sector& s = Only(6, 5, Table({{K::Acorn, 5}, {K::Wood, 5}}));
    // The Acorn lies far from the drawing sector on purpose, since the whole map counts and not
    // only the sector's surroundings.
    At(0, 6).resource.SetFindKind(K::Acorn);
    EXPECT_EQ(s.resourceSpawn.GetFindProb(K::Acorn, 5), 5.0f);
    EXPECT_EQ(s.resourceSpawn.GetFindProb(K::Wood, 5), 10.0f) << "twice the reach when nowhere on the map";

    struct Case {
        float acorn, wood;
        K expected;
    };
    // Acorn draws up to 5, Wood up to 10.
    for (Case c : {Case{4.0f, 9.0f, K::Wood}, Case{5.0f, 4.0f, K::Acorn}, Case{1.0f, 1.5f, K::Wood}}) {
        // One unit is used per row, in row order. For 4.0 and 9.0 the units are 3.9 / 4.9, about
        // 0.80, and 8.9 / 9.9, about 0.90. The draws come back as 4.0 and 9.0, and the larger one,
        // Wood, wins.
        source.units = {UnitFor(c.acorn, 5), UnitFor(c.wood, 10)};
        EXPECT_EQ(s.resourceSpawn.CreateFind(), c.expected) << c.acorn << " " << c.wood;
    }
    // At the top of every range the kind nowhere on the map wins; at the bottom both draw 0.1
    // and the tie keeps the earlier row.
    Use(std::make_unique<ExtremeSource>(true));
    // Acorn tops out near 5 and Wood near 10, so doubling the reach outweighs Acorn's earlier row.
    EXPECT_EQ(s.resourceSpawn.CreateFind(), K::Wood);
    Use(std::make_unique<ExtremeSource>(false));
    EXPECT_EQ(s.resourceSpawn.CreateFind(), K::Acorn);
    // The sector's own find counts as lying on the map.
    At(0, 6).resource.SetFindKind(K::None);
    // The Acorn at (0, 6) is gone by now, so only the sector's own find can make IsOnMap true.
    s.resource.SetFindKind(K::Acorn);
    EXPECT_TRUE(s.resourceSpawn.IsOnMap(K::Acorn));
    EXPECT_EQ(s.resourceSpawn.GetFindProb(K::Acorn, 5), 5.0f);
    // With a single kind, whatever the draw, that kind.
    Sector& single = Only(7, 6, Table({{K::Fish, 2}}));
    for (bool high : {false, true}) {
        Use(std::make_unique<ExtremeSource>(high));
        EXPECT_EQ(single.resourceSpawn.CreateFind(), K::Fish);
    }
    // With no rows left to draw from, the answer is None rather than an error.
    single.resourceSpawn.ClearAvResources();
    EXPECT_EQ(single.resourceSpawn.CreateFind(), K::None);
}

// The roll runs from 0 to 99 and succeeds below 6, so 5 is the last roll that grows a find and 6
// the first that does not.
TEST_F(MapFinds, AnEmptySectorGrowsAFindOnSixRollsInAHundred) {
    auto& source = Use(std::make_unique<ScriptedSource>());
    struct Case {
        int roll;
        bool grows;
    };
    for (Case c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{99, false}}) {
        // Rebuilt for each case, or the Acorn grown on roll 0 would still be lying there when roll
        // 6 expects nothing. With a single row the kind is certain, so only the integer roll needs
        // a script.
        Sector& s = Only(6, 5, Table({{K::Acorn, 5}}));
        source.ints = {c.roll};
        s.resourceSpawn.ProcessTurn();
        EXPECT_EQ(s.resource.findKind, c.grows ? K::Acorn : K::None) << c.roll;
    }
    // A walker on an empty sector does not keep a find from growing.
    ITroll finder(TrollTypes::FINDER);
    TrollWalker walker(finder);
    Sector& s = Only(6, 5, Table({{K::Acorn, 5}}));
    walker.SetSector(&s);
    source.ints = {0};
    s.resourceSpawn.ProcessTurn();
    EXPECT_EQ(s.resource.findKind, K::Acorn);
}

TEST_F(MapFinds, ALyingFindChangesOnlyWhenFreeChangeableAndRolledLow) {
    auto& source = Use(std::make_unique<ScriptedSource>());
    ITroll finder(TrollTypes::FINDER);
    TrollWalker walker(finder);
    struct Case {
        K lying;
        int roll;
        bool walkerThere;
        bool changes;
    };
    // Stone is not in the sector's table, so any change shows up as Acorn. The pairs 5 and 6 mark
    // the limit of the roll; the quest finds get a 0, the best roll there is, and must still stay.
    const Case cases[] = {
        {K::Stone, 5, false, true},       {K::Stone, 0, false, true},  {K::Stone, 6, false, false},
        {K::Stone, 0, true, false},       {K::Question, 0, false, true},  // the map-event marker may go
        {K::Boots, 0, false, false},      {K::Crossbow, 0, false, false}, {K::Armor, 0, false, false},
        {K::Pearl, 0, false, false},      {K::TreeSeed, 0, false, false},  // quest finds
    };
    for (const Case& c : cases) {
        Sector& s = Only(6, 5, Table({{K::Acorn, 5}}));
        s.resource.SetFindKind(c.lying);
        if (c.walkerThere) walker.SetSector(&s);
        // Emptied for each case so that front() below is this turn's first request and not one
        // left from an earlier case.
        source.asked.clear();
        source.ints = {c.roll};
        s.resourceSpawn.ProcessTurn();
        EXPECT_EQ(s.resource.findKind, c.changes ? K::Acorn : c.lying) << FindKindName(c.lying) << " roll " << c.roll;
        EXPECT_EQ(source.asked.front(), std::make_pair(0, 100)) << "the roll is always made";
        // The same walker serves all cases, so it has to leave, or the next sector set up would
        // count as occupied.
        walker.SetSector(nullptr);
    }
    // A sector without a table does nothing and draws nothing.
    Sector& bare = Only(7, 6, {});
    bare.resource.SetFindKind(K::Stone);
    // Both the lying find and the empty sector are tried before the one check, so neither path may
    // ask for an integer roll without a table.
    source.asked.clear();
    bare.resourceSpawn.ProcessTurn();
    bare.resource.SetFindKind(K::None);
    bare.resourceSpawn.ProcessTurn();
    EXPECT_TRUE(source.asked.empty());
}

TEST_F(MapFinds, StartFindsGoToEmptySectorsButTheVillage) {
    auto& source = Use(std::make_unique<ScriptedSource>());
    for (Sector* s : structure().GetAllSectors()) {
        s->resource.SetFindKind(K::None);
        // The village gets a table too, so its staying empty below shows that it is skipped, not
        // that it had nothing to give.
        s->resourceSpawn.SetAvailableResources(Table({{K::Wood, 4}}));
    }
    At(0, 6).resource.SetFindKind(K::Loupe);  // placed by the level's own set-up
    At(0, 7).resourceSpawn.ClearAvResources();
    // In scan order: (0,5) rolls 10, (0,6) is skipped, (0,7) rolls 0 with no table, (1,3) rolls 11.
    source.ints = {10, 0, 11};
    // The limit itself wins here: a roll of 10 against 10 places a find and 11 does not. The
    // turn's roll differs, as there a 6 already fails.
    structure().GenerateResourcesResourcesIfEmpty(10);
    EXPECT_EQ(At(0, 5).resource.findKind, K::Wood) << "a roll of 10 wins against 10";
    EXPECT_EQ(At(0, 6).resource.findKind, K::Loupe);
    EXPECT_EQ(At(0, 7).resource.findKind, K::None) << "a winning sector with no table stays empty";
    EXPECT_EQ(At(1, 3).resource.findKind, K::None);
    EXPECT_EQ(structure().GetCentralSector()->resource.findKind, K::None);
    // One roll per empty sector but the village: 127 - village - the Loupe sector.
    EXPECT_EQ(source.asked.size(), 125u);
}

TEST_F(MapFinds, ANewSurfaceTakesTheLevelsTableForIt) {
    SetLevelTable(S::Desert, Table({{K::Sand, 5}}));
    Sector& s = At(6, 5);
    s.resourceSpawn.SetAvailableResources(Table({{K::Acorn, 5}}));
    // Setting up the whole sector changes the ground and swaps the table, so the Acorn row must
    // not survive beside Sand.
    s.Setup(S::Desert);
    EXPECT_EQ(s.surface.surfaceType, S::Desert);
    EXPECT_EQ(s.resourceSpawn.availableResources, (std::vector<std::pair<K, float>>{{K::Sand, 5.0f}}));
    s.Setup(S::SnowAfterCataclysm);
    EXPECT_FALSE(s.resourceSpawn.IsFindGenerator()) << "no table for the surface: none";
    // The ground alone leaves the table be.
    s.resourceSpawn.SetAvailableResources(Table({{K::Acorn, 5}}));
    s.surface.Setup(S::QuestCave);
    EXPECT_TRUE(s.resourceSpawn.IsFindGenerator());
    // Repeated many times because a single picture could fall within range by luck.
    for (int i = 0; i < 50; ++i) {
        s.surface.Setup(S::Field);
        EXPECT_TRUE(s.surface.imageNum == 0 || s.surface.imageNum == 1);
    }
}
