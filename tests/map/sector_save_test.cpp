/*
 * Tests how the map's sectors are saved, loaded and checked. Scribble gives the sectors varied
 * contents, which are written to XML, read back, validated and applied to a map drawn from another
 * seed. Other tests load single records into a sector and follow a collected find and a surface
 * change. The last one spoils records field by field, to show that validation refuses them before
 * they reach the map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "MapWorld.h"
#include "map/VillageWalkPlace.h"
#include "map/WalkPlace.h"
#include "save/SaveDamaged.h"
#include "save/SaveTestSupport.h"
#include "save/SaveValidation.h"
#include "save/SaveXml.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"

using maptest::MapWorld;
using K = FindKinds;
using S = SurfaceTypes;

class MapSave : public MapWorld {
protected:
    // Every field of the map's records given a value of its own.
    void Scribble() {
        structure().StartNewGame();
        // The index drives the values, and the different divisors mix the states. Sector 6 loses
        // its fog, costs 1 + 6 % 4 = 3 and gets a web but no poison. Sector 19 begins a change to
        // SnowAfterCataclysm and sector 38 one to Field.
        int i = 0;
        for (Sector* s : structure().GetAllSectors()) {
            IWalkPlace& w = *s->walkPlace;
            if (i % 3 == 0) w.ClearFog();
            w.timeWithoutTroll = i;
            w.SetWalkPrice(1 + i % 4);
            if (i % 2 == 0) w.Web();
            if (i % 5 == 0) w.Poison();
            if (i % 7 == 0) w.SetupTrap();
            if (i % 11 == 0) w.Torch();
            if (i % 13 == 0) w.isTorchCrystal = true;
            if (i % 17 == 0) s->storm.CreateStorm();
            if (i % 19 == 0) s->changeSurfaceProcessor.StartChange(i % 2 ? S::SnowAfterCataclysm : S::Field);
            s->resource.SetFindKind(i % 9 == 0 ? K::Question : static_cast<K>(i % 42));
            ++i;
        }
    }
};

TEST_F(MapSave, SectorRecordsRoundTripThroughTheSavedGameInAnyOrder) {
    Scribble();
    // Must be a copy: GetSaveStructure refills one shared record, so a kept pointer would change
    // along with the map and the later comparison would always pass.
    const lMapStructure written = *structure().GetSaveStructure();
    ASSERT_EQ(written.sectors.size(), 127u);
    EXPECT_EQ(written.sectors[0].x, 0);
    EXPECT_EQ(written.sectors[0].y, 5);
    EXPECT_EQ(written.sectors[126].x, 12);

    lGameState state = savetest::MakeFullGameState();
    state.mapStructure = std::make_shared<lMapStructure>(written);
    std::unique_ptr<lGameState> read = GameStateFromXml(GameStateToXml(state));
    ValidateLoadedGameState(*read);
    ASSERT_EQ(*read->mapStructure, written);

    // Shuffled records land by their coordinates on a map drawn from another seed.
    lMapStructure shuffled = *read->mapStructure;
    std::shuffle(shuffled.sectors.begin(), shuffled.sectors.end(), std::mt19937(5));
    // Another seed draws a different map, so equality at the end can come only from the loaded
    // records and not from a matching start.
    engine.gameRandom().Seed(4242);
    map->Initialize();
    structure().StartNewGame();
    structure().SetupMap(shuffled);
    EXPECT_EQ(*structure().GetSaveStructure(), written);
    EXPECT_EQ(structure().GetSaveStructure(), structure().GetSaveStructure()) << "one record, refilled in place";
}

TEST_F(MapSave, ARecordSetsEverythingButTheFindTable) {
    Sector& s = At(4, 5);
    // The find table is not part of a sector's record, so it is filled here to show that Setup
    // leaves it alone.
    s.resourceSpawn.SetAvailableResources({{static_cast<int>(K::Acorn), 5}});
    ITroll finder(TrollTypes::FINDER);
    TrollWalker walker(finder);
    walker.SetSector(&s);

    lSector r;
    // Village and fog are combined on purpose, to show that the surface decides which walk place
    // is built and that the village's one ignores the fog.
    r.Setup(S::Village, SectorStates::IsFog, 7, 2, K::Stone, 4, 5, 3, true, true, true, true, true, 2, 9, true, 4, true,
            S::None);
    s.Setup(r);
    EXPECT_NE(dynamic_cast<VillageWalkPlace*>(s.walkPlace.get()), nullptr) << "the village's walk place, wherever it is";
    EXPECT_FALSE(s.walkPlace->IsFog()) << "the village never shows fog";
    EXPECT_EQ(s.walkPlace->walker.get(), nullptr) << "the old walk place's walker went with it";
    EXPECT_TRUE(s.resourceSpawn.IsFindGenerator()) << "the find table stays";
    EXPECT_EQ(s.changeSurfaceProcessor.newSurface, S::Forest) << "a saved 0 reads as Forest";
    EXPECT_TRUE(s.changeSurfaceProcessor.isChanging);
    EXPECT_EQ(s.changeSurfaceProcessor.stepsTillChange, 4);
    EXPECT_EQ(s.storm.live, 2);
    lSector back = s.GetSaveStructure();
    // The one field that does not come back as written: None is stored as 0 and read as Forest.
    // With that adjusted, the whole record must match.
    r.newSectorType = static_cast<int>(S::Forest);
    EXPECT_EQ(back, r);

    // The same record on another surface: the village's walk place is replaced by an ordinary one,
    // and now the fog does show.
    r.sectorType = static_cast<int>(S::River);
    s.Setup(r);
    EXPECT_NE(dynamic_cast<WalkPlace*>(s.walkPlace.get()), nullptr);
    EXPECT_TRUE(s.walkPlace->IsFog());
}

TEST_F(MapSave, ACollectedFindIsGoneBeforeItsAnimationEnds) {
    Sector& s = At(4, 5);
    s.resource.SetFindKind(K::Wood);
    K seen = K::Wood;
    bool called = false;
    // The callback saves the sector while the collecting is still finishing. A find still present
    // at that moment would be in the saved game and could be collected twice.
    s.CollectResource([&] {
        seen = static_cast<K>(s.GetSaveStructure().findKind);
        called = true;
    });
    EXPECT_TRUE(called) << "without a view nothing is left to play";
    EXPECT_EQ(seen, K::None);
    s.resource.SetFindKind(K::Question);
    EXPECT_TRUE(s.resource.IsMapEvent());
    // A Question stands for a map event, and clearing the event empties the sector as well.
    s.resource.ClearEvent();
    EXPECT_TRUE(s.resource.IsEmtpy());
}

TEST_F(MapSave, TheChangeCountdownStartsAndCancels) {
    Sector& s = At(4, 5);
    s.changeSurfaceProcessor.StartChange(S::SnowAfterCataclysm);
    EXPECT_EQ(s.changeSurfaceProcessor.stepsTillChange, 5);
    // The second change replaces the running one: the countdown becomes Desert's 3 and is not
    // added to the 5 before it.
    s.changeSurfaceProcessor.StartChange(S::Desert);
    EXPECT_EQ(s.changeSurfaceProcessor.stepsTillChange, 3);
    EXPECT_TRUE(s.changeSurfaceProcessor.isChanging);
    s.changeSurfaceProcessor.CancellChange();
    EXPECT_FALSE(s.changeSurfaceProcessor.isChanging);
    // Cancelling also clears the countdown, so no number is left over from the change.
    EXPECT_EQ(s.changeSurfaceProcessor.stepsTillChange, 0);
}

// Validation works on the loaded state alone, before the map sees it. Most cases put a number just
// outside its range, such as x 13 beside the last column 12; others hit gaps inside the range,
// like find 78 or the corner (0, 0), where the hexagon has no sector.
TEST_F(MapSave, BadSectorsAreRefusedBeforeAnythingIsApplied) {
    struct Case {
        const char* what;
        std::function<void(lSector&)> spoil;
    };
    const Case cases[] = {
        {"surface 13", [](lSector& r) { r.sectorType = 13; }},
        {"surface -1", [](lSector& r) { r.sectorType = -1; }},
        {"find 78, a gap in the numbers", [](lSector& r) { r.findKind = 78; }},
        {"find 89", [](lSector& r) { r.findKind = 89; }},
        {"find -1", [](lSector& r) { r.findKind = -1; }},
        {"new surface 13", [](lSector& r) { r.newSectorType = 13; }},
        {"fog state 2", [](lSector& r) { r.sectorState = 2; }},
        {"the empty corner (0, 0)", [](lSector& r) { r.x = 0, r.y = 0; }},
        {"x 13", [](lSector& r) { r.x = 13; }},
        {"y -1", [](lSector& r) { r.y = -1; }},
        {"ring 7", [](lSector& r) { r.radius = 7; }},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so every throw is caused by a single spoiled field.
        lGameState state = savetest::MakeFullGameState();
        state.mapStructure = std::make_shared<lMapStructure>(*structure().GetSaveStructure());
        c.spoil(state.mapStructure->sectors[40]);
        EXPECT_THROW(ValidateLoadedGameState(state), SaveDamaged) << c.what;
    }
    lGameState fine = savetest::MakeFullGameState();
    fine.mapStructure = std::make_shared<lMapStructure>(*structure().GetSaveStructure());
    // Not every bad value is refused: a price too low is raised to 1 in the state itself, and the
    // load goes on.
    fine.mapStructure->sectors[40].walkPrice = 0;
    EXPECT_NO_THROW(ValidateLoadedGameState(fine));
    EXPECT_EQ(fine.mapStructure->sectors[40].walkPrice, 1) << "a walk price below 1 is mended";

    // The map itself never reads outside its array, even for a record nothing checked.
    lMapStructure outside;
    // Goes to SetupMap without validation, with both coordinates off the grid. It has to throw
    // before using them as an index.
    outside.sectors.resize(1);
    outside.sectors[0].x = 13;
    outside.sectors[0].y = -4;
    EXPECT_THROW(structure().SetupMap(outside), std::runtime_error);
}
